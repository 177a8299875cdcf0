// zuvoshot: opens a document in the viewer, waits until its main window has
// drawn the first page, saves what the window shows as a 24-bit bitmap file
// and closes the viewer again. For machines without a display of their own
// (run under a virtual one) and for pictures of the viewer.
//
//   zuvoshot VIEWER DOCUMENT OUTPUT.bmp [WIDTH HEIGHT]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/bitmap_file.h"
#include "tools/window_capture.h"
#include "viewer/viewer_ids.h"
#include "win32/process_windows.h"
#include "win32/unique_handle.h"

namespace zuvo {
namespace {

constexpr int kSaved = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;
constexpr DWORD kStartTimeoutMs = 120000;
constexpr DWORD kStepTimeoutMs = 20000;

int fail(const std::string& message) {
    std::fprintf(stderr, "zuvoshot: %s\n", message.c_str());
    return kFailed;
}

HWND waitForMainWindow(const PROCESS_INFORMATION& process) {
    DWORD start = GetTickCount();
    while (GetTickCount() - start < kStartTimeoutMs) {
        HWND found = findProcessWindow(process.dwProcessId, ProcessWindow::ViewerMainWindow);
        if (found != nullptr) return found;
        if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0) return nullptr;
    }
    return nullptr;
}

// Returns once the viewer has handled everything sent before, paints included.
void waitUntilDrawn(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kStepTimeoutMs, &result);
}

int shoot(const std::string& viewer, const std::string& document, const std::string& output,
          int width, int height) {
    std::string commandLine = "\"" + viewer + "\" " + document;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(viewer.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return fail("cannot start " + viewer);
    UniqueKernelHandle processHandle(process.hProcess);
    UniqueKernelHandle threadHandle(process.hThread);

    HWND window = waitForMainWindow(process);
    if (window == nullptr) {
        TerminateProcess(process.hProcess, 1);
        return fail("the viewer showed no main window for " + document +
                    " (a message instead, or it ended)");
    }
    WaitForInputIdle(process.hProcess, kStepTimeoutMs);
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOZORDER);
    waitUntilDrawn(window);

    std::unique_ptr<DibPage> shot = captureWindow(window);
    bool saved = shot && writeBitmapFile(*shot, output, 96);

    PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDM_CLOSE, 0), 0);
    if (WaitForSingleObject(process.hProcess, kStepTimeoutMs) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);

    if (!saved) return fail("cannot save the window's picture as " + output);
    std::printf("%s\n", output.c_str());
    return kSaved;
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: zuvoshot VIEWER DOCUMENT OUTPUT.bmp [WIDTH HEIGHT]\n");
        return zuvo::kBadArguments;
    }
    int width = argc == 6 ? std::atoi(argv[4]) : 1024;
    int height = argc == 6 ? std::atoi(argv[5]) : 768;
    if (width < 100 || height < 100 || width > 8000 || height > 8000) {
        std::fprintf(stderr, "zuvoshot: WIDTH and HEIGHT must be 100 to 8000 pixels\n");
        return zuvo::kBadArguments;
    }
    return zuvo::shoot(argv[1], argv[2], argv[3], width, height);
}
