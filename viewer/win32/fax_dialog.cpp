/*
 * Runs a modal dialog over the fax options in the viewer's state. Opening it copies the options
 * into the controls, and from then on the list box is the working copy that adding and removing
 * change. Sending reads the controls back into the options and ends the dialog; every other way
 * out leaves the options as they were. While the dialog is up, its handle stands in the shared
 * window state, and showFaxDialog clears it afterwards.
 */
#include "viewer/win32/fax_dialog.h"

#include <optional>
#include <string>
#include <vector>

#include "format/document_header.h"
#include "format/plain_text.h"
#include "output/core/fax_recipients.h"
#include "viewer/viewer_ids.h"
#include "viewer/win32/message_box.h"
#include "viewer/win32/viewer_state.h"

namespace zuvo {

namespace {

constexpr char kFaxDialog[] = "DLG_FAX";
constexpr int kFieldMax = 199;
// The dialog's result: send the fax, or not.
constexpr INT_PTR kSendChosen = 1;
constexpr INT_PTR kCancelled = 0;

// A limit of 0 means the whole text. With a limit of 199 and 250 characters typed, length becomes
// 199, the buffer 200 bytes with room for the terminator, and the first 199 characters come back.
// A missing control gives an empty string.
std::string controlText(HWND dialog, int id, int most) {
    HWND control = GetDlgItem(dialog, id);
    int length = control != nullptr ? GetWindowTextLengthA(control) : 0;
    if (most > 0 && length > most) length = most;
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(control, &text[0], length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

// TRUE keeps the enumeration going to the next control. WM_SETFONT hands over no ownership, so the
// font must outlive the dialog.
BOOL CALLBACK setFont(HWND control, LPARAM font) {
    SendMessageA(control, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
    return TRUE;
}

void setUp(HWND dialog) {
    ViewerState& state = viewerState();
    state.windows.faxDialog = dialog;
    EnumChildWindows(dialog, setFont, reinterpret_cast<LPARAM>(state.startup.interfaceFont.get()));
    const FaxOptions& fax = state.fax.options;
    for (const std::string& entry : faxListEntries(fax.recipients))
        SendDlgItemMessageA(dialog, IDC_FAX_LIST, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(entry.c_str()));
    // A subject or note of nothing but spaces is not written, so the field keeps what the dialog
    // template gives it.
    if (!trimSpaces(fax.subject).empty())
        SetDlgItemTextA(dialog, IDC_FAX_SUBJECT, fax.subject.c_str());
    if (!trimSpaces(fax.note).empty()) SetDlgItemTextA(dialog, IDC_FAX_NOTE, fax.note.c_str());
}

void addEntry(HWND dialog) {
    std::string name = controlText(dialog, IDC_FAX_NAME, kFieldMax);
    std::string number = controlText(dialog, IDC_FAX_NUMBER, kFieldMax);
    if (std::optional<std::string> entry = faxListEntry(name, number)) {
        SendDlgItemMessageA(dialog, IDC_FAX_LIST, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(entry->c_str()));
        return;
    }
    showMessage(kFaxNeedsNameAndNumber);
    // With both fields blank the name gets the focus first; the number gets it only once a name is
    // there.
    bool nameBlank = trimSpaces(name).empty();
    SetFocus(GetDlgItem(dialog, nameBlank ? IDC_FAX_NAME : IDC_FAX_NUMBER));
}

void removeEntry(HWND dialog) {
    LRESULT selected = SendDlgItemMessageA(dialog, IDC_FAX_LIST, LB_GETCURSEL, 0, 0);
    // LB_ERR means that no entry is selected, and then nothing is removed.
    if (selected != LB_ERR) SendDlgItemMessageA(dialog, IDC_FAX_LIST, LB_DELETESTRING, selected, 0);
}

std::vector<std::string> listEntries(HWND dialog) {
    std::vector<std::string> entries;
    LRESULT count = SendDlgItemMessageA(dialog, IDC_FAX_LIST, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = SendDlgItemMessageA(dialog, IDC_FAX_LIST, LB_GETTEXTLEN, i, 0);
        if (length == LB_ERR || length < 0) continue;
        // LB_GETTEXT writes a terminator too, so a 12-character entry needs 13 bytes; the resize
        // below cuts the string back to what was copied.
        std::string entry(static_cast<size_t>(length) + 1, '\0');
        LRESULT copied = SendDlgItemMessageA(dialog, IDC_FAX_LIST, LB_GETTEXT, i,
                                             reinterpret_cast<LPARAM>(&entry[0]));
        entry.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
        entries.push_back(entry);
    }
    return entries;
}

void send(HWND dialog) {
    std::vector<std::string> entries = listEntries(dialog);
    // Checked before the options are touched, so that a refused send changes nothing and the
    // dialog stays open for a recipient to be added.
    if (entries.empty()) {
        showMessage(kFaxNeedsRecipient);
        SetFocus(GetDlgItem(dialog, IDC_FAX_NAME));
        return;
    }
    FaxOptions& fax = viewerState().fax.options;
    fax.recipients = faxRecipientsFromList(entries);
    fax.subject = controlText(dialog, IDC_FAX_SUBJECT, 0);
    fax.note = controlText(dialog, IDC_FAX_NOTE, 0);
    EndDialog(dialog, kSendChosen);
}

}  // namespace

bool showFaxDialog() {
    ViewerState& state = viewerState();
    const INT_PTR result = DialogBoxParamA(state.startup.instance, kFaxDialog,
                                           state.windows.mainWindow, FAXDLGPROC, 0);
    // Message boxes belong to the main window again.
    state.windows.faxDialog = nullptr;
    // DialogBoxParamA answers 0 or -1 when it cannot open the dialog, so a failure counts as not
    // sending.
    return result == kSendChosen;
}

}  // namespace zuvo

extern "C" INT_PTR CALLBACK FAXDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    using namespace zuvo;
    switch (message) {
        case WM_INITDIALOG:
            setUp(dialog);
            break;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_FAX_ADD:
                    addEntry(dialog);
                    break;
                case IDC_FAX_REMOVE:
                    removeEntry(dialog);
                    break;
                case IDC_FAX_SEND:
                    send(dialog);
                    break;
                case IDC_FAX_CANCEL:
                case IDCANCEL:
                    EndDialog(dialog, kCancelled);
                    break;
            }
            break;
        case WM_CLOSE:
            EndDialog(dialog, kCancelled);
            break;
    }
    // The dialog's result travels through EndDialog, not through this value.
    return 0;
}
