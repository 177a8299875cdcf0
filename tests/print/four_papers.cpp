#include "tests/print/four_papers.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "format/byte_source.h"
#include "format/document_reader.h"
#include "format/document_writer.h"
#include "render/win32/gdi_device.h"
#include "render/win32/rendering_startup.h"
#include "render/win32/standalone_render_host.h"

namespace zuvo {

namespace {

constexpr uint32_t kRed = 0x0000ff;  // COLORREF: red in the low byte
constexpr uint32_t kBlue = 0xff0000;
constexpr uint32_t kWhite = 0xffffff;
constexpr int16_t kPaperA4 = 9;
constexpr int16_t kPaperLegal = 5;
constexpr float kMargin = 0.75f;
constexpr float kBoxWidth = 2.5f, kBoxHeight = 1.75f;

}  // namespace

// Sources 0 and 15 lie outside 1..14 and must reach the driver as 7.
const std::vector<PaperPage>& fourPapers() {
    static const std::vector<PaperPage> pages = {
        {"letter portrait", ZUVO_PAPER_LETTER, ZUVO_PORTRAIT, 7, Corner::TopLeft,  //
         DMORIENT_PORTRAIT, DMPAPER_LETTER, 7, 2550, 3300},
        {"letter landscape", ZUVO_PAPER_LETTER, ZUVO_LANDSCAPE, 0, Corner::TopRight,  //
         DMORIENT_LANDSCAPE, DMPAPER_LETTER, 7, 3300, 2550},
        {"A4 portrait", kPaperA4, ZUVO_PORTRAIT, 4, Corner::BottomLeft,  //
         DMORIENT_PORTRAIT, DMPAPER_A4, 4, 2479, 3508},
        {"legal portrait", kPaperLegal, ZUVO_PORTRAIT, 15, Corner::BottomRight,  //
         DMORIENT_PORTRAIT, DMPAPER_LEGAL, 7, 2550, 4200},
    };
    return pages;
}

PageSize pageSizeOf(const PaperPage& page) {
    return pageSizeInches(page.paper, page.orientation == ZUVO_LANDSCAPE);
}

InchBox redBoxOf(const PaperPage& page) {
    PageSize size = pageSizeOf(page);
    bool right = page.boxCorner == Corner::TopRight || page.boxCorner == Corner::BottomRight;
    bool bottom = page.boxCorner == Corner::BottomLeft || page.boxCorner == Corner::BottomRight;
    float left = right ? size.width - kMargin - kBoxWidth : kMargin;
    float top = bottom ? size.height - kMargin - kBoxHeight : kMargin;
    return {left, top, left + kBoxWidth, top + kBoxHeight};
}

std::vector<uint8_t> fourPaperDocument(const std::string& title, bool zeroSizeFont) {
    DocumentWriter doc;
    doc.header().setTitle(title);
    int number = 0;
    for (const PaperPage& page : fourPapers()) {
        doc.newPage(page.paper, page.orientation, page.source);
        if (zeroSizeFont && number == 0) {
            doc.add({REC_PAGENO, NumberRecord{1.5f, 5, ZUVO_LEFT, 90}});
            doc.font("Arial", 0);
            doc.text(1.5f, 3, "A font of size 0");
        }
        PageSize size = pageSizeOf(page);
        doc.rect(0.5f, 0.5f, size.width - 0.5f, size.height - 0.5f, 3, kWhite, 0);
        InchBox box = redBoxOf(page);
        doc.rect(box.left, box.top, box.right, box.bottom, -1, kRed, kRed);
        doc.font("Arial", 40, ZUVO_FONTBOLD, kBlue);
        doc.text(size.width / 2, size.height / 2 - 0.3f, "Page " + std::to_string(++number),
                 ZUVO_CENTER);
    }
    return doc.finish();
}

std::vector<std::vector<uint8_t>> fourPaperPageRecords(const std::vector<uint8_t>& document) {
    MemorySource source(document);
    DocumentReader reader(source, 0);
    if (!reader.readHeader()) return {};
    reader.fetchPageTable();
    std::vector<std::vector<uint8_t>> pages;
    for (size_t i = 1; i <= reader.pageTable().size(); ++i)
        pages.push_back(reader.fetchPage(static_cast<int32_t>(i)));
    return pages;
}

RenderSettings fourPaperRenderSettings() {
    RenderingStartup startup = InitRendering();
    RenderSettings settings;
    settings.pageCount = static_cast<int32_t>(fourPapers().size());
    settings.decimalSeparator = startup.decimalSeparator;
    settings.screenResolutionY = startup.screen.vertical;
    return settings;
}

std::unique_ptr<PageBitmap> renderAtPdfScale(const std::vector<uint8_t>& pageBytes, int index,
                                             const RenderSettings& settings) {
    PageSize size = pageSizeOf(fourPapers()[index]);
    auto bitmap = PageBitmap::create(static_cast<int32_t>(std::lround(size.width * kPdfScaleDpi)),
                                     static_cast<int32_t>(std::lround(size.height * kPdfScaleDpi)));
    if (!bitmap) return nullptr;
    StandaloneRenderHost host;
    host.setZoom(1.0);
    GdiDevice device(bitmap->dc());
    RenderTarget target;
    target.page = static_cast<int16_t>(index + 1);
    target.resolutionX = kPdfScaleDpi;
    target.resolutionY = kPdfScaleDpi;
    renderPage(device, pageBytes, target, settings, host);
    return bitmap;
}

std::string driverPageLine(int pageNumber, int16_t orientation, int32_t physicalWidth,
                           int32_t physicalHeight, int32_t dpi) {
    return std::to_string(pageNumber) + " " + std::to_string(orientation) + " " +
           std::to_string(physicalWidth) + " " + std::to_string(physicalHeight) + " " +
           std::to_string(dpi) + "\n";
}

bool writeTextFile(const std::string& path, const std::string& text) {
    std::ofstream file(std::filesystem::u8path(path), std::ios::binary);
    file << text;
    file.close();
    return !file.fail();
}

}  // namespace zuvo
