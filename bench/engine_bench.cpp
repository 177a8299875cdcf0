// zuvo_engine_bench: figures of the document engine (zuvo32.dll or zuvo64.dll) called in
// process through its import library, the way an application calls it;
// printed, not checked.
//
//   zuvo_engine_bench write WORK_DIR [RUNS] [PAGES]
//       The first zvStartDoc of the process, and of a fresh copy of the DLL;
//       then RUNS times an invoice-like document of PAGES pages (10,000)
//       written through the calls and closed with zvEndDoc 2 (no viewer),
//       each beside a plain WriteFile of a file of the same size in chunks
//       of one page's size. Leaves WORK_DIR/write.txt: "PAGES BYTES RUNS
//       PAGES_PER_S ENGINE_MB_PER_S PLAIN_MB_PER_S FIRST_START_MS
//       FRESH_LOAD_MS", the rates medians, a time -1 when it was not had.
//   zuvo_engine_bench print ZUVO_EXE WORK_DIR PAGES TIMEOUT_SECONDS
//       Writes the first PAGES pages of the same document and has the viewer
//       print them with "/PA". Leaves WORK_DIR/job.txt (the document's title,
//       the print job's name, written before the viewer starts) and
//       WORK_DIR/print.txt: "PAGES BYTES VIEWER_SECONDS EXIT_CODE
//       END_UNIX_SECONDS", the last when the viewer ended, on the host's clock.
//       Exit status 3: Wine has no default printer, nothing was printed.
//
// Every file goes into WORK_DIR and all but the printed document and the two
// text files are deleted again; the caller removes the folder.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/stopwatch.h"
#include "engine/include/zuvo32.h"
#include "format/document_header.h"
#include "tests/wine/viewer_process.h"
#include "win32/process_windows.h"
#include "win32/unique_handle.h"

namespace zuvo {
namespace {

// The application's own numbers for the calls.
constexpr ZvInt kPaperLetter = 1;
constexpr ZvInt kPortrait = 0;
constexpr ZvInt kBinAuto = 7;
constexpr ZvInt kSamePaper = 0;  // zvNewPage: the document's paper and bin
constexpr ZvInt kNormal = 0;
constexpr ZvInt kBold = 1;
constexpr ZvInt kLeft = 0;
constexpr ZvInt kCentre = 1;
constexpr ZvInt kRight = 2;
constexpr ZvInt kDecimal = 3;
constexpr ZvColour kBlack = 0x000000;
constexpr ZvColour kBlue = 0xFF0000;
constexpr ZvColour kLightGrey = 0xE0E0E0;
constexpr float kNoBorder = -1;

constexpr int kDefaultRuns = 5;
constexpr int kDefaultPages = 10000;
constexpr int kItemsPerPage = 7;
constexpr int kPagesPerBookmark = 50;
// Prime, so that the item lines of a page do not come back at a short period.
constexpr int kItemTableSize = 211;
constexpr double kBytesPerMB = 1e6;
constexpr DWORD kViewerPollMs = 250;
// The exit status of "print" when Wine knows no default printer.
constexpr int kNoPrinter = 3;

struct ItemLine {
    std::string quantity, description, price, amount;
    int64_t amountCents = 0;
};

std::string money(int64_t cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(cents % 100));
    return text;
}

// Made once, so that the timed part formats next to nothing itself.
std::vector<ItemLine> itemTable() {
    static const char* const kinds[] = {"Hex bolt M8 x 40",      "Washer, zinc plated",
                                        "Cable gland PG11",      "Hinge, stainless 60 mm",
                                        "Bearing 6204-2RS",      "Shaft collar 20 mm",
                                        "Terminal block 12-way", "Gasket sheet 500 x 500"};
    std::vector<ItemLine> table;
    for (int i = 0; i < kItemTableSize; ++i) {
        ItemLine line;
        const int quantity = 1 + (i * 7) % 23;
        const int64_t priceCents = 150 + (static_cast<int64_t>(i) * 7919) % 99850;
        line.quantity = std::to_string(quantity);
        line.description = "Part #" + std::to_string(1000 + i) + "  " + kinds[i % 8];
        line.price = money(priceCents);
        line.amountCents = priceCents * quantity;
        line.amount = money(line.amountCents);
        table.push_back(line);
    }
    return table;
}

// What the calls of one document came to, and the calls the engine refused.
struct CallCounts {
    long fonts = 0, texts = 0, rects = 0, lines = 0, pageNumbers = 0, bookmarks = 0;
    long refused = 0;
    ZvInt firstRefusal = ZV_OK;
};

// One invoice document through the engine's calls; every refused call is
// counted, so a fault of the engine shows in the figures' line.
class InvoiceWriter {
  public:
    // wide: every text goes through the UTF-16 calls (zvFontW, zvTextW,
    // zvBookmarkW), turned into UTF-16 as an application holding it would.
    InvoiceWriter(ZvInt handle, const std::vector<ItemLine>& items, bool wide)
        : handle_(handle), items_(items), wide_(wide) {}

