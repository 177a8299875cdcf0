// Pages per second of renderPage drawing a dense invoice page (text in four
// alignments, shaded bands, rules and an embedded logo bitmap) into a 24-bit
// memory device context at 96 and 300 dpi. Before timing, the page is printed
// once on the default printer, so that scripts/bench-render.sh can time mutool
// on the PDF cups-pdf makes of the very same page.
//
//   zuvo_render_bench WORK_DIR [SECONDS_PER_RESOLUTION]
//
// Prints its figures; writes WORK_DIR/job.txt (the print job's title, absent
// when printing failed) and WORK_DIR/rates.txt (lines "DPI PAGES_PER_SECOND").
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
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

// Pages per second at one resolution; 0 when no bitmap could be had.
double measure(const std::vector<uint8_t>& page, const RenderSettings& settings, int32_t dpi,
               double budget) {
    PageSetup setup = PageRecordReader(page).setup().normalized();
    PageSize size = pageSizeInches(setup.paperSize, setup.landscape);
    auto bitmap = PageBitmap::create(static_cast<int32_t>(std::lround(size.width * dpi)),
                                     static_cast<int32_t>(std::lround(size.height * dpi)));
    if (!bitmap) {
        std::printf("  %3d dpi: no %d-dpi bitmap could be made\n", dpi, dpi);
        return 0;
    }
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
    LARGE_INTEGER start, now;
    QueryPerformanceCounter(&start);
    int pages = 0;
    do {
        drawOnce();
        ++pages;
        QueryPerformanceCounter(&now);
    } while (pages < 3 || seconds(start, now) < budget);
    double elapsed = seconds(start, now);
    double rate = pages / elapsed;
    std::printf("  %3d dpi (%d x %d pixels): %d pages in %.2f s = %.2f pages/s (%.1f ms a page)\n",
                dpi, bitmap->width(), bitmap->height(), pages, elapsed, rate,
                1000.0 * elapsed / pages);
    return rate;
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
    MemorySource source(denseInvoiceDocument());
    DocumentReader reader(source, 0);
    if (!reader.readHeader()) return 1;
    reader.fetchPageTable();
    const std::vector<uint8_t> page = reader.fetchPage(1);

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
    return writeText(workDir + "/rates.txt", rates) ? 0 : 1;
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
