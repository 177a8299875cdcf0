// A page-sized 24-bit DIB section selected into its own memory device
// context: what pages are rendered into to read their pixels back or to
// measure how fast they render.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "render/win32/gdi_handles.h"

namespace zuvo {

struct Rgb {
    uint8_t red = 0, green = 0, blue = 0;
};

class PageBitmap {
  public:
    // Null when the bitmap or its device context cannot be had.
    static std::unique_ptr<PageBitmap> create(int32_t width, int32_t height);

    HDC dc() const { return dc_.get(); }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }

    // Paints the whole bitmap white, as the page view does before drawing.
    void clear();
    // The pixel at (x, y), y counted from the top; black outside the bitmap.
    Rgb pixel(int32_t x, int32_t y) const;
    // Binary PPM (P6), top row first; false when the file cannot be written.
    bool writePpm(const std::string& path) const;

  private:
    PageBitmap() = default;

    int32_t width_ = 0, height_ = 0;
    size_t stride_ = 0;
    const uint8_t* bits_ = nullptr;  // bottom-up rows of blue, green, red
    UniqueGdiObject bitmap_;
    UniqueCreatedDc dc_;  // deleted before the bitmap it holds
};

}  // namespace zuvo
