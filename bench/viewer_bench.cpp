// zuvo_viewer_bench: figures of the viewer zuvo.exe run as its own process,
// the way the shell starts it; printed, not checked.
//  (a) start-up: from CreateProcess to the main window showing and to the
//      first page painted, beside two programs of ours that do next to
//      nothing (one ends at once, one shows a plain window);
//  (b) Next Page on dense invoice pages, sent as the menu command;
//  (c) the viewer's memory with its window up, on a 100-page and a
//      32,767-page document and on the big one with 10,000 bookmarks;
//  (d) the hostile pages: start-up on each of their documents, and Next Page
//      through them all;
//  (e) Find on the 10,000-page invoice document, from its first page: a text
//      on its last page only, and a text that is nowhere.
//
//   zuvo_viewer_bench ZUVO_EXE TRIVIAL_EXIT_EXE TRIVIAL_WINDOW_EXE [RUNS]
//
// The documents are written into a temporary folder that goes afterwards;
// every program started is closed (terminated only when it will not close).
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/stopwatch.h"
#include "format/byte_source.h"
#include "format/document_reader.h"
#include "format/document_writer.h"
#include "format/page_records.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/viewer_process.h"
#include "tools/sample_documents.h"
#include "viewer/viewer_ids.h"
#include "win32/process_windows.h"
#include "win32/unique_handle.h"

namespace zuvo {
namespace {

constexpr WPARAM kCloseCommand = IDM_CLOSE;
constexpr WPARAM kFirstPageCommand = IDM_FIRST_PAGE;
constexpr WPARAM kNextPageCommand = IDM_NEXT_PAGE;

constexpr int32_t kSmallPages = 100;
constexpr int32_t kBigPages = zuvo::kMaxPageCount;
constexpr int32_t kBookmarks = 10000;
constexpr int32_t kDensePages = 30;
constexpr int kDenseRounds = 2;
constexpr int kHostileRounds = 3;
constexpr int kIdleNextSteps = 20;
// Generous: 32-bit code may run on an emulated CPU.
constexpr DWORD kStartTimeoutMs = 180000;
constexpr DWORD kCommandTimeoutMs = 60000;
constexpr DWORD kCloseTimeoutMs = 30000;

struct Spread {
    size_t count = 0;
    double median = 0, low = 0, high = 0, fastest = 0, slowest = 0;  // low/high: 10th/90th
};

Spread spreadOf(std::vector<double> values) {
    Spread s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    auto at = [&](double fraction) {
        return values[static_cast<size_t>(fraction * (values.size() - 1) + 0.5)];
    };
    s.count = values.size();
    size_t middle = values.size() / 2;
    s.median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    s.low = at(0.1);
    s.high = at(0.9);
    s.fastest = values.front();
    s.slowest = values.back();
    return s;
}

// A program started by the benchmark; one still running when this goes is
// terminated, so no run leaves a process behind.
// The viewer's main window, or for another program its first visible
// top-level window; null while there is none.
HWND findWindow(DWORD processId, bool viewerMainWindow) {
    return findProcessWindow(
        processId, viewerMainWindow ? ProcessWindow::ViewerMainWindow : ProcessWindow::AnyVisible);
}

// Looks for the window from a thread of its own while the main thread waits
// in WaitForInputIdle, and notes when it first showed.
class WindowWatch {
  public:
    WindowWatch(const ViewerProcess& child, bool viewerMainWindow, const Stopwatch& clock)
        : thread_([this, &child, viewerMainWindow, &clock] {
              while (!stop_) {
                  if (HWND window = findWindow(child.id(), viewerMainWindow)) {
                      seconds_ = clock.seconds();
                      window_ = window;
                      return;
                  }
                  if (child.waitForEnd(2) || clock.seconds() * 1000 > kStartTimeoutMs) return;
              }
          }) {}
    ~WindowWatch() { finish(); }
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Waits for the search to end; the window, or null when none showed.
    HWND finish() {
        if (thread_.joinable()) thread_.join();
        return window_;
    }
    void cancel() { stop_ = true; }
    double seconds() const { return seconds_; }

