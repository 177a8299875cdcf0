// Finding another process's windows: what a program that starts the viewer
// (a test driver, a benchmark, zuvoshot) waits for.
#pragma once

#include <windows.h>

#include <functional>

namespace zuvo {

enum class ProcessWindow {
    AnyVisible,        // the first visible top-level window
    Dialog,            // a visible dialog: a message box, the open dialog, the main window
    ViewerMainWindow,  // the viewer's main window: a dialog holding the page area
};

// Whether a window (already known to be a visible top-level window of the
// process) is of that kind.
bool isWindowOfKind(HWND window, ProcessWindow kind);

// The first such window of the process now; null while there is none.
HWND findProcessWindow(DWORD processId, ProcessWindow kind);
// The first visible top-level window of the process that accept takes.
HWND findProcessWindow(DWORD processId, const std::function<bool(HWND)>& accept);

}  // namespace zuvo
