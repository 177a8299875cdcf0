// Finding another process's windows: what a program that starts the viewer
// (a test driver, a benchmark, zuvoshot) waits for.
#pragma once

#include <windows.h>

namespace zuvo {

enum class ProcessWindow {
    AnyVisible,        // the first visible top-level window
    Dialog,            // a visible dialog: a message box, the open dialog, the main window
    ViewerMainWindow,  // the viewer's main window: a dialog holding the page area
};

// The first such window of the process now; null while there is none.
HWND findProcessWindow(DWORD processId, ProcessWindow kind);

}  // namespace zuvo
