// A page-sized 24-bit DIB section selected into its own memory device
// context: what pages are rendered into to read their pixels back or to
// measure how fast they render.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "render/win32/dib_page.h"

namespace zuvo {

struct Rgb {
    uint8_t red = 0, green = 0, blue = 0;
};

class PageBitmap {
  public:
    // Null when the bitmap or its device context cannot be had.
    static std::unique_ptr<PageBitmap> create(int32_t width, int32_t height);

    HDC dc() const { return page_->dc(); }
    int32_t width() const { return page_->width(); }
    int32_t height() const { return page_->height(); }

    // Paints the whole bitmap white, as the page view does before drawing.
    void clear() { page_->clear(); }
    // The pixel at (x, y), y counted from the top; black outside the bitmap.
    Rgb pixel(int32_t x, int32_t y) const;
    // Binary PPM (P6), top row first; false when the file cannot be written.
    bool writePpm(const std::string& path) const;

  private:
    explicit PageBitmap(std::unique_ptr<DibPage> page) : page_(std::move(page)) {}

    std::unique_ptr<DibPage> page_;
};

}  // namespace zuvo