  private:
    std::atomic<bool> stop_{false};
    HWND window_ = nullptr;
    double seconds_ = -1;
    std::thread thread_;  // last: starts once the members it uses exist
};

struct MemoryFigures {
    bool counters = false;  // GetProcessMemoryInfo answered
    SIZE_T workingSet = 0;
    SIZE_T pagefileUsage = 0;
    SIZE_T privateUsage = 0;
    // From the process's address space, region by region.
    SIZE_T committedPrivate = 0;
    SIZE_T committedImage = 0;
    SIZE_T committedMapped = 0;
};

MemoryFigures readMemory(HANDLE process) {
    MemoryFigures m;
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                             sizeof counters)) {
        m.counters = true;
        m.workingSet = counters.WorkingSetSize;
        m.pagefileUsage = counters.PagefileUsage;
        m.privateUsage = counters.PrivateUsage;
    }
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    auto* address = static_cast<char*>(system.lpMinimumApplicationAddress);
    auto* end = static_cast<char*>(system.lpMaximumApplicationAddress);
    MEMORY_BASIC_INFORMATION region;
    while (address < end && VirtualQueryEx(process, address, &region, sizeof region) != 0) {
        if (region.RegionSize == 0) break;
        if (region.State == MEM_COMMIT) {
            if (region.Type == MEM_PRIVATE) m.committedPrivate += region.RegionSize;
            if (region.Type == MEM_IMAGE) m.committedImage += region.RegionSize;
            if (region.Type == MEM_MAPPED) m.committedMapped += region.RegionSize;
        }
        address = static_cast<char*>(region.BaseAddress) + region.RegionSize;
    }
    return m;
}

struct StartRun {
    bool ok = false;
    double window = -1;  // seconds from CreateProcess to the window showing
    double idle = -1;    // ... to WaitForInputIdle returning
    double ended = -1;   // ... to the process ending (a program that ends at once)
    bool incompleteWindow = false;
    MemoryFigures memory;
};

// A main window without its bars, or with a page area of no size, draws no
// page: figures taken from it say nothing of the viewer.
bool isIncompleteViewerWindow(HWND window) {
    RECT area = {0, 0, 0, 0};
    HWND pageArea = GetDlgItem(window, IDC_PAGE_AREA);
    if (pageArea != nullptr) GetClientRect(pageArea, &area);
    return GetDlgItem(window, IDC_TOOLBAR) == nullptr ||
           GetDlgItem(window, IDC_STATUS_BAR) == nullptr || area.right <= area.left ||
           area.bottom <= area.top;
}

// Ends a program with a window the way its user would; terminates it only
// when it does not end. False when it had to be terminated.
bool closeProgram(ViewerProcess& child, HWND window, bool viewer) {
    if (viewer)
        PostMessageA(window, WM_COMMAND, kCloseCommand, 0);
    else
        PostMessageA(window, WM_CLOSE, 0, 0);
    if (child.waitForEnd(kCloseTimeoutMs)) return true;
    child.terminate();
    return false;
}

StartRun startOnce(const std::string& program, const std::string& arguments, bool viewer,
                   bool hasWindow) {
    StartRun run;
    ViewerProcess child;
    Stopwatch clock;
    if (!child.start(program, arguments, std::string())) {
        std::printf("    cannot start %s (error %lu)\n", program.c_str(), GetLastError());
        return run;
    }
    if (!hasWindow) {
        if (!child.waitForEnd(kStartTimeoutMs)) return run;
        run.ended = clock.seconds();
        run.ok = true;
        return run;
    }
    WindowWatch watch(child, viewer, clock);
    DWORD idle = WaitForInputIdle(child.handle(), kStartTimeoutMs);
    run.idle = clock.seconds();
    if (idle != 0) watch.cancel();
    HWND window = watch.finish();
    run.window = watch.seconds();
    if (idle != 0 || window == nullptr) {
        std::printf("    %s: %s\n", program.c_str(),
                    idle != 0 ? "WaitForInputIdle failed or timed out" : "no window showed");
        return run;
    }
    if (viewer) {
        run.memory = readMemory(child.handle());
        run.incompleteWindow = isIncompleteViewerWindow(window);
    }
    if (!closeProgram(child, window, viewer))
        std::printf("    had to terminate %s\n", program.c_str());
    run.ok = true;
    return run;
}

