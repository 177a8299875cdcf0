// Form1, the demo's one window: six buttons that each build a sample
// document, a choice between printing and previewing it, and Quit.
#pragma once

#include <windows.h>

namespace zuvo::demo {

// Creates and shows the form; null when the window could not be made.
HWND createDemoForm(HINSTANCE instance, int showCommand);

}  // namespace zuvo::demo
