/*
 * Asks for a page number and writes it straight into the page view's state as the current page,
 * without drawing anything. The dialog procedure does the setup itself and leaves the other
 * messages to the shared entry dialog handler, with takeEntry for Ok.
 */
#include "viewer/win32/jump_dialog.h"

#include "viewer/core/jump_entry.h"
#include "viewer/viewer_ids.h"
#include "viewer/win32/entry_dialog.h"
#include "viewer/win32/viewer_state.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

// Unicode, as the main window: its texts can be in any script.
constexpr wchar_t kJumpDialog[] = L"DLG_JUMP";

// An entry outside the document is refused without a word.
void takeEntry(HWND dialog) {
    char entry[kJumpEntryMax + 1] = {};
    GetDlgItemTextA(dialog, IDC_DIALOG_ENTRY, entry, sizeof entry);
    // No page comes back for a refused entry, so the dialog stays open with the entry still in it.
    if (std::optional<int16_t> page = jumpEntryPage(entry, documentPageCount())) {
        viewerState().pageView.currentPage = *page;
        EndDialog(dialog, 0);
    }
}

}  // namespace

int16_t showJumpDialog() {
    ViewerState& state = viewerState();
    DialogBoxParamW(state.startup.instance, kJumpDialog, state.windows.mainWindow, JUMPDLGPROC, 0);
    // After a cancel this is the page that was current before.
    return state.pageView.currentPage;
}

}  // namespace zuvo

extern "C" INT_PTR CALLBACK JUMPDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    using namespace zuvo;
    if (message == WM_INITDIALOG) {
        setUpEntryDialog(dialog, EntryDialogTexts{kJumpCaptionText, kOkText, kCancelText});
        const std::u16string prompt = wideFromUtf8(jumpPrompt(
            viewerState().interfaceTexts.interfaceText(kJumpPromptText), documentPageCount()));
        SetDlgItemTextW(dialog, IDC_DIALOG_PROMPT, wideChars(prompt));
    } else {
        handleEntryDialogMessage(dialog, message, wParam, takeEntry);
    }
    // FALSE in answer to WM_INITDIALOG keeps the focus that setUpEntryDialog has set.
    return 0;
}