struct StartFigures {
    std::vector<double> window, idle, ended, painted;
    std::vector<MemoryFigures> memory;
    int idleBeforeWindow = 0;
    int incompleteWindows = 0;
    int failed = 0;
};

// One program started again and again, with what the starts measured.
struct StartSubject {
    const char* name;
    std::string program;
    std::string arguments;
    bool viewer;
    bool hasWindow;
    StartFigures figures;
};

void addRun(StartSubject& subject) {
    StartFigures& f = subject.figures;
    StartRun run = startOnce(subject.program, subject.arguments, subject.viewer, subject.hasWindow);
    if (!run.ok) {
        ++f.failed;
        return;
    }
    if (!subject.hasWindow) {
        f.ended.push_back(run.ended);
        return;
    }
    f.window.push_back(run.window);
    f.idle.push_back(run.idle);
    // Painted once both hold: the window is up and its loop went idle.
    f.painted.push_back(std::max(run.window, run.idle));
    if (run.idle < run.window) ++f.idleBeforeWindow;
    if (run.incompleteWindow) ++f.incompleteWindows;
    if (subject.viewer) f.memory.push_back(run.memory);
}

// The subjects take turns, so that a change in the machine's load while the
// benchmark runs falls on all of them alike.
void startRuns(std::vector<StartSubject>& subjects, int runs) {
    for (StartSubject& subject : subjects)  // files and caches warmed up
        startOnce(subject.program, subject.arguments, subject.viewer, subject.hasWindow);
    for (int i = 0; i < runs; ++i) {
        for (StartSubject& subject : subjects) addRun(subject);
    }
}

void printSeconds(const char* what, const std::vector<double>& seconds) {
    Spread s = spreadOf(seconds);
    if (s.count == 0) {
        std::printf("    %-34s no successful run\n", what);
        return;
    }
    std::printf("    %-34s median %8.1f ms   (%zu runs %.1f..%.1f ms)\n", what, s.median * 1e3,
                s.count, s.fastest * 1e3, s.slowest * 1e3);
}

void printStart(const char* what, const StartFigures& f) {
    std::printf("  %s\n", what);
    if (!f.ended.empty()) printSeconds("start to process end", f.ended);
    if (!f.window.empty()) {
        printSeconds("start to window shown", f.window);
        printSeconds("start to first wait for input", f.idle);
        if (!f.memory.empty()) printSeconds("start to first page painted", f.painted);
    }
    if (f.idleBeforeWindow > 0)
        std::printf("    note: in %d runs the program waited for input before its window showed\n",
                    f.idleBeforeWindow);
    if (f.incompleteWindows > 0)
        std::printf(
            "    note: in %d runs the window had no toolbar or status bar, or an empty page"
            " area\n",
            f.incompleteWindows);
    if (f.failed > 0) std::printf("    %d runs failed\n", f.failed);
}

double medianOf(const std::vector<MemoryFigures>& runs, SIZE_T MemoryFigures::*field) {
    std::vector<double> values;
    for (const MemoryFigures& m : runs) values.push_back(static_cast<double>(m.*field));
    return spreadOf(values).median;
}

