/*
 * Puts one-step time limits on the waits of ViewerProcess and builds the answering of message
 * boxes on them. A box is handled in a fixed order: find it, read it, press OK, then wait for it
 * to go. Reading comes first because the texts are lost with the window.
 */
#include "tests/wine/viewer_runs.h"

#include <atomic>
#include <thread>

#include "win32/process_windows.h"

namespace zuvo {

namespace {

constexpr DWORD kPollMs = 50;

}  // namespace

// The condition is asked before the time is checked, so it is asked at least once, even with a
// timeout of 0.
bool pollUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    DWORD started = GetTickCount();
    for (;;) {
        if (done()) return true;
        if (GetTickCount() - started >= timeoutMs) return false;
        Sleep(kPollMs);
    }
}

bool isDialogTitled(HWND window, const std::string& title) {
    return isWindowOfKind(window, ProcessWindow::Dialog) &&
           ViewerProcess::windowText(window) == title;
}

HWND findProcessWindow(ViewerProcess& process, const std::function<bool(HWND)>& accept) {
    return findProcessWindow(process.id(), accept);
}

HWND waitForProcessWindow(ViewerProcess& process, const std::function<bool(HWND)>& accept) {
    return process.waitForWindow(accept, stepTimeoutMs());
}

bool waitUntilGone(HWND window) {
    return ViewerProcess::waitUntilGone(window, stepTimeoutMs());
}

std::optional<DialogTexts> answerMessageBox(ViewerProcess& process, HWND* owner) {
    HWND box = waitForProcessWindow(process, ViewerProcess::isMessageBox);
    if (box == nullptr) return std::nullopt;
    DialogTexts texts = ViewerProcess::messageBoxTexts(box);
    // The owner too must be asked for while the box still exists.
    if (owner != nullptr) *owner = GetWindow(box, GW_OWNER);
    ViewerProcess::press(box, IDOK);
    waitUntilGone(box);
    return texts;
}

std::vector<DialogTexts> sendAnsweringBoxes(ViewerProcess& process,
                                            const std::function<bool()>& send, bool& sent) {
    std::vector<DialogTexts> boxes;
    std::atomic<bool> done{false};
    // send blocks until the viewer answers, and the viewer may not answer while its box is up, so
    // one thread could not do both. sent is set before done, and the join below makes it final for
    // the caller.
    std::thread sender([&] {
        sent = send();
        done = true;
    });
    while (!done) {
        if (HWND box = findProcessWindow(process.id(), ViewerProcess::isMessageBox)) {
            boxes.push_back(ViewerProcess::messageBoxTexts(box));
            ViewerProcess::press(box, IDOK);
            // Without this wait the next turn could find the same box again and list it twice.
            waitUntilGone(box);
        }
        Sleep(kPollMs);
    }
    sender.join();
    return boxes;
}

ViewerRun runToEnd(const std::string& program, const std::string& arguments,
                   const std::string& folder, Findings& findings) {
    ViewerRun run;
    ViewerProcess process;
    const std::string what = "\"" + program + "\" " + arguments;
    if (!process.start(program, arguments, folder)) {
        findings.add("cannot start " + what);
        return run;
    }
    // Null is no finding by itself: the viewer may have ended without a window. waitForEnd below
    // tells that from one still running, which the destructor of process then ends.
    HWND dialog = process.waitForDialog(stepTimeoutMs());
    if (dialog != nullptr) {
        if (ViewerProcess::isMessageBox(dialog)) {
            run.message = ViewerProcess::messageBoxTexts(dialog);
            ViewerProcess::press(dialog, IDOK);
        } else {
            findings.add(what + " showed the window \"" + ViewerProcess::windowText(dialog) + "\"");
            ViewerProcess::press(dialog, IDCANCEL);
        }
    }
    run.ended = process.waitForEnd(stepTimeoutMs());
    if (!run.ended) findings.add(what + " did not end");
    return run;
}

}  // namespace zuvo
