// Works this process's own dialogs from a second thread while the test's
// thread is inside a call that shows them (message boxes, the save dialog):
// each new visible dialog is read and handed to a handler that answers it.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zuvo {

struct DialogSeen {
    HWND window = nullptr;
    std::string caption;
    std::string text;  // the longest static text: a message box's message
};

class DialogWatcher {
  public:
    // The handler runs on the watcher's thread and must make the dialog go
    // (post a button press); the default presses OK.
    using Handler = std::function<void(const DialogSeen&)>;
    explicit DialogWatcher(Handler handler = pressOk);
    ~DialogWatcher() { stop(); }
    DialogWatcher(const DialogWatcher&) = delete;
    DialogWatcher& operator=(const DialogWatcher&) = delete;

    void stop();
    // Every dialog seen so far, in order.
    std::vector<DialogSeen> seen() const;

    static void pressOk(const DialogSeen& dialog);
    static void press(HWND dialog, int buttonId);

  private:
    void run();

    Handler handler_;
    std::atomic<bool> done_{false};
    mutable std::mutex mutex_;
    std::vector<DialogSeen> seen_;
    std::thread thread_;
};

std::string windowText(HWND window);

}  // namespace zuvo
