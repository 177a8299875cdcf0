// Following a document while the building application still writes it:
// the data-copy messages it sends (a page finished, progress, the document
// complete) and the two the viewer sends back (its window is there, its
// window is closing). All of them are synchronous messages on the window's
// thread; nothing is polled.
#pragma once

#include <windows.h>

namespace zuvo {

// Codes 100, 101 and 102 from the building application; other codes and
// malformed messages are ignored.
void onBuildMessage(const COPYDATASTRUCT* message);

// Code 103 with the main window's handle, and code 104; to the window the
// document's header names, while the document is being built.
void announceViewer(HWND mainWindow);
void announceClosing();

// While the document is being built, Print, E-Mail, Fax and Save only say
// so; true when command was such a command and was refused.
bool refuseWhileBuilding(int command);

}  // namespace zuvo
