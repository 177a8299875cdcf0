// zuvo_bench: speed figures of the document format, printed, not checked.
//  (a) decoding every record of a 10,000-page invoice, in MB/s, beside a
//      plain memcpy of the same page bytes;
//  (b) opening a 32,767-page document with 10,000 bookmarks from a file on
//      disk (header, page table, bookmarks);
//  (c) renderPage of a dense invoice page through a device that draws nothing:
//      the renderer's own share of a page, without any platform drawing;
//  (d) the viewer's Find over the 10,000-page invoice, pages read through
//      DocumentReader: a text on the last page only, and one that is nowhere.
// Each figure is the median of several runs. MB means 10^6 bytes.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "format/byte_source.h"
#include "format/document_reader.h"
#include "format/page_records.h"
#include "format/std_file_access.h"
#include "format/unicode_text.h"
#include "render/page_renderer.h"
#include "tools/sample_documents.h"
#include "viewer/core/page_text.h"
#include "viewer/core/text_search.h"

namespace {

using Clock = std::chrono::steady_clock;

// Invoice length shared by the decoding and Find figures, so both work on the same kind of
// document.
constexpr int32_t kInvoicePages = 10000;
// Taken from the format's own page limit, so the opening figure follows that constant if it
// changes.
constexpr int32_t kIndexedPages = zuvo::kMaxPageCount;
constexpr int32_t kIndexedBookmarks = 10000;
// An odd count gives the sorted times one true middle value. With 9 runs that is index 9 / 2 = 4,
// with four times below it and four above.
constexpr int kRuns = 9;

// Keeps the compiler from dropping work whose result is otherwise unused.
volatile uint64_t gSink = 0;

// All three values are in seconds for one whole call of the measured work. Callers scale them for
// printing, and divide again when one call covers several pages.
struct Timing {
    double median;
    double fastest;
    double slowest;
};

// Seconds per call of work, over kRuns calls after one warm-up call.
Timing measure(const std::function<void()>& work) {
    // This call is not timed. It takes the first-use costs, such as cold caches and first
    // allocations, out of the recorded runs.
    work();
    std::vector<double> seconds;
    for (int run = 0; run < kRuns; ++run) {
        Clock::time_point start = Clock::now();
        work();
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    // Relies on the sort above: the front is the fastest run and the back the slowest. The median
    // keeps one disturbed run from moving the main figure.
    return {seconds[seconds.size() / 2], seconds.front(), seconds.back()};
}

// The division by seconds turns the byte count into floating point first, so nothing is truncated.
// 50,000,000 bytes in 0.025 s give 2000 MB/s.
double megabytesPerSecond(size_t bytes, double seconds) {
    return bytes / seconds / 1e6;
}

// Walks one page from its first record and returns how many were read. The loop ends at the first
// step that is not a record, whatever the reason, so the count covers the records up to that
// point.
uint64_t decodeAll(const std::vector<uint8_t>& page) {
    zuvo::PageRecordReader reader(page);
    // One record object is reused for the whole page, so the figure does not include constructing
    // a new one per record.
    zuvo::PageRecord record;
    uint64_t records = 0;
    while (reader.next(record) == zuvo::PageRecordReader::Step::Record) ++records;
    return records;
}

void benchDecoding() {
    // Declared before the reader, so it is destroyed after the reader that works on it.
    zuvo::MemorySource file(zuvo::invoiceDocument(kInvoicePages));
    zuvo::DocumentReader reader(file, 0);
    // The header and page table are read before the first fetchPage and outside the timings, so no
    // decoding figure includes them.
    reader.readHeader();
    reader.fetchPageTable();
    std::vector<std::vector<uint8_t>> pages;
    size_t pageBytes = 0;
    // Pages are numbered from 1, so the last one is kInvoicePages itself. Keeping them all in
    // memory lets the first timing leave out fetching.
    for (int32_t page = 1; page <= kInvoicePages; ++page) {
        pages.push_back(reader.fetchPage(page));
        pageBytes += pages.back().size();
    }
    // Counted once outside the timed runs, for the time per record printed at the end.
    uint64_t records = 0;
    for (const auto& page : pages) records += decodeAll(page);

    Timing decode = measure([&] {
        uint64_t n = 0;
        for (const auto& page : pages) n += decodeAll(page);
        // One volatile store per run is enough to keep the count alive, and it adds next to
        // nothing to the time.
        gSink = gSink + n;
    });
    // The same decoding, but each page is fetched anew inside the timing. The difference from the
    // first figure is the cost of fetchPage.
    Timing fetchAndDecode = measure([&] {
        uint64_t n = 0;
        for (int32_t page = 1; page <= kInvoicePages; ++page)
            n += decodeAll(reader.fetchPage(page));
        gSink = gSink + n;
    });
    // Allocated and zero-filled before the timing, so the memcpy figure does not pay for the first
    // touch of this memory.
    std::vector<uint8_t> copy(pageBytes);
    // Copies the pages back to back. The page sizes add up to pageBytes, so the last copy ends
    // exactly at the end of the buffer.
    Timing memcpyAll = measure([&] {
        uint8_t* out = copy.data();
        for (const auto& page : pages) {
            std::memcpy(out, page.data(), page.size());
            out += page.size();
        }
        // Reading one copied byte makes the buffer's contents matter. The index is valid only
        // while there is at least one byte of page data.
        gSink = gSink + copy[pageBytes / 2];
    });

    std::printf("(a) decoding a %d-page invoice: %zu bytes of page data, %llu records\n",
                kInvoicePages, pageBytes, static_cast<unsigned long long>(records));
    // Every row divides the same pageBytes by its own median, which makes the MB/s columns
    // directly comparable.
    auto row = [&](const char* what, const Timing& t) {
        std::printf("    %-34s %9.3f ms  %9.1f MB/s  (runs %.3f..%.3f ms)\n", what, t.median * 1e3,
                    megabytesPerSecond(pageBytes, t.median), t.fastest * 1e3, t.slowest * 1e3);
    };
    row("decode records (pages in memory)", decode);
    row("fetchPage + decode records", fetchAndDecode);
    row("memcpy of the same bytes", memcpyAll);
    // Seconds are scaled to nanoseconds before dividing by the record count: 0.010 s over
    // 2,000,000 records is 5 ns each.
    std::printf("    decoding takes %.1f times as long as memcpy; %.1f ns per record\n",
                decode.median / memcpyAll.median, decode.median * 1e9 / records);
}

void benchOpening() {
    namespace fs = std::filesystem;
    // The clock's tick count goes into the name so that separate runs are unlikely to pick the
    // same file.
    fs::path path =
        fs::temp_directory_path() /
        ("zuvo_bench_" + std::to_string(Clock::now().time_since_epoch().count()) + ".zuv");
    std::vector<uint8_t> bytes = zuvo::indexedDocument(kIndexedPages, kIndexedBookmarks);
    {
        // The stream lives in its own block, so it is closed and its buffer written out before the
        // timed runs open the file.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "zuvo_bench: cannot write %s\n", path.string().c_str());
            return;
        }
    }

    // Set inside the timed work and printed afterwards. They stay 0 if the file cannot be opened,
    // because the run then returns early.
    size_t pages = 0, bookmarks = 0;
    Timing fromFile = measure([&] {
        // Opened afresh in each run, so opening and closing the file are part of the figure.
        std::unique_ptr<zuvo::StdFileSource> file = zuvo::StdFileSource::open(path.string());
        if (!file) return;
        zuvo::DocumentReader reader(*file, 0);
        reader.readHeader();
        reader.fetchPageTable();
        reader.loadBookmarks();
        pages = reader.pageTable().size();
        bookmarks = reader.bookmarks().size();
    });
    zuvo::MemorySource memory(bytes);
    // The same three reading steps without a file. The source is built outside the timing, so
    // comparing the two figures shows what file access adds.
    Timing fromMemory = measure([&] {
        zuvo::DocumentReader reader(memory, 0);
        reader.readHeader();
        reader.fetchPageTable();
        reader.loadBookmarks();
        gSink = gSink + reader.bookmarks().size();
    });
    // With an error code argument a failed removal does not throw, and the figures are still
    // printed.
    std::error_code ignored;
    fs::remove(path, ignored);

    std::printf("(b) opening a %zu-page document with %zu bookmarks (%zu bytes):\n", pages,
                bookmarks, bytes.size());
    std::printf("    from a file (StdFileSource)   median %8.3f ms  (runs %.3f..%.3f ms)\n",
                fromFile.median * 1e3, fromFile.fastest * 1e3, fromFile.slowest * 1e3);
    std::printf("    from memory (MemorySource)    median %8.3f ms  (runs %.3f..%.3f ms)\n",
                fromMemory.median * 1e3, fromMemory.fastest * 1e3, fromMemory.slowest * 1e3);
}

// Takes every call and draws nothing; text is 6 units a character.
class NullDevice : public zuvo::DrawingDevice {
  public:
    // Every created object gets a new number, the first being 101, so none equals 0 or the 1 that
    // select returns.
    zuvo::DeviceObject createFont(const zuvo::LogicalFont&) override { return ++next_; }
    zuvo::DeviceObject createPen(int32_t, uint32_t) override { return ++next_; }
    zuvo::DeviceObject createSolidBrush(uint32_t) override { return ++next_; }
    zuvo::DeviceObject select(zuvo::DeviceObject) override { return 1; }
    void deleteObject(zuvo::DeviceObject) override {}
    // Counts bytes here and UTF-16 units in the overload below, so "Total" is 30 units wide in
    // both.
    int32_t textWidth(const std::string& text) override {
        return 6 * static_cast<int32_t>(text.size());
    }
    int32_t textWidth(const std::u16string& text) override {
        return 6 * static_cast<int32_t>(text.size());
    }
    // Fixed values whatever the font or resolution, so layout work does not depend on the fonts of
    // the machine.
    zuvo::TextMetrics textMetrics() override { return {12, 2, 1}; }
    void setTextColour(uint32_t) override {}
    void setTransparentBackground() override {}
    void setTextAlign(zuvo::TextAlign) override {}
    // Storing x makes the position the renderer worked out count as used, though nothing is drawn.
    void textOut(int32_t x, int32_t, const std::string&) override { gSink = gSink + x; }
    void textOut(int32_t x, int32_t, const std::u16string&) override { gSink = gSink + x; }
    void clippedTextOut(int32_t, int32_t, const zuvo::DeviceRect&, const std::string&) override {}
    void moveTo(int32_t, int32_t) override {}
    void lineTo(int32_t x, int32_t) override { gSink = gSink + x; }
    void rectangle(int32_t, int32_t, int32_t, int32_t) override {}
    // No bitmap is loaded: the result is 0 and both size references keep what the caller put in
    // them.
    zuvo::DeviceObject loadBitmapFile(const std::string&, int32_t&, int32_t&) override { return 0; }
    bool stretchBitmap(zuvo::DeviceObject, int32_t, int32_t, int32_t, int32_t, bool) override {
        return false;
    }
    bool resetDevice(const uint8_t*, size_t) override { return true; }
    bool startPage() override { return true; }

