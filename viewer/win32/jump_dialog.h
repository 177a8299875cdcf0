// The jump dialog: asks for the number of the page to show.
#pragma once

#include <windows.h>

#include <cstdint>

extern "C" INT_PTR CALLBACK JUMPDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

namespace zuvo {

// The current page as the dialog leaves it: changed only by an entry
// within the document.
int16_t showJumpDialog();

}  // namespace zuvo
