/*
 * Fills in the texts of a dialog with one entry field and sorts its later messages; the caller's
 * onOk alone decides whether Ok closes the dialog, so a refused entry can leave it open.
 */
#include "viewer/win32/entry_dialog.h"

#include "viewer/viewer_ids.h"
#include "viewer/win32/menu_texts.h"
#include "viewer/win32/viewer_state.h"

namespace zuvo {

void setUpEntryDialog(HWND dialog, const EntryDialogTexts& numbers) {
    const InterfaceTexts& texts = viewerState().interfaceTexts;
    setControlText(dialog, texts.interfaceText(numbers.caption));
    setControlText(GetDlgItem(dialog, IDC_DIALOG_OK), texts.interfaceText(numbers.ok));
    setControlText(GetDlgItem(dialog, IDC_DIALOG_CANCEL), texts.interfaceText(numbers.cancel));
    SetFocus(GetDlgItem(dialog, IDC_DIALOG_ENTRY));
}

void handleEntryDialogMessage(HWND dialog, UINT message, WPARAM wParam, void (*onOk)(HWND)) {
    if (message == WM_CLOSE) {
        EndDialog(dialog, 0);
        return;
    }
    if (message != WM_COMMAND) return;
    switch (LOWORD(wParam)) {
        case IDC_DIALOG_OK:
            onOk(dialog);
            break;
        // Windows sends IDCANCEL for the Esc key, so Esc ends the dialog just as the button does.
        case IDC_DIALOG_CANCEL:
        case IDCANCEL:
            EndDialog(dialog, 0);
            break;
    }
}

}  // namespace zuvo
