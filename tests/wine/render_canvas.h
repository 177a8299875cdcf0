// What the Wine tests of the renderer draw on: a white 24-bit DIB section in
// a memory device context, so that every pixel can be read back, and pages
// built with the document writer.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "format/document_writer.h"
#include "render/page_renderer.h"
#include "render/win32/dib_page.h"

namespace zuvo {

constexpr uint32_t kWhite = 0xffffff;

class Canvas {
  public:
    Canvas(int32_t width, int32_t height);

    bool ok() const { return page_ != nullptr; }
    HDC dc() const { return page_->dc(); }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }

    // In the COLORREF layout: red in the low byte.
    uint32_t pixel(int32_t x, int32_t y) const;
    bool ink(int32_t x, int32_t y) const { return pixel(x, y) != kWhite; }
    // Columns [from, to) of row y holding anything but white.
    std::vector<int32_t> inkColumns(int32_t y, int32_t from, int32_t to) const;
    // Leftmost and rightmost ink column in rows [top, bottom); -1 when none.
    int32_t firstInkColumn(int32_t top, int32_t bottom) const;
    int32_t lastInkColumn(int32_t top, int32_t bottom) const;
    bool samePixels(const Canvas& other) const;
    // Row y (0 = top) as blue, green, red bytes, as 24-bit bitmap files hold them.
    const uint8_t* row(int32_t y) const;

  private:
    int32_t width_;
    int32_t height_;
    std::unique_ptr<DibPage> page_;
};

// The bytes of the one page a writer callback builds (a letter page unless
// the callback starts the page itself: newPage is called first).
std::vector<uint8_t> pageOf(const std::function<void(DocumentWriter&)>& build,
                            int16_t paperSize = ZUVO_PAPER_LETTER,
                            int16_t orientation = ZUVO_PORTRAIT);

// Draws page bytes on the canvas at 96 dpi (the canvas's own), zoom 1.
void drawOn(Canvas& canvas, const std::vector<uint8_t>& page, RenderHost& host,
            char decimalSeparator = '.');

}  // namespace zuvo
