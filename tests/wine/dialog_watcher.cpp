/*
 * Polls every 50 ms or so for a visible dialog of this process and answers it while another thread
 * is blocked showing it. The constructor starts the polling thread, which finds a dialog, waits
 * for its controls, records its caption and longest static text, then calls the handler. The
 * record list is shared between threads under a mutex, and an atomic flag ends the loop.
 */
#include "tests/wine/dialog_watcher.h"

namespace zuvo {

namespace {

std::string className(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

struct Search {
    HWND skip;
    HWND found;
};

BOOL CALLBACK findDialog(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // EnumWindows walks the top-level windows of other processes too, hence the process check;
    // #32770 is the system's window class for dialogs.
    if (window == search->skip || process != GetCurrentProcessId() || !IsWindowVisible(window) ||
        className(window) != "#32770")
        return TRUE;
    search->found = window;
    return FALSE;
}

BOOL CALLBACK longestStatic(HWND child, LPARAM parameter) {
    auto* seen = reinterpret_cast<DialogSeen*>(parameter);
    if (className(child) == "Static") {
        std::string text = windowText(child);
        if (text.size() > seen->text.size()) seen->text = text;
    }
    return TRUE;
}

BOOL CALLBACK findButton(HWND child, LPARAM found) {
    if (className(child) != "Button") return TRUE;
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

// A dialog can show before its buttons and texts are all in place: read it
// once it has a button, or after a second at most.
void waitUntilFilled(HWND dialog) {
    for (int i = 0; i < 20; ++i) {
        bool hasButton = false;
        EnumChildWindows(dialog, findButton, reinterpret_cast<LPARAM>(&hasButton));
        if (hasButton) break;
        Sleep(50);
    }
    // Runs on both exits, so texts created just after the button get 50 ms more; with no button
    // the wait totals 20 * 50 + 50 = 1050 ms.
    Sleep(50);
}

}  // namespace

std::string windowText(HWND window) {
    char text[4096] = {};
    int length = GetWindowTextA(window, text, sizeof text);
    return std::string(text, length > 0 ? length : 0);
}

// thread_ is declared last, so the handler, flag, mutex and list are already built when run()
// starts.
DialogWatcher::DialogWatcher(Handler handler)
    : handler_(std::move(handler)), thread_([this] { run(); }) {}

void DialogWatcher::stop() {
    // The join waits for a running handler to return, so a handler must not call this itself. A
    // second call finds nothing to join.
    done_ = true;
    if (thread_.joinable()) thread_.join();
}

std::vector<DialogSeen> DialogWatcher::seen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
}

void DialogWatcher::press(HWND dialog, int buttonId) {
    // Posting returns at once; the dialog's own thread handles the click in its message loop.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, buttonId)));
}

void DialogWatcher::pressOk(const DialogSeen& dialog) {
    press(dialog.window, IDOK);
}

void DialogWatcher::run() {
    HWND last = nullptr;
    while (!done_) {
        Search search{nullptr, nullptr};
        EnumWindows(findDialog, reinterpret_cast<LPARAM>(&search));
        // A dialog stays up for several passes; last keeps it from being answered again on the
        // next one.
        if (search.found != nullptr && search.found != last) {
            waitUntilFilled(search.found);
            last = search.found;
            // Some dialogs close again on their own before they can be read.
            if (!IsWindow(search.found)) continue;
            DialogSeen seen{search.found, windowText(search.found), {}};
            EnumChildWindows(search.found, longestStatic, reinterpret_cast<LPARAM>(&seen));
            {
                // Released before the handler runs, so a handler can call seen() without deadlock.
                std::lock_guard<std::mutex> lock(mutex_);
                seen_.push_back(seen);
            }
            handler_(seen);
        }
        Sleep(50);
    }
}

}  // namespace zuvo
