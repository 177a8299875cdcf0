/*
 * Finds, reads and commands windows of another process from the test's thread. pumpUntil is the
 * centre: the waits for dialogs, for vanishing windows and for page colours each hand it a
 * condition, which it polls between runs of the message queue. Colours are sampled from the screen
 * and not from the window, so they are right only while the page area is uncovered, which
 * placeMainWindow arranges.
 */
#include "tests/wine/viewer_controls.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "viewer/viewer_ids.h"
#include "win32/process_windows.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

// The longest sleep between two checks. A change in another process need not wake this thread, so
// conditions have to be polled.
constexpr DWORD kPollMs = 50;
constexpr DWORD kAnswerMs = 30000;

// A visible dialog of the process that accept takes, or null.
HWND findDialogOf(DWORD processId, const std::function<bool(HWND)>& accept) {
    return findProcessWindow(processId, [&](HWND window) {
        return isWindowOfKind(window, ProcessWindow::Dialog) && accept(window);
    });
}

// The main window counts as a dialog too, so this child is what tells it from message boxes and
// entry dialogs.
bool hasPageArea(HWND window) {
    return GetDlgItem(window, IDC_PAGE_AREA) != nullptr;
}

void runPendingMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Red, green and blue of one 32-bit DIB pixel.
struct Rgb {
    int r, g, b;
};
Rgb pixelAt(const uint32_t* pixels, int index) {
    // A BI_RGB pixel read as an integer is 0x00RRGGBB: 0x00FF8000 gives r 255, g 128, b 0.
    uint32_t p = pixels[index];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
}

}  // namespace

bool pumpUntil(const std::function<bool()>& done, DWORD timeoutMs, HANDLE process) {
    DWORD started = GetTickCount();
    for (;;) {
        runPendingMessages();
        // Tested before the clock is looked at, so a timeout of 0 still makes one check.
        if (done()) return true;
        // Unsigned subtraction survives the wrap of the tick count: from 0xFFFFFFF0 to 0x10 is 32
        // ms.
        DWORD waited = GetTickCount() - started;
        if (waited >= timeoutMs) return false;
        // The last slice is cut to the time left: with a timeout of 120 and 100 waited, it is 20
        // and not 50.
        DWORD slice = std::min<DWORD>(kPollMs, timeoutMs - waited);
        DWORD count = process != nullptr ? 1 : 0;
        DWORD result = MsgWaitForMultipleObjects(count, &process, FALSE, slice, QS_ALLINPUT);
        // With no handle to wait for, WAIT_OBJECT_0 means that input came, hence the null test.
        // When the process has ended, pending messages run and done() is asked once more, so a
        // result reached just before the end still counts.
        if (process != nullptr && result == WAIT_OBJECT_0) {
            runPendingMessages();
            return done();
        }
    }
}

void pumpFor(DWORD ms) {
    pumpUntil([] { return false; }, ms);
}

std::string statusText(HWND mainWindow) {
    HWND bar = GetDlgItem(mainWindow, IDC_STATUS_BAR);
    if (bar == nullptr) return "<no status bar>";
    wchar_t text[1024] = {};
    DWORD_PTR length = 0;
    // The timeout keeps a viewer that hangs from blocking the test; the caller gets a marker text
    // instead. The 1024 includes the closing null.
    if (!SendMessageTimeoutW(bar, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                             kAnswerMs, &length)) {
        return "<status bar did not answer>";
    }
    return utf8FromWide(text);
}

HWND progressBar(HWND mainWindow) {
    HWND bar = GetDlgItem(mainWindow, IDC_STATUS_BAR);
    return bar != nullptr ? FindWindowExA(bar, nullptr, "msctls_progress32", nullptr) : nullptr;
}

HWND toolbarControl(HWND mainWindow, int id) {
    HWND toolbar = GetDlgItem(mainWindow, IDC_TOOLBAR);
    return toolbar != nullptr ? GetDlgItem(toolbar, id) : nullptr;
}

bool answers(HWND window, DWORD timeoutMs) {
    DWORD_PTR result = 0;
    // WM_NULL asks nothing of the window, so a reply shows only that its thread is handling
    // messages.
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, timeoutMs,
                               &result) != 0;
}

HWND findProcessDialog(DWORD processId) {
    return findDialogOf(processId, [](HWND w) { return !hasPageArea(w); });
}

HWND findMainWindow(DWORD processId) {
    return findDialogOf(processId, hasPageArea);
}