void printMemory(const StartFigures& small, const StartFigures& big, const StartFigures& indexed) {
    std::printf(
        "\n(c) memory of the viewer process with its window up (median of the runs above,"
        " KiB = 1024 bytes)\n");
    struct Row {
        const char* name;
        SIZE_T MemoryFigures::*field;
    };
    const Row rows[] = {
        {"WorkingSetSize", &MemoryFigures::workingSet},
        {"PagefileUsage", &MemoryFigures::pagefileUsage},
        {"PrivateUsage", &MemoryFigures::privateUsage},
        {"committed private (VirtualQueryEx)", &MemoryFigures::committedPrivate},
        {"committed image (VirtualQueryEx)", &MemoryFigures::committedImage},
        {"committed mapped (VirtualQueryEx)", &MemoryFigures::committedMapped},
    };
    std::printf("    %-36s %12s %12s %12s %12s %12s\n", "", "100 pages", "32,767", "difference",
                "+10,000 bkm", "difference");
    for (const Row& row : rows) {
        if (small.memory.empty() || big.memory.empty()) break;
        double a = medianOf(small.memory, row.field) / 1024;
        double b = medianOf(big.memory, row.field) / 1024;
        double c = indexed.memory.empty() ? 0 : medianOf(indexed.memory, row.field) / 1024;
        std::printf("    %-36s %12.0f %12.0f %+12.0f %12.0f %+12.0f\n", row.name, a, b, b - a, c,
                    c - b);
    }
    if (!small.memory.empty() && !small.memory.front().counters)
        std::printf("    (GetProcessMemoryInfo gave nothing for another process)\n");
    if (!small.memory.empty() && small.memory.front().counters &&
        medianOf(small.memory, &MemoryFigures::privateUsage) == 0)
        std::printf("    (PrivateUsage: Wine reports 0 for another process)\n");
    std::printf(
        "    WorkingSetSize and PagefileUsage are what Wine reads from the Linux process's"
        " /proc status\n    (with an emulated CPU, the emulator's own memory too);"
        " VirtualQueryEx sums the committed\n    regions of the Windows address space.\n");
    size_t capacity = 1;
    while (capacity < static_cast<size_t>(kBookmarks)) capacity *= 2;
    std::printf(
        "    expected from the documents: the page table, 4 bytes a page, %d more pages = %.0f KiB,"
        "\n    read through a byte buffer of the same size that is freed again (the heap may keep"
        " it);\n    the bookmark table, %d x %zu bytes = %.0f KiB (%.0f KiB of capacity when it"
        " grows by\n    doubling; the titles, \"Section 1\" to \"Section %d\", fit in the"
        " strings' own room),\n    and the index box's own copy of the %d titles.\n",
        kBigPages - kSmallPages, 4.0 * (kBigPages - kSmallPages) / 1024, kBookmarks,
        sizeof(Bookmark), static_cast<double>(kBookmarks) * sizeof(Bookmark) / 1024,
        static_cast<double>(capacity) * sizeof(Bookmark) / 1024, kBookmarks, kBookmarks);
}

// The pages of several documents, each page with its own setup, copied into
// one document `copies` times over.
std::vector<uint8_t> documentOfPages(const char* title, const std::vector<SampleFile>& documents,
                                     int32_t copies) {
    DocumentWriter doc;
    doc.header().setTitle(title);
    for (int32_t copy = 0; copy < copies; ++copy) {
        for (const SampleFile& document : documents) {
            MemorySource source(document.bytes);
            DocumentReader reader(source, 0);
            reader.readHeader();
            reader.fetchPageTable();
            for (int32_t page = 1; page <= reader.pageCount(); ++page) {
                PageRecordReader records(reader.fetchPage(page));
                std::vector<PageRecord> body;
                PageRecord record;
                while (records.next(record) == PageRecordReader::Step::Record)
                    body.push_back(record);
                const StoredPageSetup& setup = records.setup();
                doc.newPage(setup.paperSize, setup.orientation, setup.source);
                for (const PageRecord& r : body) doc.add(r);
            }
        }
    }
    return doc.finish();
}

std::string textOf(HWND window) {
    char text[256] = {};
    DWORD_PTR copied = 0;
    if (window == nullptr ||
        !SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                             SMTO_NORMAL, kCommandTimeoutMs, &copied)) {
        return "?";
    }
    return text;
}

