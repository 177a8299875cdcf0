#include "tools/bmp_image.h"

#include "format/record_builder.h"

namespace zuvo {

size_t bmpRowStride(int32_t width) {
    return (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
}

std::vector<uint8_t> bmpHeaders24(int32_t width, int32_t height, int32_t dpi) {
    const uint32_t pixelBytes = static_cast<uint32_t>(bmpRowStride(width) * height);
    RecordBuilder bytes;
    // File header: "BM", file size, two reserved words, offset of the pixels.
    bytes.raw({'B', 'M'});
    bytes.u32(static_cast<uint32_t>(kBmpHeadersSize) + pixelBytes);
    bytes.i16(0);
    bytes.i16(0);
    bytes.u32(static_cast<uint32_t>(kBmpHeadersSize));
    // Information header: positive height means bottom-up rows.
    bytes.u32(40);
    bytes.i32(width);
    bytes.i32(height);
    bytes.i16(1);   // planes
    bytes.i16(24);  // bits per pixel
    bytes.u32(0);   // no compression
    bytes.u32(pixelBytes);
    // The file states its resolution in pixels per metre (2.54 cm an inch).
    const int32_t perMetre = (dpi * 10000 + 127) / 254;
    bytes.i32(perMetre);
    bytes.i32(perMetre);
    bytes.u32(0);  // colours used: none, no table
    bytes.u32(0);  // important colours
    return bytes.take();
}

}  // namespace zuvo
