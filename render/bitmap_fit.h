// Fitting a bitmap into a box while keeping its proportions.
#pragma once

#include <cstdint>

namespace zuvo {

struct FittedSize {
    int32_t width = 0;
    int32_t height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// The drawn size of a bitmap of bitmapWidth x bitmapHeight pixels in a box of
// boxWidth x boxHeight device units: the box's full height when the bitmap is
// no wider in proportion than the box, its full width otherwise. Small
// bitmaps are enlarged like large ones are reduced. Empty when the box or the
// bitmap has no area.
FittedSize fitBitmap(int32_t bitmapWidth, int32_t bitmapHeight, int32_t boxWidth,
                     int32_t boxHeight);

}  // namespace zuvo
