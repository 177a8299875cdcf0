#include "render/bitmap_fit.h"

namespace zuvo {

namespace {

// numerator / denominator to the nearest integer, halves to even; both positive.
int64_t divideRounded(int64_t numerator, int64_t denominator) {
    int64_t quotient = numerator / denominator;
    int64_t twiceRemainder = 2 * (numerator % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

}  // namespace

FittedSize fitBitmap(int32_t bitmapWidth, int32_t bitmapHeight, int32_t boxWidth,
                     int32_t boxHeight) {
    if (bitmapWidth <= 0 || bitmapHeight <= 0 || boxWidth <= 0 || boxHeight <= 0) return {};
    const int64_t bw = bitmapWidth, bh = bitmapHeight, w = boxWidth, h = boxHeight;
    // bw / bh <= w / h, compared exactly. The fitted side never exceeds the
    // box's, so it stays within 32 bits.
    if (bw * h <= w * bh) return {static_cast<int32_t>(divideRounded(bw * h, bh)), boxHeight};
    return {boxWidth, static_cast<int32_t>(divideRounded(bh * w, bw))};
}

}  // namespace zuvo
