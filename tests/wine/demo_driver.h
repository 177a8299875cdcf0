// Driving the demo testzuvo.exe from outside, as a user would: its form's
// buttons and radio buttons, its message boxes, the samples folder it reads
// from win.ini at start-up, and the viewers the engine starts for it with
// their temporary documents.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/wine/started_viewers.h"
#include "tests/wine/viewer_process.h"
#include "win32/unique_handle.h"

namespace zuvo {

// Sets (or removes) the win.ini value the demo takes its samples folder from,
// and puts back what was there when it goes.
class SamplesProfile {
  public:
    explicit SamplesProfile(const std::optional<std::string>& value);
    ~SamplesProfile();
    SamplesProfile(const SamplesProfile&) = delete;
    SamplesProfile& operator=(const SamplesProfile&) = delete;

  private:
    std::optional<std::string> previous_;
};

// The demo program, started by this driver and quit (or ended) when it goes.
class DemoProgram {
  public:
    // Starts testzuvo.exe and waits for its form; false when it did not show.
    bool start(const std::string& program, DWORD timeoutMs);
    HWND form() const { return form_; }
    DWORD id() const { return process_.id(); }
    HANDLE handle() const { return process_.handle(); }

    // Clicks the Print or the Preview radio button and waits until it is
    // the checked one; false when it did not become checked.
    bool choosePrint(bool print, DWORD timeoutMs);
    // Clicks a button without waiting: its handler may open a message box.
    void click(int buttonId) const;
    // A message box of the demo, or null when none came within the wait.
    HWND waitForMessageBox(DWORD timeoutMs) const;
    // Quits through the Quit button; false when the program did not end.
    bool quit(DWORD timeoutMs);

  private:
    ViewerProcess process_;
    HWND form_ = nullptr;
};

}  // namespace zuvo