    void page(int number) {
        if (number > 1) check(zvNewPage(handle_, kSamePaper, kPortrait, kSamePaper));
        if ((number - 1) % kPagesPerBookmark == 0) {
            char title[48];
            std::snprintf(title, sizeof title, "Invoices from page %d", number);
            check(wide_ ? zvBookmarkW(handle_, utf16(title)) : zvBookmark(handle_, title));
            ++counts_.bookmarks;
        }
        header(number);
        itemLines(number);
        footer();
    }

    const CallCounts& counts() const { return counts_; }

  private:
    void check(ZvInt result) {
        if (result == ZV_OK) return;
        if (counts_.refused++ == 0) counts_.firstRefusal = result;
    }
    // The ASCII text as UTF-16, in a buffer kept for the next call.
    const wchar_t* utf16(const char* text) {
        wideText_.assign(text, text + std::strlen(text));
        return wideText_.c_str();
    }
    void font(ZvInt style, float points, ZvColour colour) {
        check(wide_ ? zvFontW(handle_, style, points, colour, L"Arial")
                    : zvFont(handle_, style, points, colour, "Arial"));
        ++counts_.fonts;
    }
    void text(float x, float y, ZvInt alignment, const char* text) {
        check(wide_ ? zvTextW(handle_, x, y, alignment, utf16(text))
                    : zvText(handle_, x, y, alignment, text));
        ++counts_.texts;
    }
    void rect(float x, float y, float x2, float y2, float width, ZvColour fill, ZvColour border) {
        check(zvRect(handle_, x, y, x2, y2, width, fill, border));
        ++counts_.rects;
    }
    void line(float x, float y, float x2, float y2) {
        check(zvLine(handle_, x, y, x2, y2, 0.5f, kBlack));
        ++counts_.lines;
    }

    void header(int number) {
        rect(0.4f, 0.4f, 8.1f, 1.15f, kNoBorder, kLightGrey, kLightGrey);
        font(kBold, 16, kBlue);
        text(8.0f, 0.5f, kRight, "INVOICE");
        font(kNormal, 9, kBlack);
        text(0.5f, 0.5f, kLeft, "zuvo Supplies Ltd.");
        text(0.5f, 0.67f, kLeft, "1 Sample Street");
        text(0.5f, 0.84f, kLeft, "Anytown, ST 00000");
        char invoice[32];
        std::snprintf(invoice, sizeof invoice, "Invoice 2026-%05d", number);
        text(8.0f, 0.84f, kRight, invoice);

        rect(0.4f, 1.4f, 3.6f, 2.3f, 0.5f, kLightGrey, kBlack);
        text(0.5f, 1.5f, kLeft, "Bill to:");
        text(0.75f, 1.7f, kLeft, "Sam Sample");
        text(0.75f, 1.87f, kLeft, "42 Example Road, Anytown");

        rect(0.4f, 2.6f, 8.1f, 2.85f, 0.5f, kLightGrey, kBlack);
        font(kBold, 9, kBlack);
        text(0.9f, 2.66f, kRight, "Qty");
        text(1.0f, 2.66f, kLeft, "Description");
        text(6.0f, 2.66f, kCentre, "Unit price");
        text(7.5f, 2.66f, kCentre, "Amount");
    }

