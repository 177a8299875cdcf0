// The input the renderer target reads, shared with the seed writer, which
// puts real pages behind it. An input is a fixed block of settings (each
// field little-endian, read as the target says) and then the device-mode
// block and the page's bytes:
//
//   u16 flags (kPrinter, kResetRefused, kStartRefused, kStretchFails,
//       kCommaDecimal, kFilesPresent), u16 zoom percent, i16 page number,
//   u16 resolution x, u16 resolution y, i16 offset x, i16 offset y,
//   i32 view flags, i32 page count, u16 screen resolution y,
//   u16 bitmap width, u16 bitmap height, u16 device-mode size
#pragma once

#include <cstddef>
#include <cstdint>

namespace zuvo::fuzz {

enum RenderFlag : uint16_t {
    kPrinter = 1,
    kResetRefused = 2,
    kStartRefused = 4,
    kStretchFails = 8,
    kCommaDecimal = 16,
    kFilesPresent = 32,
};

constexpr size_t kRenderSettingsSize = 30;

}  // namespace zuvo::fuzz