bool isEntryDialog(HWND dialog) {
    return GetDlgItem(dialog, IDC_DIALOG_ENTRY) != nullptr &&
           GetDlgItem(dialog, IDC_DIALOG_PROMPT) != nullptr && !hasPageArea(dialog);
}

HWND waitForProcessDialog(DWORD processId, HANDLE process, DWORD timeoutMs) {
    return waitForProcessDialog(processId, process, timeoutMs,
                                [](HWND w) { return !hasPageArea(w); });
}

HWND waitForProcessDialog(DWORD processId, HANDLE process, DWORD timeoutMs,
                          const std::function<bool(HWND)>& accept) {
    HWND found = nullptr;
    // The condition stores what it finds, so found holds the outcome of the last check, null after
    // a timeout.
    pumpUntil([&] { return (found = findDialogOf(processId, accept)) != nullptr; }, timeoutMs,
              process);
    return found;
}

bool waitForWindowGone(HWND window, DWORD timeoutMs) {
    // A window that is only hidden counts as gone too.
    return pumpUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, timeoutMs);
}

void postCommand(HWND mainWindow, int command) {
    PostMessageA(mainWindow, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

PageColours pageAreaColours(HWND mainWindow) {
    PageColours colours;
    HWND area = GetDlgItem(mainWindow, IDC_PAGE_AREA);
    RECT r;
    if (area == nullptr || !GetWindowRect(area, &r)) return colours;
    // The frame's own edge is left out.
    InflateRect(&r, -4, -4);
    int width = r.right - r.left;
    int height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return colours;

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes row 0 the top one. Rows of 32-bit pixels need no padding, so width *
    // height pixels lie in one run.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool copied = false;
    if (memory != nullptr && bitmap != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        copied = BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY) != FALSE;
        // GDI may batch its calls; the copy has to be finished before the bits are read directly.
        GdiFlush();
        if (copied) {
            const auto* pixels = static_cast<const uint32_t*>(bits);
            int total = width * height;
            int dark = 0, red = 0, blue = 0;
            for (int i = 0; i < total; ++i) {
                Rgb p = pixelAt(pixels, i);
                // The three kinds exclude each other: (30, 30, 30) sums to 90 and is dark, while
                // (200, 40, 40) sums to 280 and is red only.
                if (p.r + p.g + p.b < 120) ++dark;
                if (p.r > 160 && p.g < 90 && p.b < 90) ++red;
                if (p.b > 160 && p.r < 90 && p.g < 90) ++blue;
            }
            colours.dark = static_cast<double>(dark) / total;
            colours.red = static_cast<double>(red) / total;
            colours.blue = static_cast<double>(blue) / total;
            colours.read = true;
        }
        // A bitmap cannot be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(memory, old);
    }
    if (bitmap != nullptr) DeleteObject(bitmap);
    if (memory != nullptr) DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return colours;
}

bool mostlyDark(const PageColours& colours) {
    return colours.dark > 0.3;
}

bool hardlyDark(const PageColours& colours) {
    return colours.dark < 0.05;
}

bool mostlyRed(const PageColours& colours) {
    return colours.red > 0.3;
}

bool mostlyBlue(const PageColours& colours) {
    return colours.blue > 0.3;
}

std::string describe(const PageColours& colours) {
    char text[96];
    std::snprintf(text, sizeof text, "%.0f%% dark, %.0f%% red, %.0f%% blue", colours.dark * 100,
                  colours.red * 100, colours.blue * 100);
    return text;
}

bool waitForPageColours(HWND mainWindow, const std::function<bool(const PageColours&)>& test,
                        DWORD timeoutMs, PageColours* last) {
    PageColours seen;
    // A repaint copies the page picture the viewer holds now; it reads nothing
    // from the document.
    RedrawWindow(mainWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    bool passed = pumpUntil(
        [&] {
            seen = pageAreaColours(mainWindow);
            // Without the read flag, an area that could not be read would pass hardlyDark, since
            // its shares are all 0.
            return seen.read && test(seen);
        },
        timeoutMs);
    // Handed over on failure as well, so that a finding can describe the last colours seen.
    if (last != nullptr) *last = seen;
    return passed;
}

void placeMainWindow(HWND mainWindow) {
    ShowWindow(mainWindow, SW_RESTORE);
    SetWindowPos(mainWindow, HWND_TOP, 0, 0, 900, 700, SWP_SHOWWINDOW);
    // The answer itself is not used; the call gives the viewer's thread up to 30 seconds to get
    // back to its messages after the move.
    answers(mainWindow, kAnswerMs);
}

}  // namespace zuvo
