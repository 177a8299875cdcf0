// The headers of a 24-bit Windows bitmap file with bottom-up rows: the rows
// of a bottom-up 24-bit DIB section follow them byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zuvo {

constexpr size_t kBmpHeadersSize = 14 + 40;

// Bytes of one row of 24-bit pixels, padded to whole 32-bit words.
size_t bmpRowStride(int32_t width);

// File header and information header for width x height pixels (both > 0)
// drawn at dpi pixels per inch.
std::vector<uint8_t> bmpHeaders24(int32_t width, int32_t height, int32_t dpi);

}  // namespace zuvo
