/*
 * Tells viewers that appeared after a given moment from those already running by comparing process
 * lists, then finds their windows, closes them or ends them. A ViewerWatch has to be built before
 * the step that starts a viewer, since its constructor takes the list to compare with.
 * waitForStartedViewerWindow() polls that watch and fills a StartedViewer, which
 * closeStartedViewer() then uses. New temporary documents are found in the same way, against names
 * the caller listed earlier.
 */
#include "tests/wine/started_viewers.h"

#include <tlhelp32.h>

#include <algorithm>

#include "tests/wine/file_names.h"
#include "tests/wine/viewer_controls.h"
#include "viewer/viewer_ids.h"

namespace zuvo {
namespace {

constexpr int kPageRangeRadio = 0x420;
constexpr DWORD kEndMs = 5000;

DWORD ownerOf(HWND window) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    return owner;
}

std::vector<DWORD> viewerProcessIds() {
    std::vector<DWORD> ids;
    UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return ids;
    PROCESSENTRY32 entry = {};
    // Process32First fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.get(), &entry); more;
         more = Process32Next(snapshot.get(), &entry)) {
        if (lstrcmpiA(entry.szExeFile, kViewerProgram) == 0) ids.push_back(entry.th32ProcessID);
    }
    return ids;
}

struct OwnedWindowSearch {
    const std::vector<DWORD>* owners;
    bool (*accept)(HWND);
    HWND found;
};

// Returning TRUE goes on to the next top-level window; FALSE ends the enumeration at the first
// match.
BOOL CALLBACK findOwnedWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<OwnedWindowSearch*>(parameter);
    const DWORD owner = ownerOf(window);
    if (std::find(search->owners->begin(), search->owners->end(), owner) == search->owners->end() ||
        !IsWindowVisible(window) || !search->accept(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

HWND findWindowOfProcesses(const std::vector<DWORD>& owners, bool (*accept)(HWND)) {
    OwnedWindowSearch search = {&owners, accept, nullptr};
    EnumWindows(findOwnedWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<std::string> tempDocuments() {
    return filesMatching(tempDirectory(), "zuv*.zuv");
}

// before holds bare names, as tempDocuments() returns them, while the result holds full paths.
std::vector<std::string> addedTempDocuments(const std::vector<std::string>& before) {
    std::vector<std::string> added;
    for (const std::string& name : tempDocuments()) {
        if (std::find(before.begin(), before.end(), name) == before.end())
            added.push_back(tempDirectory() + name);
    }
    return added;
}

std::string newTempDocument(const std::vector<std::string>& before, Findings& findings) {
    const std::vector<std::string> added = addedTempDocuments(before);
    if (added.size() != 1) {
        findings.add(std::to_string(added.size()) + " new documents in the temporary folder");
        return {};
    }
    return added.front();
}

ViewerWatch::ViewerWatch() : before_(viewerProcessIds()) {}

// Ends the started viewers still running, so none outlives the watch. TerminateProcess only begins
// the ending, hence the wait, at most kEndMs for each process.
ViewerWatch::~ViewerWatch() {
    for (DWORD id : started()) {
        UniqueKernelHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
        if (!process) continue;
        TerminateProcess(process.get(), 99);
        WaitForSingleObject(process.get(), kEndMs);
    }
}

std::vector<DWORD> ViewerWatch::started() const {
    std::vector<DWORD> ids;
    for (DWORD id : viewerProcessIds()) {
        if (std::find(before_.begin(), before_.end(), id) == before_.end()) ids.push_back(id);
    }
    return ids;
}

bool isViewerMainWindow(HWND window) {
    return GetDlgItem(window, IDC_PAGE_AREA) != nullptr;
}

bool isPrintDialog(HWND window) {
    return GetDlgItem(window, kPageRangeRadio) != nullptr;
}

bool waitForStartedViewerWindow(const ViewerWatch& watch, bool (*accept)(HWND),
                                StartedViewer& viewer, DWORD timeoutMs) {
    HWND found = nullptr;
    pumpUntil(
        [&] {
            const std::vector<DWORD> owners = watch.started();
            return !owners.empty() && (found = findWindowOfProcesses(owners, accept)) != nullptr;
        },
        timeoutMs);
    if (found == nullptr) return false;
    viewer.window = found;
    viewer.id = ownerOf(found);
    // SYNCHRONIZE is for waiting on the process and PROCESS_QUERY_INFORMATION for its exit code.
    // Holding the handle from now on keeps that code readable after the process has ended.
    viewer.process.reset(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, viewer.id));
    return static_cast<bool>(viewer.process);
}

bool waitForProcessEnd(HANDLE process, DWORD timeoutMs) {
    // A wait of 0 ms only tests whether the process has ended; the time limit is pumpUntil's.
    return pumpUntil([&] { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }, timeoutMs,
                     process);
}

void expectCleanExit(HANDLE process, Findings& findings) {
    // Starts as a nonzero value, so a failed query is reported as a finding instead of passing for
    // exit code 0.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process, &code);
    findings.expectNumber("viewer exit code", code, 0);
}

bool closeStartedViewer(const StartedViewer& viewer, Findings& findings) {
    postCommand(viewer.window, IDM_CLOSE);
    // The exit code is read only after the end, because a running process gives STILL_ACTIVE.
    if (!waitForProcessEnd(viewer.process.get(), stepTimeoutMs())) {
        findings.add("viewer did not end after Close");
        return false;
    }
    expectCleanExit(viewer.process.get(), findings);
    return true;
}

}  // namespace zuvo
