/*
 * Starts a program and works its windows from outside, by process id and process handle. A
 * successful start() sets both, and the window waits need them: they look for windows by the id
 * and watch the handle, to stop early when the process ends. Reading texts and pressing buttons
 * need only a window handle.
 */
#include "tests/wine/viewer_process.h"

#include <vector>

#include "viewer/viewer_ids.h"
#include "win32/process_windows.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

// The message box keeps its text in a static control of this id.
constexpr int kMessageTextId = 0xFFFF;
constexpr DWORD kPollMs = 50;

}  // namespace

ViewerProcess::~ViewerProcess() {
    // A wait of zero only asks whether the process has ended. Without the check of process_, an
    // object that never started anything would go on to terminate().
    if (process_ && !waitForEnd(0)) terminate();
}

bool ViewerProcess::start(const std::string& program, const std::string& arguments,
                          const std::string& workingDirectory) {
    std::string commandLine = "\"" + program + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    const std::u16string wideLine = wideFromUtf8(commandLine);
    // CreateProcessW may write into its command line, so it gets a writable copy; the copied range
    // has no terminator, which is added after it.
    std::vector<wchar_t> writable(wideLine.begin(), wideLine.end());
    writable.push_back(L'\0');
    const std::u16string wideProgram = wideFromUtf8(program);
    const std::u16string wideDirectory = wideFromUtf8(workingDirectory);

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(wideChars(wideProgram), writable.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, wideDirectory.empty() ? nullptr : wideChars(wideDirectory),
                        &startup, &info)) {
        return false;
    }
    CloseHandle(info.hThread);
    // While this handle is open Windows does not give the process id to another process, so
    // searches by id cannot find a stranger's windows.
    process_.reset(info.hProcess);
    processId_ = info.dwProcessId;
    return true;
}

HWND ViewerProcess::waitForDialog(DWORD timeoutMs) {
    return waitForWindow([](HWND w) { return isWindowOfKind(w, ProcessWindow::Dialog); },
                         timeoutMs);
}

HWND ViewerProcess::waitForMainWindow(DWORD timeoutMs) {
    return waitForWindow([](HWND w) { return isWindowOfKind(w, ProcessWindow::ViewerMainWindow); },
                         timeoutMs);
}

// Looks before it checks the time, so a timeout of 0 still looks once. The wait on the process is
// also the pause between looks. The unsigned difference holds when the tick count wraps: from
// 0xFFFFFFF0 to 0x10 is 32 ms.
HWND ViewerProcess::waitForWindow(const std::function<bool(HWND)>& accept, DWORD timeoutMs) {
    DWORD started = GetTickCount();
    for (;;) {
        HWND found = findProcessWindow(processId_, accept);
        if (found != nullptr) return found;
        if (WaitForSingleObject(process_.get(), kPollMs) == WAIT_OBJECT_0) return nullptr;
        if (GetTickCount() - started >= timeoutMs) return nullptr;
    }
}

bool ViewerProcess::waitUntilGone(HWND window, DWORD timeoutMs) {
    DWORD started = GetTickCount();
    while (IsWindow(window)) {
        if (GetTickCount() - started >= timeoutMs) return false;
        Sleep(kPollMs);
    }
    return true;
}

bool ViewerProcess::waitForEnd(DWORD timeoutMs) const {
    return process_ && WaitForSingleObject(process_.get(), timeoutMs) == WAIT_OBJECT_0;
}

DWORD ViewerProcess::exitCode() const {
    // STILL_ACTIVE (259) comes back while the process runs, and also when the query fails.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}

void ViewerProcess::terminate() {
    // TerminateProcess returns before the process is gone, hence the wait, at most 5 seconds.
    TerminateProcess(process_.get(), 99);
    WaitForSingleObject(process_.get(), 5000);
}

bool ViewerProcess::isMessageBox(HWND window) {
    return isWindowOfKind(window, ProcessWindow::Dialog) &&
           GetDlgItem(window, kMessageTextId) != nullptr &&
           GetDlgItem(window, IDC_PAGE_AREA) == nullptr;
}

DialogTexts ViewerProcess::messageBoxTexts(HWND dialog) {
    return {windowText(dialog), controlText(dialog, kMessageTextId)};
}

std::string ViewerProcess::controlText(HWND dialog, int controlId) {
    wchar_t text[4096] = {};
    // Holds 4095 characters and the terminator; longer text is cut.
    GetDlgItemTextW(dialog, controlId, text, 4096);
    return utf8FromWide(text);
}

std::string ViewerProcess::windowText(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return utf8FromWide(text);
}

void ViewerProcess::press(HWND dialog, int buttonId) {
    HWND button = GetDlgItem(dialog, buttonId);
    // Posted, not sent, so this returns before the dialog has acted; callers that need it gone
    // must wait.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

}  // namespace zuvo
