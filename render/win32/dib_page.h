// A white 24-bit DIB section selected into a memory device context of its
// own: what pages are drawn into when their pixels are wanted afterwards
// (page images, pixel checks, benchmarks). Rows are bottom-up, as a bitmap
// file holds them.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "render/win32/gdi_handles.h"

namespace zuvo {

class DibPage {
  public:
    // Null when the size is not positive or the bitmap or its device context
    // cannot be had.
    static std::unique_ptr<DibPage> create(int32_t width, int32_t height);

    HDC dc() const { return dc_.get(); }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // Bytes of one row: three a pixel, rounded up to a multiple of four.
    size_t stride() const { return stride_; }
    size_t pixelBytes() const { return stride_ * static_cast<size_t>(height_); }

    // The header that describes bits(): 24 bits a pixel, bottom-up rows.
    BITMAPINFOHEADER infoHeader() const;

    // Paints the whole page white.
    void clear();
    // All rows, bottom row first, once the drawing GDI still holds is done.
    const uint8_t* bits() const;
    // Row y counted from the top, as blue, green, red bytes.
    const uint8_t* rowFromTop(int32_t y) const {
        return bits() + stride_ * static_cast<size_t>(height_ - 1 - y);
    }

  private:
    DibPage() = default;

    int32_t width_ = 0, height_ = 0;
    size_t stride_ = 0;
    uint8_t* bits_ = nullptr;
    UniqueCreatedDc dc_;
    UniqueGdiObject bitmap_;
    // Declared last: the bitmap leaves the device context before either goes.
    std::unique_ptr<ScopedSelection> selection_;
};

}  // namespace zuvo
