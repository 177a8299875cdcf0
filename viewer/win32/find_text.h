// Find: the find dialog, Find Next and Find Previous. The page with the
// found text is shown, scrolled so that the text is in view, and the page
// view marks it.
#pragma once

#include <windows.h>

namespace zuvo {

// The Find command: the dialog, which searches until it is closed.
void showFindDialog();
// Find Next / Find Previous: the last search again; the dialog when there
// was none.
void findAgain(bool forwards);

}  // namespace zuvo
