// A document of four papers (letter, letter landscape, A4, legal) whose pages
// tell their paper, orientation and number apart: a frame half an inch inside
// the paper's edge, a red box in a corner of its own and "Page N" in blue in
// the middle. With it: what the cups-pdf queue's driver must be given for each
// page, and each page rendered on the screen path at the scale the PDF is
// rasterised at, the reference check_printed_pdf.sh compares the PDF with.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "format/paper.h"
#include "render/page_renderer.h"
#include "tests/print/page_bitmap.h"

namespace zuvo {

constexpr int32_t kPdfScaleDpi = 72;  // one pixel per PDF point

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

struct PaperPage {
    const char* name;
    int16_t paper, orientation, source;  // as the page stores them
    Corner boxCorner;                    // where the big red box sits
    // What the driver must be given and report, at the cups-pdf queue's 300 dpi.
    int16_t dmOrientation, dmPaperSize, dmDefaultSource;
    int32_t physicalWidth, physicalHeight;
};

struct InchBox {
    float left, top, right, bottom;
};

const std::vector<PaperPage>& fourPapers();
PageSize pageSizeOf(const PaperPage& page);
InchBox redBoxOf(const PaperPage& page);

// The four papers; with zeroSizeFont, page 1 also draws text with fonts of
// size 0: a turned page number before any font record, and a text after a
// font record of size 0, both black and inside the frame.
std::vector<uint8_t> fourPaperDocument(const std::string& title, bool zeroSizeFont = false);

// The document's pages as the reader gives them, first page first; empty when
// the document cannot be read back.
std::vector<std::vector<uint8_t>> fourPaperPageRecords(const std::vector<uint8_t>& document);

// Rendering settings for the four papers, from the rendering start-up.
RenderSettings fourPaperRenderSettings();

// The page of fourPapers()[index], its bytes as the reader gives them, rendered on the screen path
// at kPdfScaleDpi; null when no bitmap can be had.
std::unique_ptr<PageBitmap> renderAtPdfScale(const std::vector<uint8_t>& pageBytes, int index,
                                             const RenderSettings& settings);

// One line per page, "N orientation physical-width physical-height dpi", as
// check_printed_pdf.sh reads pages.txt.
std::string driverPageLine(int pageNumber, int16_t orientation, int32_t physicalWidth,
                           int32_t physicalHeight, int32_t dpi);

// The path is UTF-8, so it may name a file in any script.
bool writeTextFile(const std::string& path, const std::string& text);

}  // namespace zuvo
