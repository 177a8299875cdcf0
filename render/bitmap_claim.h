// What a bitmap file's headers claim, checked before anything is loaded or
// allocated for it: the platform's loader sizes its buffers from the
// headers, so a few bytes claiming 60,000 x 60,000 pixels would otherwise
// ask for gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zuvo {

// At most this many pixels (about 300 MB at 24 bits a pixel).
constexpr int64_t kMaxBitmapPixels = 100'000'000;
// The bytes the check reads from the start of a file: the file header and
// the largest information header.
constexpr size_t kBitmapHeadBytes = 14 + 124;

// True when a bitmap file of fileSize bytes, whose first bytes are head,
// may be loaded: it starts with "BM" and a whole information header, claims
// a width and a height above 0 and at most kMaxBitmapPixels pixels, and,
// when its pixels are not compressed, holds at least the bytes its rows
// need after its headers.
bool bitmapClaimFits(const uint8_t* head, size_t headSize, uint64_t fileSize);

}  // namespace zuvo
