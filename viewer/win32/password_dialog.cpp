/*
 * Asks for the password of the open document and checks what was typed. The modal dialog hands its
 * answer back through the shared password state, not through its return value, and a wrong entry
 * counts toward the tries before the dialog closes.
 */
#include "viewer/win32/password_dialog.h"

#include "viewer/core/password_check.h"
#include "viewer/viewer_ids.h"
#include "viewer/win32/entry_dialog.h"
#include "viewer/win32/menu_texts.h"
#include "viewer/win32/message_box.h"
#include "viewer/win32/viewer_state.h"

namespace zuvo {

namespace {

// Unicode, as the main window: its texts can be in any script.
constexpr wchar_t kPasswordDialog[] = L"DLG_PASSWORD";

// The document must be open, since its header supplies the stored password and its length.
void checkEntry(HWND dialog) {
    ViewerState& state = viewerState();
    char typed[kPasswordEntryMax + 1] = {};
    GetDlgItemTextA(dialog, IDC_DIALOG_ENTRY, typed, sizeof typed);
    const DocumentHeader& header = state.document.reader->header();
    if (passwordAccepted(header.passwordLength(), header.password(), typed)) {
        state.password.accepted = true;
        EndDialog(dialog, 0);
        return;
    }
    // The count is passed before it goes up, so the first wrong entry is judged with 0 and the
    // second with 1.
    WrongPasswordOutcome outcome = wrongPassword(state.password.failedTries);
    ++state.password.failedTries;
    showMessage(state.interfaceTexts.interfaceText(outcome.messageText));
    if (outcome.closeDialog) EndDialog(dialog, 0);
}

}  // namespace

bool showPasswordDialog() {
    ViewerState& state = viewerState();
    // Reset before the dialog runs, so if it is cancelled or cannot be created the answer is
    // false.
    state.password = PasswordState();
    DialogBoxParamW(state.startup.instance, kPasswordDialog, state.windows.mainWindow,
                    PASSWORDDLGPROC, 0);
    return state.password.accepted;
}

}  // namespace zuvo

extern "C" INT_PTR CALLBACK PASSWORDDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    using namespace zuvo;
    if (message == WM_INITDIALOG) {
        viewerState().password = PasswordState();
        setUpEntryDialog(dialog, EntryDialogTexts{kPasswordCaptionText, kOkText, kCancelText});
        setControlText(GetDlgItem(dialog, IDC_DIALOG_PROMPT),
                       viewerState().interfaceTexts.interfaceText(kPasswordPromptText));
    } else {
        handleEntryDialogMessage(dialog, message, wParam, checkEntry);
    }
    // Returning 0 from WM_INITDIALOG tells Windows not to set the keyboard focus itself.
    return 0;
}