// Seconds SendMessage of one command takes; negative when it did not return.
double sendCommand(HWND window, WPARAM command) {
    Stopwatch clock;
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, WM_COMMAND, command, 0, SMTO_NORMAL, kCommandTimeoutMs,
                             &result)) {
        return -1;
    }
    return clock.seconds();
}

void printMilliseconds(const char* what, const std::vector<double>& seconds) {
    Spread s = spreadOf(seconds);
    std::printf(
        "    %-30s median %7.1f ms, 10%%..90%% %.1f..%.1f ms, all %.1f..%.1f ms"
        " (%zu steps)\n",
        what, s.median * 1e3, s.low * 1e3, s.high * 1e3, s.fastest * 1e3, s.slowest * 1e3, s.count);
}

// Starts the viewer on a document and waits until its main window waits for
// input; null (and a line saying why) when it does not come up.
HWND startViewerOn(ViewerProcess& child, const std::string& viewer, const std::string& path) {
    if (!child.start(viewer, path, std::string())) {
        std::printf("    cannot start the viewer\n");
        return nullptr;
    }
    Stopwatch clock;
    HWND window = nullptr;
    while (window == nullptr && !child.waitForEnd(5) && clock.seconds() * 1000 < kStartTimeoutMs)
        window = findWindow(child.id(), true);
    if (window == nullptr || WaitForInputIdle(child.handle(), kStartTimeoutMs) != 0) {
        std::printf("    the viewer's window did not come up\n");
        return nullptr;
    }
    return window;
}

// Next Page through every page of a document, `rounds` times (First Page in
// between), in a maximised viewer window; `what` names the pages.
void benchNextPage(const std::string& viewer, const TempFolder& folder, const std::string& name,
                   const std::vector<uint8_t>& bytes, int32_t pages, int rounds, const char* what) {
    const std::string path = folder.file(name);
    std::printf(
        "    Next Page (WM_COMMAND %u sent to the main window; SendMessage returns once the"
        " page\n    is drawn into the page bitmap and shown) on %d %s (%zu bytes):\n",
        static_cast<unsigned>(kNextPageCommand), pages, what, bytes.size());
    if (!folder.write(name, bytes)) {
        std::printf("    cannot write %s\n", path.c_str());
        return;
    }
    ViewerProcess child;
    HWND window = startViewerOn(child, viewer, path);
    if (window == nullptr) return;
    // Without a window manager the window may keep its template size.
    ShowWindow(window, SW_MAXIMIZE);
    RECT area = {0, 0, 0, 0};
    GetClientRect(GetDlgItem(window, IDC_PAGE_AREA), &area);
    HWND zoomBox = GetDlgItem(GetDlgItem(window, IDC_TOOLBAR), IDC_ZOOM_BOX);
    std::printf("    window maximised: page area %ld x %ld pixels, zoom box \"%s\"\n",
                area.right - area.left, area.bottom - area.top, textOf(zoomBox).c_str());
    if (isIncompleteViewerWindow(window)) {
        std::printf(
            "    the window has no toolbar or status bar, or an empty page area: it draws"
            " no page, so Next Page is not timed\n");
        if (!closeProgram(child, window, true)) std::printf("    had to terminate the viewer\n");
        return;
    }

    std::vector<double> steps;
    bool failed = false;
    for (int round = 0; round < rounds && !failed; ++round) {
        if (round > 0 && sendCommand(window, kFirstPageCommand) < 0) failed = true;
        for (int32_t page = 2; page <= pages && !failed; ++page) {
            double seconds = sendCommand(window, kNextPageCommand);
            if (seconds < 0)
                failed = true;
            else
                steps.push_back(seconds);
        }
    }
    std::string status = textOf(GetDlgItem(window, IDC_STATUS_BAR));
    // On the last page Next only updates the buttons: the cost of the message
    // round trip itself.
    std::vector<double> idleSteps;
    for (int i = 0; i < kIdleNextSteps && !failed; ++i) {
        double seconds = sendCommand(window, kNextPageCommand);
        if (seconds < 0)
            failed = true;
        else
            idleSteps.push_back(seconds);
    }
    if (failed) std::printf("    a command did not return within %lu ms\n", kCommandTimeoutMs);
    printMilliseconds("next page", steps);
    printMilliseconds("next on the last page (no draw)", idleSteps);
    std::printf("    status bar after the steps: \"%s\"\n", status.c_str());
    if (!closeProgram(child, window, true)) std::printf("    had to terminate the viewer\n");
}

