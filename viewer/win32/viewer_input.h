// The wheel and the keyboard in the main window. The main window is a modal
// dialog, whose message loop belongs to the system: keys and wheel turns
// are taken from it through a message filter while the window runs.
#pragma once

#include <windows.h>

#include "win32/user_handles.h"

namespace zuvo {

// Sets the filter for the calling thread; it goes with the owner.
UniqueHook filterMainWindowInput();

// A wheel message that reached the main window itself (sent to it, or
// passed on by a control); true when the page view took it.
bool onMainWindowWheel(UINT message, WPARAM wParam, LPARAM lParam);

// The zoom box's text was changed by typing: its caret keys are its own
// until the zoom is applied.
void onZoomBoxTyping(bool typing);

}  // namespace zuvo
