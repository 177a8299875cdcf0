/*
 * Patches the caller's device-mode block in place and then hands the same bytes to the device
 * before the page begins. The order matters: the reset must see the finished block, and the page
 * starts only after the reset has been accepted.
 */
#include "render/printer_page_start.h"

#include "format/byte_cursor.h"

namespace zuvo {

namespace {

bool holds(size_t size, size_t offset, size_t fieldSize) {
    // The field's end may equal size: with size 47, orientation (44 + 2 = 46) fits and is written,
    // while paperSize (46 + 2 = 48) is left alone.
    return offset + fieldSize <= size;
}

}  // namespace

void setDeviceModePage(uint8_t* block, size_t size, const PageSetup& setup) {
    if (block == nullptr) return;
    if (holds(size, DeviceModeLayout::fields, 4))
        storeU32(block + DeviceModeLayout::fields,
                 kFieldOrientation | kFieldPaperSize | kFieldDefaultSource);
    if (holds(size, DeviceModeLayout::orientation, 2))
        storeI16(block + DeviceModeLayout::orientation,
                 setup.landscape ? kLandscapeOrientation : kPortraitOrientation);
    if (holds(size, DeviceModeLayout::paperSize, 2))
        storeI16(block + DeviceModeLayout::paperSize, setup.paperSize);
    if (holds(size, DeviceModeLayout::defaultSource, 2))
        storeI16(block + DeviceModeLayout::defaultSource, setup.source);
}

PageStart startPrinterPage(DrawingDevice& device, uint8_t* block, size_t size,
                           const PageSetup& setup) {
    // Without a block the device keeps the settings it has.
    if (block != nullptr && size > 0) {
        setDeviceModePage(block, size, setup);
        if (!device.resetDevice(block, size)) return PageStart::ResetRefused;
    }
    if (!device.startPage()) return PageStart::StartRefused;
    device.textOut(0, 0, " ");
    return PageStart::Started;
}

}  // namespace zuvo
