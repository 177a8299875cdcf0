// The main window: the dialog DLG_MAIN with its toolbar, zoom and index
// boxes, page view, status bar and menu.
#pragma once

#include <windows.h>

// Exported under its plain name, as the resource's dialog procedure.
extern "C" INT_PTR CALLBACK MAINDLGPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace zuvo {

// Runs the main window as a modal dialog without owner until it is closed.
void runMainWindow();
// The document's title as the main window's caption.
void showDocumentTitle();

}  // namespace zuvo
