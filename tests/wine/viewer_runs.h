// A driver's waits on a viewer it started, each limited to one step: the
// windows of the viewer's process, its message boxes answered, and whole runs
// of a viewer that ends by itself (a switch, or a message and the end).
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/viewer_process.h"

namespace zuvo {

// Asks done() every 50 ms until it holds or the wait runs out; returns done()'s
// last answer.
bool pollUntil(const std::function<bool()>& done, DWORD timeoutMs = stepTimeoutMs());

// A dialog (window class #32770) with exactly this caption.
bool isDialogTitled(HWND window, const std::string& title);

// The first visible top-level window of the process that accept takes: now,
// or within one step; null otherwise.
HWND findProcessWindow(ViewerProcess& process, const std::function<bool(HWND)>& accept);
HWND waitForProcessWindow(ViewerProcess& process, const std::function<bool(HWND)>& accept);
// True when the window went within one step.
bool waitUntilGone(HWND window);

// The message box the viewer shows next, its OK pressed and the box gone;
// nothing when none came within one step. The box's owner goes to owner when
// it is given.
std::optional<DialogTexts> answerMessageBox(ViewerProcess& process, HWND* owner = nullptr);

// Runs send, a message to the viewer that waits for its answer, on a thread
// of its own, and meanwhile answers every message box the viewer shows with
// OK; the boxes' texts in order. sent is what send returned.
std::vector<DialogTexts> sendAnsweringBoxes(ViewerProcess& process,
                                            const std::function<bool()>& send, bool& sent);

// How a run of a viewer that ends by itself went.
struct ViewerRun {
    bool ended = false;
    std::optional<DialogTexts> message;
};

// Runs program with the arguments in folder to its end, answering the one
// message box it may show; any other window is a finding and is cancelled.
ViewerRun runToEnd(const std::string& program, const std::string& arguments,
                   const std::string& folder, Findings& findings);

}  // namespace zuvo
