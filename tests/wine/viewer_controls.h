// Reading the viewer's windows from another process: the status bar's text
// and progress bar, controls inside the toolbar, message boxes of the
// process, and the colours the page area shows on the screen. Waits pump
// this thread's messages, so a viewer sending to a window of this thread
// is never held up by them.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace zuvo {

// Runs this thread's messages until done() holds, the process (when given)
// ends, or the wait runs out; returns done() at the end.
bool pumpUntil(const std::function<bool()>& done, DWORD timeoutMs, HANDLE process = nullptr);
// Runs this thread's messages for a while.
void pumpFor(DWORD ms);

// Part 0 of the status bar (WM_GETTEXT goes across processes).
std::string statusText(HWND mainWindow);
// The status bar's progress bar, or null.
HWND progressBar(HWND mainWindow);
// Controls the viewer moves into its toolbar (zoom and index boxes).
HWND toolbarControl(HWND mainWindow, int id);
// True when the window answers a null message within the wait.
bool answers(HWND window, DWORD timeoutMs);

// A visible dialog of the process other than its main window (a message
// box, the password or the jump dialog), or null.
HWND findProcessDialog(DWORD processId);
// Waits (pumping) for such a dialog; null when none came within the wait.
HWND waitForProcessDialog(DWORD processId, HANDLE process, DWORD timeoutMs);
// The same for a dialog that accept() takes.
HWND waitForProcessDialog(DWORD processId, HANDLE process, DWORD timeoutMs,
                          const std::function<bool(HWND)>& accept);
// The password or the jump dialog: an entry field and a prompt.
bool isEntryDialog(HWND dialog);
// Waits (pumping) until the dialog is gone.
bool waitForWindowGone(HWND window, DWORD timeoutMs);
// A visible main window of the process (it has the page area), or null.
HWND findMainWindow(DWORD processId);

// Sends a command as the menu or the toolbar would, without waiting for it
// (it may open a modal box).
void postCommand(HWND mainWindow, int command);

// Share of the page area's pixels on the screen that are near black, and
// that are clearly red or blue; all 0 when the area cannot be read.
struct PageColours {
    double dark = 0;
    double red = 0;
    double blue = 0;
    bool read = false;
};
PageColours pageAreaColours(HWND mainWindow);
// The page area mostly covered by ink of one kind, or hardly dark at all.
bool mostlyDark(const PageColours& colours);
bool hardlyDark(const PageColours& colours);
bool mostlyRed(const PageColours& colours);
bool mostlyBlue(const PageColours& colours);
// "40% dark, 0% red, 2% blue", for findings.
std::string describe(const PageColours& colours);
// Waits (pumping, repainting) until the page area's colours pass the test.
bool waitForPageColours(HWND mainWindow, const std::function<bool(const PageColours&)>& test,
                        DWORD timeoutMs, PageColours* last = nullptr);

// Puts the main window at a known place and size on top, so the page area
// is on the screen and not covered.
void placeMainWindow(HWND mainWindow);

}  // namespace zuvo
