/*
 * Finds a top-level window of another process by enumerating windows until one passes a test. The
 * kind overload wraps its test for the accept overload, which hands a Search on its own stack to
 * the callback. A found still null afterwards means no match.
 */
#include "win32/process_windows.h"

#include <string>

#include "viewer/viewer_ids.h"

namespace zuvo {

namespace {

struct Search {
    DWORD processId;
    std::function<bool(HWND)> accept;
    HWND found;
};

bool isDialog(HWND window) {
    char className[16] = {};
    // A class name over 15 characters is cut short, which still cannot equal the six-character
    // dialog class.
    GetClassNameA(window, className, sizeof className);
    return std::string(className) == "#32770";
}

BOOL CALLBACK matchWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // accept runs last, so it sees only visible windows of the process.
    if (owner != search->processId || !IsWindowVisible(window) || !search->accept(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

HWND findProcessWindow(DWORD processId, const std::function<bool(HWND)>& accept) {
    Search search{processId, accept, nullptr};
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool isWindowOfKind(HWND window, ProcessWindow kind) {
    if (kind == ProcessWindow::AnyVisible) return true;
    if (!isDialog(window)) return false;
    // Message boxes are dialogs too, but have no page area.
    return kind == ProcessWindow::Dialog || GetDlgItem(window, IDC_PAGE_AREA) != nullptr;
}

HWND findProcessWindow(DWORD processId, ProcessWindow kind) {
    return findProcessWindow(processId,
                             [kind](HWND window) { return isWindowOfKind(window, kind); });
}

}  // namespace zuvo