  private:
    zuvo::DeviceObject next_ = 100;
};

// Drops what the renderer reports and keeps the zoom at 1. File access and the temporary directory
// are real, because the embedded logo passes through a file.
class BenchHost : public zuvo::RenderHost {
  public:
    void layOutForPage(const zuvo::PageGeometry&) override {}
    double zoom() const override { return 1.0; }
    void interfaceText(int16_t, const std::string&) override {}
    void unknownRecordCode(int16_t) override {}
    zuvo::FileAccess& files() override { return files_; }
    std::string temporaryDirectory() override {
        return std::filesystem::temp_directory_path().string();
    }

  private:
    zuvo::StdFileAccess files_;
};

void benchDrawing() {
    std::vector<uint8_t> document = zuvo::denseInvoiceDocument();
    zuvo::MemorySource source(document);
    zuvo::DocumentReader reader(source, 0);
    reader.readHeader();
    reader.fetchPageTable();
    // Fetched once before the timing, so only rendering is measured.
    const std::vector<uint8_t> page = reader.fetchPage(1);
    std::printf(
        "(c) renderPage of a dense invoice page (%zu bytes) through a device that "
        "draws nothing\n    (the embedded logo still goes through its temporary file):\n",
        page.size());
    for (int32_t dpi : {96, 300}) {
        // A new device and host for each resolution, so the second figure does not start from the
        // state left by the first.
        NullDevice device;
        BenchHost host;
        zuvo::RenderTarget target;
        target.resolutionX = target.resolutionY = dpi;
        zuvo::RenderSettings settings;
        settings.pageCount = 1;
        // One page may take too little time to measure well, so each timed call renders 200. A
        // median of 0.010 s is then 50 us per page, or 20,000 pages/s.
        const int pagesPerRun = 200;
        Timing t = measure([&] {
            for (int i = 0; i < pagesPerRun; ++i)
                zuvo::renderPage(device, page, target, settings, host);
        });
        double perPage = t.median / pagesPerRun;
        std::printf("    %3d dpi   %8.1f us per page   %9.0f pages/s\n", dpi, perPage * 1e6,
                    1 / perPage);
    }
}

// Latin-1 stands in for the ANSI code page the viewer converts with.
std::string latin1ToUtf8(const std::string& bytes) {
    // Goes through UTF-16 because each Latin-1 byte equals its code point: 0xE9 becomes U+00E9 and
    // then the two bytes C3 A9.
    return zuvo::utf8FromUtf16(zuvo::utf16FromLatin1(bytes));
}

void benchSearching() {
    zuvo::MemorySource file(zuvo::invoiceDocument(kInvoicePages));
    zuvo::DocumentReader reader(file, 0);
    reader.readHeader();
    reader.fetchPageTable();
    int32_t pagesRead = 0;
    const zuvo::PageTextSource readTexts = zuvo::documentPageTexts(reader, latin1ToUtf8);
    // Wraps the real page source to count calls, so a page asked for twice counts twice. The
    // count's own cost is one addition per page.
    const zuvo::PageTextSource texts = [&](int32_t page) {
        ++pagesRead;
        return readTexts(page);
    };
    std::printf(
        "(d) Find over a %d-page invoice from page 1, pages read through DocumentReader\n"
        "    (case ignored, any part of a word):\n",
        reader.pageCount());
    const struct {
        const char* what;
        // Written in lower case, so finding the first text can depend on the search ignoring case.
        std::u16string text;
    } searches[] = {
        {"a text on the last page only", u"total due (usd)"},
        {"a text that is nowhere", u"Fabrikam"},
    };
    for (const auto& search : searches) {
        std::optional<zuvo::TextMatch> match;
        // Built once outside the timing, so preparing the query is not part of the search figure.
        const zuvo::TextQuery query(search.text, {});
        Timing t = measure([&] {
            // Reset in each run, so the printed number belongs to the last run and is not the sum
            // of all ten calls.
            pagesRead = 0;
            match = zuvo::findInDocument(query, reader.pageCount(), texts,
                                         zuvo::TextPosition{1, 0, 0}, zuvo::SearchDirection::Next);
        });
        // The temporary string behind c_str() lives until the whole printf call has ended, so the
        // pointer stays valid while it is printed.
        std::printf("    %-30s %9.1f ms per search  (runs %.1f..%.1f ms), %d pages read, %s\n",
                    search.what, t.median * 1e3, t.fastest * 1e3, t.slowest * 1e3, pagesRead,
                    match ? ("found on page " + std::to_string(match->page)).c_str() : "not found");
    }
}

// What the figures were measured on: the code's processor architecture and
// build, and the machine's processor.
void printMachine() {
#if defined(__x86_64__)
    const char* architecture = "x86-64";
#elif defined(__i386__)
    const char* architecture = "i686 (32-bit x86)";
#elif defined(__aarch64__)
    const char* architecture = "AArch64";
#else
    const char* architecture = "an unlisted architecture";
#endif
#if defined(__SANITIZE_ADDRESS__)
    // Tested before NDEBUG, so a sanitizer build that also defines NDEBUG is not reported as an
    // optimised one.
    const char* build = "with AddressSanitizer and UBSan (slower than a release build)";
#elif defined(NDEBUG)
    const char* build = "optimised, without sanitizers";
#else
    const char* build = "without sanitizers";
#endif
    std::string processor = "processor model unknown";
    // Where this file does not exist, the first getline fails and the default text stays.
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        if (line.rfind("model name", 0) == 0 && line.find(':') != std::string::npos) {
            // Skips the colon and the blank after it. The loop then stops, so only the first
            // processor listed is named.
            processor = line.substr(line.find(':') + 2);
            break;
        }
    }
    std::printf(
        "machine: native %s code, run directly on the processor (no emulator), built %s;\n"
        "         %s, %u processors\n",
        architecture, build, processor.c_str(), std::thread::hardware_concurrency());
}

}  // namespace

int main() {
    std::printf("zuvo_bench: median of %d runs after one warm-up run\n", kRuns);
    printMachine();
    // Each bench builds its own document and shares only gSink with the others, so one can be left
    // out or moved without affecting the rest.
    benchDecoding();
    benchOpening();
    benchDrawing();
    benchSearching();
    return 0;
}