// Pages that ask too much of the renderer (pens a million pixels wide,
// shapes at 1e30, 20,000 thick rectangles, fonts beyond any page, bitmaps that
// claim more than they hold): each document's start-up to its first page,
// and Next Page through all of them in one document.
void benchHostilePages(const std::string& viewer, const TempFolder& folder, int runs) {
    const std::vector<SampleFile> documents = hostileDocuments();
    std::printf("\n(d) hostile pages, each document's start-up (%d runs, taking turns):\n", runs);
    std::vector<StartSubject> subjects;
    for (const SampleFile& document : documents) {
        if (!folder.write(document.name, document.bytes)) {
            std::printf("    cannot write %s\n", document.name.c_str());
            return;
        }
        subjects.push_back(
            {document.name.c_str(), viewer, folder.file(document.name), true, true, {}});
    }
    startRuns(subjects, runs);
    for (const StartSubject& subject : subjects) printStart(subject.name, subject.figures);

    const std::vector<uint8_t> all = documentOfPages("Hostile pages", documents, 1);
    MemorySource source(all);
    DocumentReader reader(source, 0);
    reader.readHeader();
    reader.fetchPageTable();
    benchNextPage(viewer, folder, "hostile.zuv", all, reader.pageCount(), kHostileRounds,
                  "hostile pages");
}

std::string fullPath(const std::string& path) {
    char full[MAX_PATH] = {};
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return length > 0 && length < sizeof full ? std::string(full) : path;
}

HWND findDialogOf(DWORD processId) {
    return findProcessWindow(processId,
                             [](HWND w) { return GetDlgItem(w, IDC_FIND_TEXT) != nullptr; });
}

// Find Next pressed in the find dialog: SendMessage returns once the search
// is over and the page with the match is drawn (or "Text not found" shown).
void benchFind(const std::string& viewer, const TempFolder& folder, int runs) {
    constexpr int32_t kInvoicePages = 10000;
    std::printf(
        "\n(e) Find on a %d-page invoice document, from page 1 (Find Next in the find "
        "dialog,\n    case ignored; SendMessage returns once the page with the match is "
        "shown):\n",
        kInvoicePages);
    if (!folder.write("invoices.zuv", invoiceDocument(kInvoicePages))) {
        std::printf("    cannot write the document\n");
        return;
    }
    ViewerProcess child;
    HWND window = startViewerOn(child, viewer, folder.file("invoices.zuv"));
    if (window == nullptr) return;
    Stopwatch clock;
    // The dialog is modal: the command is posted, and the dialog waited for.
    PostMessageA(window, WM_COMMAND, IDM_FIND, 0);
    HWND dialog = nullptr;
    for (clock = Stopwatch(); dialog == nullptr && clock.seconds() * 1000 < kStartTimeoutMs;
         Sleep(5))
        dialog = findDialogOf(child.id());
    if (dialog == nullptr) {
        std::printf("    no find dialog\n");
        child.terminate();
        return;
    }
    const struct {
        const char* what;
        const wchar_t* text;
    } searches[] = {
        {"a text on the last page only", L"total due (usd)"},
        {"a text that is nowhere", L"Fabrikam"},
    };
    for (const auto& search : searches) {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(GetDlgItem(dialog, IDC_FIND_TEXT), WM_SETTEXT, 0,
                            reinterpret_cast<LPARAM>(search.text), SMTO_NORMAL, kCommandTimeoutMs,
                            &result);
        std::vector<double> seconds;
        for (int i = 0; i < runs; ++i) {
            if (sendCommand(window, kFirstPageCommand) < 0) break;
            double taken = sendCommand(dialog, MAKEWPARAM(IDC_FIND_NEXT, BN_CLICKED));
            if (taken < 0) break;
            seconds.push_back(taken);
        }
        printMilliseconds(search.what, seconds);
        std::printf("    status bar after it: \"%s\"\n",
                    textOf(GetDlgItem(window, IDC_STATUS_BAR)).c_str());
    }
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    for (clock = Stopwatch(); IsWindow(dialog) && clock.seconds() < 10; Sleep(5)) {
    }
    if (!closeProgram(child, window, true)) std::printf("    had to terminate the viewer\n");
}

