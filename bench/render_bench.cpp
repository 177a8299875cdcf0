// Pages per second of drawPage rendering a dense invoice page (text in four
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
#include "format/document_writer.h"
#include "format/record_builder.h"
#include "render/win32/gdi_device.h"
#include "render/win32/rendering_startup.h"
#include "render/win32/standalone_render_host.h"
#include "tests/print/page_bitmap.h"
#include "tests/print/spooler_print_job.h"

namespace zuvo {
namespace {

constexpr int16_t kPaperA4 = 9;  // the cups-pdf queue's own paper: PDF page and ours match
constexpr uint32_t kNavy = 0x5f3a1f;
constexpr uint32_t kGrey = 0x555555;
constexpr uint32_t kRule = 0xcccccc;
constexpr uint32_t kBand = 0xf4eee8;
constexpr float kLeft = 0.7f, kRight = 7.57f;

// A 160 x 96 logo, 24 bits per pixel: a gradient with a stripe pattern, so
// that stretching it is real work.
std::vector<uint8_t> logoBitmap() {
    const int32_t width = 160, height = 96;
    const int32_t rowBytes = (width * 3 + 3) / 4 * 4;
    RecordBuilder out;
    out.i16(0x4d42);  // "BM"
    out.i32(14 + 40 + rowBytes * height);
    out.i32(0);
    out.i32(14 + 40);
    out.i32(40);
    out.i32(width);
    out.i32(height);
    out.i16(1);
    out.i16(24);
    out.i32(0);
    out.i32(rowBytes * height);
    out.i32(3780);
    out.i32(3780);
    out.i32(0);
    out.i32(0);
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes), 0);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            bool stripe = ((x + y) / 8) % 2 == 0;
            row[x * 3] = static_cast<uint8_t>(stripe ? 0x5f : 255 - x);
            row[x * 3 + 1] = static_cast<uint8_t>(stripe ? 0x3a : y * 2);
            row[x * 3 + 2] = static_cast<uint8_t>(stripe ? 0x1f : 128);
        }
        out.raw(row);
    }
    return out.take();
}

std::string money(int cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d", cents / 100, cents % 100);
    return text;
}

std::vector<uint8_t> denseInvoice() {
    static const char* const kItems[] = {
        "Copy paper, A4 80 g/m2, box of 5 reams", "Ballpoint pens, blue, pack of 50",
        "Lever arch files, 75 mm, pack of 10",    "Toner cartridge, black, high yield",
        "Sticky notes, 76 x 76 mm, 12 pads",      "Desk organiser, mesh, black",
        "Whiteboard markers, assorted, 8 pcs",    "Envelopes DL, self-seal, box of 500",
        "Stapler, heavy duty, 100 sheets",        "Staples 26/6, box of 5000",
        "Laminating pouches A4, 100 pcs",         "Ergonomic office chair, mesh back",
    };
    DocumentWriter doc;
    doc.header().setTitle("Dense invoice");
    doc.newPage(kPaperA4);
    doc.add({REC_EMBEDGRAPHIC,
             EmbeddedGraphicRecord{kLeft, 0.5f, kLeft + 1.6f, 1.46f, 0, logoBitmap()}});
    doc.font("Arial", 16, ZUVO_FONTBOLD, kNavy);
    doc.text(2.6f, 0.55f, "Northwind Office Supply");
    doc.font("Arial", 9, ZUVO_FONTNORMAL, kGrey);
    doc.text(2.6f, 0.9f, "1200 Harbor Way, Suite 400, Portland, OR 97209");
    doc.text(2.6f, 1.05f, "billing@northwind.example");
    doc.font("Arial", 22, ZUVO_FONTBOLD, kNavy);
    doc.text(kRight, 0.5f, "INVOICE", ZUVO_RIGHT);
    doc.font("Times New Roman", 10);
    doc.text(kRight, 1.0f, "Invoice no. 10427", ZUVO_RIGHT);
    doc.text(kRight, 1.17f, "Date: 2024-03-18", ZUVO_RIGHT);
    doc.line(kLeft, 1.6f, kRight, 1.6f, 1.5f, kNavy);
    doc.rect(kLeft, 1.8f, kRight, 2.1f, -1, kBand, kBand);
    doc.font("Arial", 9, ZUVO_FONTBOLD, kNavy);
    doc.text(0.8f, 1.88f, "Item");
    doc.text(1.6f, 1.88f, "Description");
    doc.text(5.2f, 1.88f, "Qty", ZUVO_RIGHT);
    doc.text(7.45f, 1.88f, "Amount", ZUVO_RIGHT);
    doc.font("Arial", 9);
    int total = 0;
    const int rows = 12;
    for (int i = 0; i < rows; ++i) {
        float top = 2.1f + 0.3f * i;
        if (i % 2 == 1) doc.rect(kLeft, top, kRight, top + 0.3f, -1, kBand, kBand);
        int cents = 325 + (i * 7919) % 28900;
        total += cents;
        doc.text(0.8f, top + 0.08f, "NW-" + std::to_string(1000 + i * 37));
        doc.text(1.6f, top + 0.08f, kItems[i % 12]);
        doc.text(5.2f, top + 0.08f, std::to_string(1 + i % 9), ZUVO_RIGHT);
        doc.text(7.2f, top + 0.08f, money(cents), ZUVO_DECIMAL);
        doc.line(kLeft, top + 0.3f, kRight, top + 0.3f, 0.5f, kRule);
    }
    float top = 2.3f + 0.3f * rows;
    doc.rect(5.0f, top, kRight, top + 0.9f, 1.0f, 0xf7f7f7, kNavy);
    doc.font("Arial", 10, ZUVO_FONTBOLD, kNavy);
    doc.text(5.15f, top + 0.1f, "Subtotal");
    doc.text(7.2f, top + 0.1f, money(total), ZUVO_DECIMAL);
    doc.text(5.15f, top + 0.5f, "Total due");
    doc.text(7.2f, top + 0.5f, money(total + total / 12), ZUVO_DECIMAL);
    doc.font("Arial", 8, ZUVO_FONTITALIC, kGrey);
    doc.line(kLeft, 10.9f, kRight, 10.9f, 0.5f, kRule);
    doc.text(kLeft, 11.0f, "Thank you for your business. Payment terms: net 30 days.");
    doc.text(4.13f, 11.0f, "Page", ZUVO_CENTER);
    doc.add({REC_PAGENO, NumberRecord{4.5f, 11.0f, ZUVO_LEFT, 0}});
    return doc.finish();
}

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
    PageSize size = pageSizeInches(kPaperA4, false);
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
        drawPage(device, page, target, settings, host);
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
    MemorySource source(denseInvoice());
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

    std::printf("drawPage into a 24-bit memory device context, about %.0f s each:\n", budget);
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
