// What the password and jump dialogs have in common: an entry field, Ok and
// Cancel, their texts from the interface text table, and closing on Cancel,
// Esc or the close box without changing anything.
#pragma once

#include <windows.h>

namespace zuvo {

struct EntryDialogTexts {
    int caption;
    int ok;
    int cancel;
};

// Sets the caption and button texts and puts the caret in the entry field.
void setUpEntryDialog(HWND dialog, const EntryDialogTexts& texts);

// Handles one message of such a dialog; onOk runs for the Ok button.
void handleEntryDialogMessage(HWND dialog, UINT message, WPARAM wParam, void (*onOk)(HWND));

}  // namespace zuvo
