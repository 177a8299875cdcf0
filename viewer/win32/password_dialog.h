// The password dialog: stands between opening a protected document and
// showing it. Three tries; Cancel gives up at once.
#pragma once

#include <windows.h>

extern "C" INT_PTR CALLBACK PASSWORDDLGPROC(HWND dialog, UINT message, WPARAM wParam,
                                            LPARAM lParam);

namespace zuvo {

// True when the document's password was typed.
bool showPasswordDialog();

}  // namespace zuvo
