// The viewers the engine starts for an application, seen from outside: the
// viewer processes that came since a point, their windows, how they end, and
// the engine's temporary documents.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/wine/e2e_case_runner.h"
#include "win32/unique_handle.h"

namespace zuvo {

constexpr char kViewerProgram[] = "zuvo.exe";
// How long a viewer or a document that must not come is watched for.
constexpr DWORD kNoViewerMs = 4000;

// The names of the engine's documents in the temporary folder.
std::vector<std::string> tempDocuments();
// The documents that came since before was listed, as full paths.
std::vector<std::string> addedTempDocuments(const std::vector<std::string>& before);
// The one document that came since before was listed; empty, with a finding,
// when there is not exactly one.
std::string newTempDocument(const std::vector<std::string>& before, Findings& findings);

// The viewer processes started since it was made; those still running when
// it goes are ended, so no case leaves a viewer behind.
class ViewerWatch {
  public:
    ViewerWatch();
    ~ViewerWatch();
    ViewerWatch(const ViewerWatch&) = delete;
    ViewerWatch& operator=(const ViewerWatch&) = delete;
    std::vector<DWORD> started() const;

  private:
    std::vector<DWORD> before_;
};

// A window of a viewer process the engine started, with its process.
struct StartedViewer {
    HWND window = nullptr;
    DWORD id = 0;
    UniqueKernelHandle process;
};

// The first visible top-level window of one of the processes that accept
// takes, or null.
HWND findWindowOfProcesses(const std::vector<DWORD>& owners, bool (*accept)(HWND));

// Waits (pumping) for a visible top-level window of one of the watch's
// viewers that accept takes; false when none came within the wait.
bool waitForStartedViewerWindow(const ViewerWatch& watch, bool (*accept)(HWND),
                                StartedViewer& viewer, DWORD timeoutMs);
// The viewer's main window (it has the page area).
bool isViewerMainWindow(HWND window);
// The print dialog (it has the page range radio button).
bool isPrintDialog(HWND window);

// Waits (pumping) for the process to end; false when it did not.
bool waitForProcessEnd(HANDLE process, DWORD timeoutMs);
// A finding unless the process that ended did so with exit code 0.
void expectCleanExit(HANDLE process, Findings& findings);
// Closes the viewer as its Close command does and waits (pumping) for its
// clean end; false, with a finding, when it did not end.
bool closeStartedViewer(const StartedViewer& viewer, Findings& findings);

}  // namespace zuvo
