// Starting a printer page with the page's own paper size, orientation and
// paper source.
#pragma once

#include <cstddef>
#include <cstdint>

#include "format/paper.h"
#include "render/drawing_device.h"

namespace zuvo {

// Where the fields sit in a printer device-mode block (ANSI layout).
struct DeviceModeLayout {
    static constexpr size_t fields = 40;         // u32 mask of the fields in use
    static constexpr size_t orientation = 44;    // i16
    static constexpr size_t paperSize = 46;      // i16
    static constexpr size_t defaultSource = 56;  // i16
};
constexpr uint32_t kFieldOrientation = 0x1;
constexpr uint32_t kFieldPaperSize = 0x2;
constexpr uint32_t kFieldDefaultSource = 0x200;
constexpr int16_t kPortraitOrientation = 1;
constexpr int16_t kLandscapeOrientation = 2;

// Writes the page's orientation, paper size and source into the block and
// makes them its only fields in use. A field the block is too small to hold
// is not written.
void setDeviceModePage(uint8_t* block, size_t size, const PageSetup& setup);

// How a printer page start went: the first step the device refused, if any.
// A refused page is not started and nothing is drawn on it.
enum class PageStart { Started, ResetRefused, StartRefused };

// Changes the block for the page (when there is one), resets the device with
// it, starts the page and draws a single space at the origin with the font
// selected. Stops at the first step the device refuses.
PageStart startPrinterPage(DrawingDevice& device, uint8_t* block, size_t size,
                           const PageSetup& setup);

}  // namespace zuvo
