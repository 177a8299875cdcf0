// The fax dialog: lets the user edit the fax recipients, subject and note
// before sending. Its texts are fixed, not interface texts.
#pragma once

#include <windows.h>

extern "C" INT_PTR CALLBACK FAXDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

namespace zuvo {

// True to send; the fax options in the viewer's state hold the edits.
bool showFaxDialog();

}  // namespace zuvo
