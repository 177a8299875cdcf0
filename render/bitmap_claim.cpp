/*
 * Judges from a bitmap file's first bytes whether its claimed size is plausible. The cursor reads
 * fields in file order, so every skipped field counts: leaving one out would shift all that
 * follow.
 */
#include "render/bitmap_claim.h"

#include "format/byte_cursor.h"

namespace zuvo {

namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;  // 16-bit width and height
constexpr uint32_t kInfoHeaderBytes = 40;  // and the later, longer forms
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;

struct Claim {
    int64_t width = 0, height = 0;
    int64_t bitsPerPixel = 0;
    uint32_t compression = kUncompressed;
};

}  // namespace

bool bitmapClaimFits(const uint8_t* head, size_t headSize, uint64_t fileSize) {
    if (headSize > fileSize) headSize = static_cast<size_t>(fileSize);
    ByteCursor in(head, headSize);
    if (in.u16() != 0x4d42) return false;  // "BM"
    // Skips the other 12 bytes of the file header, up to the information header's size field.
    in.take(kFileHeaderBytes - 2);
    const uint32_t headerBytes = in.u32();
    if (kFileHeaderBytes + headerBytes > fileSize) return false;

    Claim claim;
    if (headerBytes == kCoreHeaderBytes) {
        claim.width = in.u16();
        claim.height = in.u16();
        in.u16();  // planes
        claim.bitsPerPixel = in.u16();
    } else if (headerBytes >= kInfoHeaderBytes) {
        claim.width = in.i32();
        claim.height = in.i32();  // negative: rows top-down
        in.u16();                 // planes
        claim.bitsPerPixel = in.u16();
        claim.compression = in.u32();
    } else {
        return false;
    }
    // Done in 64 bits, since the lowest 32-bit height has no positive 32-bit counterpart.
    if (claim.height < 0) claim.height = -claim.height;
    if (claim.width <= 0 || claim.height <= 0) return false;
    if (claim.width * claim.height > kMaxBitmapPixels) return false;

    // Compressed pixels have no size that follows from the dimensions, so for them the pixel limit
    // is the last check.
    if (claim.compression != kUncompressed && claim.compression != kBitFields) return true;
    // Rows of whole 32-bit words. Any colour table comes on top of this.
    const uint64_t rowBytes =
        static_cast<uint64_t>((claim.width * claim.bitsPerPixel + 31) / 32 * 4);
    // For example, 5 pixels at 24 bits are 120 bits, which take 4 words or 16 bytes a row; 3 rows
    // need 48 bytes.
    const uint64_t pixelBytes = rowBytes * static_cast<uint64_t>(claim.height);
    return pixelBytes <= fileSize - kFileHeaderBytes - headerBytes;
}

}  // namespace zuvo
