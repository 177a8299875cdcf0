// Runs the viewer as a separate process, the way the shell starts it, and
// works its dialogs from outside: finds them, reads them, presses buttons.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "win32/unique_handle.h"

namespace zuvo {

struct DialogTexts {
    std::string caption;
    std::string text;
};

class ViewerProcess {
  public:
    // A process that did not end on its own is ended here, so no test leaves
    // a viewer behind.
    ~ViewerProcess();

    // Starts program with the command line a shell makes: the quoted
    // program name, then the arguments as they are. Texts here are UTF-8,
    // as the viewer holds them, and go to the wide calls. An empty working
    // directory keeps ours.
    bool start(const std::string& program, const std::string& arguments,
               const std::string& workingDirectory);

    // The first visible top-level dialog of the process, or null when none
    // shows before the process ends or the wait runs out.
    HWND waitForDialog(DWORD timeoutMs);
    // The document's main window: a visible top-level window of the process
    // with the page area (message boxes have none); null as above.
    HWND waitForMainWindow(DWORD timeoutMs);
    // True when the process ended within the wait.
    bool waitForEnd(DWORD timeoutMs) const;
    DWORD exitCode() const;
    void terminate();
    HANDLE handle() const { return process_.get(); }
    DWORD id() const { return processId_; }

    // A message box: a dialog with the message's static control and no page
    // area (the viewer's main window is a dialog too).
    static bool isMessageBox(HWND window);
    static DialogTexts messageBoxTexts(HWND dialog);
    static std::string windowText(HWND window);
    static std::string controlText(HWND dialog, int controlId);
    // Presses a button of the dialog (IDOK, IDCANCEL) as a click would.
    static void press(HWND dialog, int buttonId);

    // The first visible top-level window of the process that accept takes;
    // null when none shows before the process ends or the wait runs out.
    HWND waitForWindow(const std::function<bool(HWND)>& accept, DWORD timeoutMs);
    // True when the window went within the wait.
    static bool waitUntilGone(HWND window, DWORD timeoutMs);

  private:
    UniqueKernelHandle process_;
    DWORD processId_ = 0;
};

}  // namespace zuvo
