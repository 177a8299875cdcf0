#include "viewer/win32/password_dialog.h"

#include "viewer/core/password_check.h"
#include "viewer/viewer_ids.h"
#include "viewer/win32/entry_dialog.h"
#include "viewer/win32/menu_texts.h"
#include "viewer/win32/message_box.h"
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
    if (message == WM_INITDIALOG) {
        dialogState = PasswordDialogState();
        setUpEntryDialog(dialog, EntryDialogTexts{kPasswordCaptionText, kOkText, kCancelText});
        setControlText(GetDlgItem(dialog, IDC_DIALOG_PROMPT),
                       viewerState().interfaceTexts.interfaceText(kPasswordPromptText));
    } else {
        handleEntryDialogMessage(dialog, message, wParam, checkEntry);
    }
    return 0;
}
