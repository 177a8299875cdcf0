#include "viewer/win32/password_dialog.h"

#include "viewer/core/password_check.h"
#include "viewer/win32/menu_texts.h"
#include "viewer/win32/message_box.h"
#include "viewer/win32/resource_ids.h"
#include "viewer/win32/viewer_state.h"

namespace zuvo {

namespace {

constexpr char kPasswordDialog[] = "DLG_PASSWORD";

// The outcome and the wrong tries of the dialog now open.
struct PasswordDialogState {
    bool accepted = false;
    int failedTries = 0;
};
PasswordDialogState dialogState;

void setTexts(HWND dialog) {
    const InterfaceTexts& texts = viewerState().interfaceTexts;
    setControlText(dialog, texts.interfaceText(20));
    setControlText(GetDlgItem(dialog, IDC_DIALOG_PROMPT), texts.interfaceText(21));
    setControlText(GetDlgItem(dialog, IDC_DIALOG_OK), texts.interfaceText(19));
    setControlText(GetDlgItem(dialog, IDC_DIALOG_CANCEL), texts.interfaceText(18));
}

void checkEntry(HWND dialog) {
    char typed[kPasswordEntryMax + 1] = {};
    GetDlgItemTextA(dialog, IDC_DIALOG_ENTRY, typed, sizeof typed);
    const DocumentHeader& header = viewerState().document.reader->header();
    if (passwordAccepted(header.passwordLength(), header.password(), typed)) {
        dialogState.accepted = true;
        EndDialog(dialog, 0);
        return;
    }
    WrongPasswordOutcome outcome = wrongPassword(dialogState.failedTries);
    ++dialogState.failedTries;
    showMessage(viewerState().interfaceTexts.interfaceText(outcome.messageText));
    if (outcome.closeDialog) EndDialog(dialog, 0);
}

}  // namespace

bool showPasswordDialog() {
    ViewerState& state = viewerState();
    dialogState = PasswordDialogState();
    DialogBoxParamA(state.startup.instance, kPasswordDialog, state.windows.mainWindow,
                    PASSWORDDLGPROC, 0);
    return dialogState.accepted;
}

}  // namespace zuvo

extern "C" INT_PTR CALLBACK PASSWORDDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    using namespace zuvo;
    switch (message) {
        case WM_INITDIALOG:
            dialogState = PasswordDialogState();
            setTexts(dialog);
            SetFocus(GetDlgItem(dialog, IDC_DIALOG_ENTRY));
            break;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_DIALOG_OK:
                    checkEntry(dialog);
                    break;
                case IDC_DIALOG_CANCEL:
                case IDCANCEL:
                    EndDialog(dialog, 0);
                    break;
            }
            break;
        case WM_CLOSE:
            EndDialog(dialog, 0);
            break;
    }
    return 0;
}
