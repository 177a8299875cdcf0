#include "win32/process_windows.h"

#include <string>

#include "viewer/win32/resource_ids.h"

namespace zuvo {

namespace {

struct Search {
    DWORD processId;
    ProcessWindow kind;
    HWND found;
};

bool isDialog(HWND window) {
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    return std::string(className) == "#32770";
}

BOOL CALLBACK matchWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
    if (search->kind != ProcessWindow::AnyVisible && !isDialog(window)) return TRUE;
    // Message boxes are dialogs too, but have no page area.
    if (search->kind == ProcessWindow::ViewerMainWindow &&
        GetDlgItem(window, IDC_PAGE_AREA) == nullptr)
        return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

HWND findProcessWindow(DWORD processId, ProcessWindow kind) {
    Search search{processId, kind, nullptr};
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace zuvo