    void itemLines(int number) {
        font(kNormal, 9, kBlack);
        int64_t pageCents = 0;
        float y = 3.0f;
        for (int row = 0; row < kItemsPerPage; ++row, y += 0.2f) {
            const ItemLine& item = items_[(number * kItemsPerPage + row) % items_.size()];
            text(0.9f, y, kRight, item.quantity.c_str());
            text(1.0f, y, kLeft, item.description.c_str());
            text(6.0f, y, kDecimal, item.price.c_str());
            text(7.5f, y, kDecimal, item.amount.c_str());
            pageCents += item.amountCents;
        }
        line(0.4f, y, 8.1f, y);
        text(6.6f, y + 0.1f, kRight, "Page total");
        text(7.5f, y + 0.1f, kDecimal, money(pageCents).c_str());
    }

    void footer() {
        line(0.4f, 10.25f, 8.1f, 10.25f);
        line(0.4f, 10.28f, 8.1f, 10.28f);
        text(7.6f, 10.4f, kRight, "Page");
        check(zvPageNo(handle_, 7.7f, 10.4f, kLeft, 0));
        text(7.9f, 10.4f, kLeft, "of");
        check(zvPageCount(handle_, 8.1f, 10.4f, kRight, 0));
        ++counts_.pageNumbers;
    }