int run(const std::string& viewer, const std::string& trivialExit, const std::string& trivialWindow,
        int runs) {
    TempFolder folder;
    if (!folder.created()) {
        std::fprintf(stderr, "zuvo_viewer_bench: no temporary folder\n");
        return 1;
    }
    const std::string small = folder.file("small.zuv");
    const std::string big = folder.file("big.zuv");
    const std::string indexed = folder.file("indexed.zuv");
    if (!folder.write("small.zuv", indexedDocument(kSmallPages, 0)) ||
        !folder.write("big.zuv", indexedDocument(kBigPages, 0)) ||
        !folder.write("indexed.zuv", indexedDocument(kBigPages, kBookmarks))) {
        std::fprintf(stderr, "zuvo_viewer_bench: cannot write the documents\n");
        return 1;
    }

    std::printf("zuvo_viewer_bench: %d timed runs of each, taking turns, after one untimed run\n",
                runs);
    std::printf(
        "(a) start-up, from CreateProcess. \"window shown\": a visible top-level window of the\n"
        "    process (the viewer's: dialog class with the page area, control %d), polled every\n"
        "    few ms from another thread. \"first wait for input\": WaitForInputIdle returned.\n"
        "    The viewer draws the first page while it shows its window, and its dialog loop\n"
        "    first waits for input once no paint message is left (Wine signals WaitForInputIdle\n"
        "    when a thread of the process first waits on its own message queue other than for\n"
        "    the reply to a sent message), so \"first page painted\" is the later of the two.\n",
        IDC_PAGE_AREA);
    // The viewer's three documents are the columns of the memory table.
    enum { kSmallDocument = 2, kBigDocument, kIndexedDocument };
    std::vector<StartSubject> subjects = {
        {"trivial program that ends at once", trivialExit, "", false, false, {}},
        {"trivial program that shows a plain window", trivialWindow, "", false, true, {}},
        {"zuvo.exe, 100-page document", viewer, small, true, true, {}},
        {"zuvo.exe, 32,767-page document", viewer, big, true, true, {}},
        {"zuvo.exe, 32,767-page document with 10,000 bookmarks", viewer, indexed, true, true, {}},
    };
    startRuns(subjects, runs);
    for (const StartSubject& subject : subjects) printStart(subject.name, subject.figures);

    std::printf("\n(b) Next Page on dense pages:\n");
    const std::vector<SampleFile> dense = {{"dense.zuv", denseInvoiceDocument()}};
    benchNextPage(viewer, folder, "dense.zuv",
                  documentOfPages("Dense invoices", dense, kDensePages), kDensePages, kDenseRounds,
                  "dense invoice pages");

    printMemory(subjects[kSmallDocument].figures, subjects[kBigDocument].figures,
                subjects[kIndexedDocument].figures);
    benchHostilePages(viewer, folder, runs);
    benchFind(viewer, folder, runs);
    return 0;
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr,
                     "usage: zuvo_viewer_bench ZUVO_EXE TRIVIAL_EXIT_EXE TRIVIAL_WINDOW_EXE"
                     " [RUNS]\n");
        return 2;
    }
    int runs = argc == 5 ? std::atoi(argv[4]) : 5;
    if (runs < 1) runs = 5;
    return zuvo::run(zuvo::fullPath(argv[1]), zuvo::fullPath(argv[2]), zuvo::fullPath(argv[3]),
                     runs);
}
