// Pages per second of renderPage drawing a dense invoice page (text in four
// alignments, shaded bands, rules and an embedded logo bitmap) into a 24-bit
// memory device context at 96 and 300 dpi. Before timing, the page is printed
// once on the default printer, so that scripts/bench-render.sh can time mutool
// on the PDF cups-pdf makes of the very same page. Then the pages that ask
// most of the renderer: one of 100,000 ordinary records and every page of
// the hostile documents, each timed (wall clock and this process's CPU time)
// at the viewer's 96 dpi and at a printer's 300.
//
//   zuvo_render_bench WORK_DIR [SECONDS_PER_RESOLUTION]
//
// Prints its figures; writes WORK_DIR/job.txt (the print job's title, absent
// when printing failed), WORK_DIR/rates.txt (lines "DPI PAGES_PER_SECOND")
// and WORK_DIR/limits.txt (lines "PAGE DPI MS_A_PAGE CPU_MS_A_PAGE").
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "format/byte_source.h"
#include "format/document_reader.h"
#include "format/page_records.h"
#include "render/win32/gdi_device.h"
#include "render/win32/rendering_startup.h"
#include "render/win32/standalone_render_host.h"
#include "tests/print/page_bitmap.h"
#include "tests/print/spooler_print_job.h"
#include "tools/sample_documents.h"