    ZvInt handle_;
    const std::vector<ItemLine>& items_;
    bool wide_;
    std::wstring wideText_;
    CallCounts counts_;
};

ZvInt startDocument(const std::string& path, const std::string& title) {
    return zvStartDoc(0, title.c_str(), path.c_str(), ZV_INCH, kPaperLetter, kPortrait, kBinAuto,
                      0);
}

// Size of a file; -1 when it cannot be had.
int64_t fileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
    return (static_cast<int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

struct WrittenDocument {
    bool ok = false;
    double seconds = 0;  // zvStartDoc to zvEndDoc returning
    int64_t bytes = 0;
    CallCounts counts;
    std::string failure;
};

WrittenDocument writeDocument(const std::string& path, const std::string& title, int pages,
                              const std::vector<ItemLine>& items, bool wide = false) {
    WrittenDocument result;
    Stopwatch clock;
    const ZvInt handle = startDocument(path, title);
    if (handle < 1) {
        result.failure = "zvStartDoc gave " + std::to_string(handle);
        return result;
    }
    InvoiceWriter writer(handle, items, wide);
    for (int page = 1; page <= pages; ++page) writer.page(page);
    const ZvInt ended = zvEndDoc(handle, ZV_END_CLOSE);
    result.seconds = clock.seconds();
    result.counts = writer.counts();
    result.bytes = fileSize(path);
    if (ended != ZV_OK) {
        result.failure = "zvEndDoc gave " + std::to_string(ended);
    } else if (result.counts.refused > 0) {
        result.failure = std::to_string(result.counts.refused) + " calls refused, the first with " +
                         std::to_string(result.counts.firstRefusal);
    } else if (result.bytes <= 0) {
        result.failure = "the document file is missing or empty";
    } else {
        result.ok = true;
    }
    return result;
}

// The same bytes the plain way: one WriteFile per chunk, then flushed and
// closed as the engine does at zvEndDoc. Seconds, or -1 when it failed.
double plainWrite(const std::string& path, int64_t bytes, size_t chunkSize) {
    std::vector<char> chunk(chunkSize);
    for (size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>('A' + i % 26);
    Stopwatch clock;
    UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return -1;
    for (int64_t left = bytes; left > 0;) {
        const DWORD size = static_cast<DWORD>(std::min<int64_t>(left, chunk.size()));
        DWORD written = 0;
        if (!WriteFile(file.get(), chunk.data(), size, &written, nullptr) || written == 0)
            return -1;
        left -= written;
    }
    if (!FlushFileBuffers(file.get()) || !file.reset()) return -1;
    return clock.seconds();
}

template <typename Call>
Call procedure(HMODULE module, const char* name) {
    // Through void*, as GetProcAddress's own type says nothing of the call.
    return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The first zvStartDoc of the process, the engine DLL loaded with the program
// before main, and a second one for comparison. Milliseconds of the first, or
// -1 when it was refused.
double timeFirstStarts(const std::string& workDir) {
    double firstMs = -1;
    for (const char* which : {"first", "second"}) {
        const std::string path = workDir + "\\" + which + "-start.zuv";
        Stopwatch clock;
        const ZvInt handle = startDocument(path, "first start");
        const double seconds = clock.seconds();
        if (handle < 1) {
            std::printf("%s zvStartDoc: refused with %d\n", which, static_cast<int>(handle));
            continue;
        }
        std::printf("%s zvStartDoc of the process: %.2f ms (" ZUVO_ENGINE_DLL
                    " loaded with the program "
                    "before main: loading not counted)\n",
                    which, seconds * 1000);
        if (firstMs < 0 && std::string(which) == "first") firstMs = seconds * 1000;
        zvEndDoc(handle, ZV_END_CLOSE);
        DeleteFileA(path.c_str());
    }
    return firstMs;
}

// A copy of the engine DLL under another name loads as a module of its own, with
// none of the engine's state set up yet: LoadLibrary and its first zvStartDoc
// timed together. The system DLLs it needs are loaded already. Milliseconds
// of both, or -1 when it did not work.
double timeFreshLoad(const std::string& workDir) {
    double totalMs = -1;
    char loaded[MAX_PATH * 2];
    HMODULE engine = GetModuleHandleA(ZUVO_ENGINE_DLL);
    DWORD length = engine ? GetModuleFileNameA(engine, loaded, sizeof loaded) : 0;
    if (length == 0 || length >= sizeof loaded) {
        std::printf("fresh copy of " ZUVO_ENGINE_DLL ": its file was not found\n");
        return totalMs;
    }
    const std::string copy = workDir + "\\engine-copy.dll";
    if (!CopyFileA(loaded, copy.c_str(), FALSE)) {
        std::printf("fresh copy of " ZUVO_ENGINE_DLL ": it could not be copied\n");
        return totalMs;
    }
    const std::string path = workDir + "\\fresh-start.zuv";
    {
        Stopwatch clock;
        UniqueLibrary module(LoadLibraryA(copy.c_str()));
        const double loadSeconds = clock.seconds();
        auto start =
            module ? procedure<decltype(&zvStartDoc)>(module.get(), "zvStartDoc") : nullptr;
        auto end = module ? procedure<decltype(&zvEndDoc)>(module.get(), "zvEndDoc") : nullptr;
        if (!start || !end) {
            std::printf("fresh copy of " ZUVO_ENGINE_DLL ": it did not load or lacks its calls\n");
        } else {
            Stopwatch call;
            const ZvInt handle = start(0, "fresh start", path.c_str(), ZV_INCH, kPaperLetter,
                                       kPortrait, kBinAuto, 0);
            const double callSeconds = call.seconds();
            if (handle < 1) {
                std::printf("fresh copy of " ZUVO_ENGINE_DLL ": zvStartDoc refused with %d\n",
                            static_cast<int>(handle));
            } else {
                std::printf("fresh copy of " ZUVO_ENGINE_DLL
                            " (file in the cache, system DLLs loaded "
                            "already): LoadLibrary %.2f ms + first zvStartDoc %.2f ms = %.2f ms "
                            "(loading counted)\n",
                            loadSeconds * 1000, callSeconds * 1000,
                            (loadSeconds + callSeconds) * 1000);
                totalMs = (loadSeconds + callSeconds) * 1000;
                end(handle, ZV_END_CLOSE);
            }
        }
    }
    DeleteFileA(path.c_str());
    DeleteFileA(copy.c_str());
    return totalMs;
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    return !file.fail();
}

std::string fullPath(const std::string& path) {
    char full[MAX_PATH * 2];
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return length > 0 && length < sizeof full ? std::string(full, length) : path;
}

// Seconds since 1970 on the system clock, which Wine takes from the host.
double unixSeconds() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const uint64_t ticks = (static_cast<uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    constexpr uint64_t kTicksTo1970 = 116444736000000000ULL;  // 100-ns ticks from 1601
    return static_cast<double>(ticks - kTicksTo1970) / 1e7;
}

void describeDocument(const WrittenDocument& written, int pages) {
    const CallCounts& c = written.counts;
    std::printf(
        "document: letter, inches, %d pages; per page %ld font calls, %ld texts (left, "
        "right, centred, decimal), %ld rectangles, %ld lines, page number and count; "
        "%ld bookmarks (one every %d pages)\n",
        pages, c.fonts / pages, c.texts / pages, c.rects / pages, c.lines / pages, c.bookmarks,
        kPagesPerBookmark);
}

int runWrite(const std::string& workDir, int runs, int pages) {
    const double firstStartMs = timeFirstStarts(workDir);
    const double freshLoadMs = timeFreshLoad(workDir);

    const std::vector<ItemLine> items = itemTable();
    std::vector<double> pageRates, engineRates, plainRates, wideRates;
    int64_t documentBytes = 0;
    for (int run = 1; run <= runs; ++run) {
        const std::string path = workDir + "\\run-" + std::to_string(run) + ".zuv";
        WrittenDocument written = writeDocument(path, "Engine benchmark", pages, items);
        if (!written.ok) {
            std::printf("run %d: the engine failed: %s\n", run, written.failure.c_str());
            DeleteFileA(path.c_str());
            return 1;
        }
        if (run == 1) describeDocument(written, pages);
        documentBytes = written.bytes;
        DeleteFileA(path.c_str());

        const size_t chunk = static_cast<size_t>((written.bytes + pages - 1) / pages);
        const std::string plainPath = workDir + "\\plain-" + std::to_string(run) + ".bin";
        const double plainSeconds = plainWrite(plainPath, written.bytes, chunk);
        DeleteFileA(plainPath.c_str());
        if (plainSeconds <= 0) {
            std::printf("run %d: the plain write failed\n", run);
            return 1;
        }

        // The same document through the UTF-16 calls: the same bytes.
        const std::string widePath = workDir + "\\wide-" + std::to_string(run) + ".zuv";
        WrittenDocument wide = writeDocument(widePath, "Engine benchmark", pages, items, true);
        DeleteFileA(widePath.c_str());
        if (!wide.ok || wide.bytes != written.bytes) {
            std::printf("run %d: the W calls failed: %s\n", run,
                        wide.ok ? "a document of another size" : wide.failure.c_str());
            return 1;
        }
        wideRates.push_back(pages / wide.seconds);

        const double megabytes = written.bytes / kBytesPerMB;
        pageRates.push_back(pages / written.seconds);
        engineRates.push_back(megabytes / written.seconds);
        plainRates.push_back(megabytes / plainSeconds);
        std::printf(
            "run %d: engine %d pages, %lld bytes in %.3f s = %.0f pages/s, %.2f MB/s; "
            "W calls %.0f pages/s; plain WriteFile in %zu-byte chunks %.3f s = %.2f MB/s\n",
            run, pages, static_cast<long long>(written.bytes), written.seconds, pageRates.back(),
            engineRates.back(), wideRates.back(), chunk, plainSeconds, plainRates.back());
    }
    std::printf(
        "median of %d runs: engine %.0f pages/s, %.2f MB/s; W calls %.0f pages/s; plain "
        "WriteFile %.2f MB/s (MB = 1,000,000 bytes; all timed from creating the file to closing "
        "it, flushed)\n",
        runs, medianOf(pageRates), medianOf(engineRates), medianOf(wideRates),
        medianOf(plainRates));
    char line[192];
    std::snprintf(line, sizeof line, "%d %lld %d %.1f %.3f %.3f %.2f %.2f %.1f\n", pages,
                  static_cast<long long>(documentBytes), runs, medianOf(pageRates),
                  medianOf(engineRates), medianOf(plainRates), firstStartMs, freshLoadMs,
                  medianOf(wideRates));
    return writeText(workDir + "\\write.txt", line) ? 0 : 1;
}

// Wine reads the printers from CUPS once per session, when the spooler is
// first loaded; the name of the default one, or "" when it found none.
std::string defaultPrinter() {
    char name[256];
    DWORD size = sizeof name;
    return GetDefaultPrinterA(name, &size) ? std::string(name) : std::string();
}

// Waits for the viewer to end; a message box it shows instead (it prints
// without any window) is read out, answered and counted as a failure.
bool viewerEnded(ViewerProcess& process, int timeout) {
    Stopwatch clock;
    for (;;) {
        if (process.waitForEnd(kViewerPollMs)) return true;
        if (HWND dialog = findProcessWindow(process.id(), ProcessWindow::Dialog)) {
            DialogTexts texts = ViewerProcess::messageBoxTexts(dialog);
            std::printf("the viewer showed \"%s\": \"%s\"\n", texts.caption.c_str(),
                        texts.text.c_str());
            ViewerProcess::press(dialog, IDOK);
            process.waitForEnd(kViewerPollMs * 20);
            return false;
        }
        if (clock.seconds() > timeout) {
            std::printf("the viewer had not ended after %d s; it is ended now\n", timeout);
            return false;
        }
    }
}

int runPrint(const std::string& viewer, const std::string& workDir, int pages, int timeout) {
    const std::string printer = defaultPrinter();
    if (printer.empty()) {
        std::printf("Wine has no default printer (CUPS had none when it looked)\n");
        return kNoPrinter;
    }
    // Unique, so that the script finds this job and its PDF and no other.
    const std::string title = "zuvo engine bench " + std::to_string(GetCurrentProcessId()) + "-" +
                              std::to_string(GetTickCount());
    const std::string path = fullPath(workDir + "\\print.zuv");
    DeleteFileA(path.c_str());
    WrittenDocument written = writeDocument(path, title, pages, itemTable());
    if (!written.ok) {
        std::printf("the engine failed: %s\n", written.failure.c_str());
        return 1;
    }
    describeDocument(written, pages);
    // Before the viewer starts: whatever happens, the clean-up finds the job.
    if (!writeText(workDir + "\\job.txt", title + "\n")) return 1;

    ViewerProcess process;
    Stopwatch clock;
    if (!process.start(viewer, "/PA " + path, "")) {
        std::printf("the viewer could not be started\n");
        return 1;
    }
    if (!viewerEnded(process, timeout)) return 1;
    const double seconds = clock.seconds();
    const double endTime = unixSeconds();
    std::printf(
        "zuvo.exe /PA on \"%s\": %d pages, document %lld bytes, spooled in %.2f s (exit "
        "code %lu)\n",
        printer.c_str(), pages, static_cast<long long>(written.bytes), seconds, process.exitCode());
    char line[128];
    std::snprintf(line, sizeof line, "%d %lld %.3f %lu %.3f\n", pages,
                  static_cast<long long>(written.bytes), seconds, process.exitCode(), endTime);
    return writeText(workDir + "\\print.txt", line) ? 0 : 1;
}

// A whole-number argument within [low, high]; false otherwise.
bool readCount(const char* text, int low, int high, int& value) {
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || parsed < low || parsed > high) return false;
    value = static_cast<int>(parsed);
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: zuvo_engine_bench write WORK_DIR [RUNS] [PAGES]\n"
                 "       zuvo_engine_bench print ZUVO_EXE WORK_DIR PAGES TIMEOUT_SECONDS\n");
    return 2;
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    using namespace zuvo;
    if (argc < 3) return usage();
    const std::string mode = argv[1];
    if (mode == "write" && argc <= 5) {
        int runs = kDefaultRuns, pages = kDefaultPages;
        if (argc >= 4 && !readCount(argv[3], 1, 1000, runs)) return usage();
        if (argc >= 5 && !readCount(argv[4], 1, kMaxPageCount, pages)) return usage();
        return runWrite(argv[2], runs, pages);
    }
    if (mode == "print" && argc == 6) {
        int pages = 0, timeout = 0;
        if (!readCount(argv[4], 1, kMaxPageCount, pages) || !readCount(argv[5], 1, 86400, timeout))
            return usage();
        return runPrint(argv[2], argv[3], pages, timeout);
    }
    return usage();
}
