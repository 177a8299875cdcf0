// A viewer saved from through its own save dialog, worked from outside: the
// Save command, the dialog answered with a name (or cancelled), the message
// the viewer then shows, and the open document's header marks, which carry
// the saved-copy marks while the dialog is up and get their own values back
// afterwards.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/main_window_driver.h"

namespace zuvo {

// Starts the viewer with its main window up and taking messages. In a fresh
// prefix the viewer's first page can keep it from its messages for seconds
// after the window shows; the probe's request is sent so as to give up on a
// window that looks hung, so this waits for a plain message to be taken first.
bool startViewer(MainWindowDriver& driver, const std::string& program, const std::string& arguments,
                 const std::string& folder, std::string& error);

class SavingViewer {
  public:
    // The viewer runs in folder on document, whose header holds this title
    // and page count.
    SavingViewer(const std::string& folder, const std::string& document, const std::string& title,
                 int32_t pageCount, Findings& f);

    bool start(const std::string& viewer);
    MainWindowDriver& driver() { return driver_; }

    // The save command (menu or toolbar), the dialog answered with name, or
    // cancelled when name is empty. Returns the message box the viewer then
    // shows, if any, pressing its OK; false when the dialog did not come or go.
    bool save(int commandId, const std::string& name, std::optional<DialogTexts>& message);

    // Any message box the viewer shows now.
    HWND messageBox();

  private:
    void checkDialog(HWND dialog, const std::string& what);
    void expectMarks(const std::string& what, int32_t savedCopy, int16_t deleteOnClose);
    bool marksRestored();
    HWND waitForMessageBoxOrRestoredMarks();
    void waitForRestoredMarks();

    std::string folder_;
    std::string document_;
    std::string title_;
    int32_t pageCount_;
    Findings& f_;
    MainWindowDriver driver_;
};

}  // namespace zuvo