namespace zuvo {
namespace {

std::string describe(const std::vector<uint8_t>& page) {
    std::map<std::string, int> counts;
    PageRecordReader reader(page);
    PageRecord record;
    while (reader.next(record) == PageRecordReader::Step::Record) ++counts[recordName(record.code)];
    std::string text;
    for (const auto& [name, count] : counts) {
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + name;
    }
    return text;
}

double seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / frequency.QuadPart;
}

// User and kernel time this process has used so far.
double cpuSeconds() {
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0;
    auto ticks = [](const FILETIME& time) {
        return (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 1e7;  // 100 ns ticks
}

struct Timing {
    int32_t width = 0, height = 0;  // the bitmap's pixels
    int pages = 0;
    double seconds = 0;     // wall clock, all pages
    double cpuSeconds = 0;  // this process, all pages
    double rate() const { return pages / seconds; }
    double msAPage() const { return 1000.0 * seconds / pages; }
    double cpuMsAPage() const { return 1000.0 * cpuSeconds / pages; }
};

// Draws the page once to warm up, then again and again for at least the
// budget and three times; none when no bitmap could be had.
std::optional<Timing> timeDrawing(const std::vector<uint8_t>& page, const RenderSettings& settings,
                                  int32_t dpi, double budget) {
    PageSetup setup = PageRecordReader(page).setup().normalized();
    PageSize size = pageSizeInches(setup.paperSize, setup.landscape);
    auto bitmap = PageBitmap::create(static_cast<int32_t>(std::lround(size.width * dpi)),
                                     static_cast<int32_t>(std::lround(size.height * dpi)));
    if (!bitmap) return std::nullopt;
    GdiDevice device(bitmap->dc());
    StandaloneRenderHost host;
    host.setZoom(1.0);
    RenderTarget target;
    target.resolutionX = dpi;
    target.resolutionY = dpi;
    auto drawOnce = [&] {
        bitmap->clear();
        renderPage(device, page, target, settings, host);
        GdiFlush();
    };
    drawOnce();  // fonts and the temporary folder warmed up
    Timing timing;
    timing.width = bitmap->width();
    timing.height = bitmap->height();
    LARGE_INTEGER start, now;
    const double cpuStart = cpuSeconds();
    QueryPerformanceCounter(&start);
    do {
        drawOnce();
        ++timing.pages;
        QueryPerformanceCounter(&now);
    } while (timing.pages < 3 || seconds(start, now) < budget);
    timing.seconds = seconds(start, now);
    timing.cpuSeconds = cpuSeconds() - cpuStart;
    return timing;
}

// Pages per second at one resolution; 0 when no bitmap could be had.
double measure(const std::vector<uint8_t>& page, const RenderSettings& settings, int32_t dpi,
               double budget) {
    std::optional<Timing> timing = timeDrawing(page, settings, dpi, budget);
    if (!timing) {
        std::printf("  %3d dpi: no %d-dpi bitmap could be made\n", dpi, dpi);
        return 0;
    }
    std::printf("  %3d dpi (%d x %d pixels): %d pages in %.2f s = %.2f pages/s (%.1f ms a page)\n",
                dpi, timing->width, timing->height, timing->pages, timing->seconds, timing->rate(),
                timing->msAPage());
    return timing->rate();
}

// Every page of a document, as the reader gives them.
std::vector<std::vector<uint8_t>> pagesOf(const std::vector<uint8_t>& document) {
    MemorySource source(document);
    DocumentReader reader(source, 0);
    std::vector<std::vector<uint8_t>> pages;
    if (!reader.readHeader()) return pages;
    reader.fetchPageTable();
    for (int32_t page = 1; page <= static_cast<int32_t>(reader.pageTable().size()); ++page)
        pages.push_back(reader.fetchPage(page));
    return pages;
}

// The page of 100,000 records and the hostile pages, each at 96 and 300
// dpi; lines "PAGE DPI MS CPU_MS" for limits.txt.
std::string measureDemandingPages(const RenderSettings& settings) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> pages;
    pages.emplace_back("many-records.zuv:1", pagesOf(manyRecordsDocument(100000)).at(0));
    for (const SampleFile& document : hostileDocuments()) {
        std::vector<std::vector<uint8_t>> documentPages = pagesOf(document.bytes);
        for (size_t i = 0; i < documentPages.size(); ++i)
            pages.emplace_back(document.name + ":" + std::to_string(i + 1), documentPages[i]);
    }
    std::printf("pages that ask much of the renderer, each drawn 1 + at least 3 times:\n");
    std::string lines;
    for (const auto& [name, page] : pages) {
        for (int32_t dpi : {96, 300}) {
            std::optional<Timing> timing = timeDrawing(page, settings, dpi, 1.0);
            if (!timing) {
                std::printf("  %-24s %3d dpi: no bitmap could be made\n", name.c_str(), dpi);
                continue;
            }
            std::printf("  %-24s %3d dpi: %8.1f ms a page, %8.1f ms of CPU a page (%zu bytes)\n",
                        name.c_str(), dpi, timing->msAPage(), timing->cpuMsAPage(), page.size());
            char line[160];
            std::snprintf(line, sizeof line, "%s %d %.1f %.1f\n", name.c_str(), dpi,
                          timing->msAPage(), timing->cpuMsAPage());
            lines += line;
        }
    }
    return lines;
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    return !file.fail();
}

// Prints the page on the default printer; the title on success, else "".
std::string printOnce(const std::vector<uint8_t>& page, const RenderSettings& settings) {
    const std::string title = "zuvo render bench " + std::to_string(GetCurrentProcessId()) + "-" +
                              std::to_string(GetTickCount());
    std::string error;
    std::unique_ptr<SpoolerPrintJob> job = SpoolerPrintJob::start(title, false, error);
    if (!job) {
        std::printf("printing: %s\n", error.c_str());
        return "";
    }
    GdiDevice device(job->dc());
    StandaloneRenderHost host;
    if (!job->printPage(device, page, 1, settings, host) || !job->finish()) {
        std::printf("printing: the spooler refused the page or the job\n");
        return "";
    }
    return title;
}

int run(const std::string& workDir, double budget) {
    const std::vector<std::vector<uint8_t>> pages = pagesOf(denseInvoiceDocument());
    if (pages.empty()) return 1;
    const std::vector<uint8_t>& page = pages.front();

    RenderingStartup startup = InitRendering();
    RenderSettings settings;
    settings.pageCount = 1;
    settings.decimalSeparator = startup.decimalSeparator;
    settings.screenResolutionY = startup.screen.vertical;

    std::printf("page: A4, %zu bytes: %s\n", page.size(), describe(page).c_str());
    CreateDirectoryA(workDir.c_str(), nullptr);
    std::string title = printOnce(page, settings);
    if (!title.empty()) {
        std::printf("printed on \"%s\" as \"%s\"\n", defaultPrinterName().c_str(), title.c_str());
        if (!writeText(workDir + "/job.txt", title + "\n")) return 1;
    }

    std::printf("renderPage into a 24-bit memory device context, about %.0f s each:\n", budget);
    std::string rates;
    for (int32_t dpi : {96, 300}) {
        double rate = measure(page, settings, dpi, budget);
        if (rate > 0) rates += std::to_string(dpi) + " " + std::to_string(rate) + "\n";
    }
    if (!writeText(workDir + "/rates.txt", rates)) return 1;
    settings.pageCount = 1;
    return writeText(workDir + "/limits.txt", measureDemandingPages(settings)) ? 0 : 1;
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: zuvo_render_bench WORK_DIR [SECONDS_PER_RESOLUTION]\n");
        return 2;
    }
    double budget = argc == 3 ? std::atof(argv[2]) : 5.0;
    if (!(budget > 0)) budget = 5.0;
    return zuvo::run(argv[1], budget);
}
