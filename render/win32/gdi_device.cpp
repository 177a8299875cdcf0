/*
 * Carries out the page renderer's drawing calls on one borrowed device context, passing GDI
 * handles through as DeviceObject values in which 0 means none. Created objects belong to the
 * caller: select() hands back the object it replaced, which has to be selected again before the
 * new one goes to deleteObject(). Bitmaps go from loadBitmapFile() to stretchBitmap(), which
 * either blits from a memory context or copies the pixels out first for a printer.
 */
#include "render/win32/gdi_device.h"

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "render/win32/device_mode_copy.h"
#include "render/win32/gdi_fonts.h"
#include "render/win32/gdi_handles.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

HGDIOBJ asObject(DeviceObject object) {
    return reinterpret_cast<HGDIOBJ>(object);
}
DeviceObject asDeviceObject(HGDIOBJ object) {
    return reinterpret_cast<DeviceObject>(object);
}

// A memory device context like the window's; the window's own context is
// given back at once. A window that is gone leaves the screen's.
UniqueCreatedDc compatibleMemoryDc(HWND window) {
    if (window != nullptr) {
        WindowDc windowDc(window);
        if (windowDc) return UniqueCreatedDc(CreateCompatibleDC(windowDc.get()));
    }
    WindowDc screenDc(nullptr);
    if (!screenDc) return UniqueCreatedDc();
    return UniqueCreatedDc(CreateCompatibleDC(screenDc.get()));
}

// GetObject returns the number of bytes it stored, so anything but a full BITMAP, such as 0 for a
// handle that is no bitmap, counts as failure.
bool bitmapSize(HBITMAP bitmap, BITMAP& info) {
    return GetObjectA(bitmap, sizeof info, &info) == static_cast<int>(sizeof info);
}

// The description handed to the printer: the 40-byte header and room for a
// colour table of up to 256 entries.
struct DibDescription {
    // Has to come first, since the whole struct is passed to GDI as a BITMAPINFO.
    BITMAPINFOHEADER header;
    // GetDIBits writes this table for depths of 8 bits or less; a plain BITMAPINFO has room for
    // one entry only.
    RGBQUAD colours[256];
};

// Rows of whole 32-bit words; 0 when the buffer could not be addressed.
size_t dibBufferSize(int32_t width, int32_t height, int32_t bitsPerPixel) {
    // Negative values must go before the casts, which would turn them into huge unsigned numbers.
    if (width <= 0 || height <= 0 || bitsPerPixel <= 0) return 0;
    uint64_t rowBits = static_cast<uint64_t>(width) * static_cast<uint64_t>(bitsPerPixel);
    // For 10 pixels of 24 bits, 240 bits round up to 8 words, or 32 bytes a row.
    uint64_t stride = (rowBits + 31) / 32 * 4;
    uint64_t total = stride * static_cast<uint64_t>(height);
    // GDI counts image sizes in 32-bit signed values.
    if (total > 0x7fffffffu || total > SIZE_MAX) return 0;
    return static_cast<size_t>(total);
}

}  // namespace

DeviceObject GdiDevice::createFont(const LogicalFont& font) {
    LOGFONTA description = toLogFontA(font);
    return asDeviceObject(CreateFontIndirectA(&description));
}

DeviceObject GdiDevice::createPen(int32_t width, uint32_t colour) {
    return asDeviceObject(CreatePen(PS_SOLID, width, static_cast<COLORREF>(colour)));
}

DeviceObject GdiDevice::createSolidBrush(uint32_t colour) {
    return asDeviceObject(CreateSolidBrush(static_cast<COLORREF>(colour)));
}

// Both failure values of SelectObject, null and HGDI_ERROR, come out as 0, and selecting 0 does
// nothing, so a caller can pass the result back later without checking it.
DeviceObject GdiDevice::select(DeviceObject object) {
    if (object == 0) return 0;
    HGDIOBJ previous = SelectObject(dc_, asObject(object));
    return previous == HGDI_ERROR ? 0 : asDeviceObject(previous);
}

void GdiDevice::deleteObject(DeviceObject object) {
    if (object != 0) DeleteObject(asObject(object));
}

int32_t GdiDevice::textWidth(const std::string& text) {
    SIZE size = {};
    // Measured with the font selected at that moment; a failure gives 0, the same as empty text.
    if (!GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size)) return 0;
    return size.cx;
}

int32_t GdiDevice::textWidth(const std::u16string& text) {
    SIZE size = {};
    // The length counts UTF-16 units, so a character outside the basic plane counts as two.
    if (!GetTextExtentPoint32W(dc_, wideChars(text), static_cast<int>(text.size()), &size))
        return 0;
    return size.cx;
}

TextMetrics GdiDevice::textMetrics() {
    TEXTMETRICA metrics = {};
    TextMetrics result;
    if (!GetTextMetricsA(dc_, &metrics)) return result;
    result.height = metrics.tmHeight;
    result.internalLeading = metrics.tmInternalLeading;
    result.externalLeading = metrics.tmExternalLeading;
    return result;
}

// Measures on the screen whatever dc_ is, a printer included. The locals go in reverse order: the
// old font is selected back, the new one deleted, and only then the context released. A failure at
// any step gives 0.
int32_t GdiDevice::screenCellHeight(const LogicalFont& font) {
    WindowDc screen(nullptr);
    if (!screen) return 0;
    LOGFONTA description = toLogFontA(font);
    UniqueGdiObject created(CreateFontIndirectA(&description));
    if (!created) return 0;
    ScopedSelection selected(screen.get(), created.get());
    TEXTMETRICA metrics = {};
    if (!selected.ok() || !GetTextMetricsA(screen.get(), &metrics)) return 0;
    return metrics.tmHeight;
}

void GdiDevice::setTextColour(uint32_t colour) {
    SetTextColor(dc_, static_cast<COLORREF>(colour));
}

void GdiDevice::setTransparentBackground() {
    // Later text leaves the pixels between its strokes alone; clippedTextOut() still fills its
    // box, because ETO_OPAQUE does not depend on this mode.
    SetBkMode(dc_, TRANSPARENT);
}

void GdiDevice::setTextAlign(TextAlign align) {
    UINT horizontal = TA_LEFT;
    if (align == TextAlign::CentreTop) horizontal = TA_CENTER;
    if (align == TextAlign::RightTop) horizontal = TA_RIGHT;
    SetTextAlign(dc_, horizontal | TA_TOP);
}

void GdiDevice::textOut(int32_t x, int32_t y, const std::string& text) {
    TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size()));
}

void GdiDevice::textOut(int32_t x, int32_t y, const std::u16string& text) {
    TextOutW(dc_, x, y, wideChars(text), static_cast<int>(text.size()));
}

void GdiDevice::clippedTextOut(int32_t x, int32_t y, const DeviceRect& box,
                               const std::string& text) {
    // The same rectangle bounds the fill and the text, so glyphs that run past the box are cut
    // off.
    RECT clip = {box.left, box.top, box.right, box.bottom};
    // Opaque: the box is filled with the background colour first.
    ExtTextOutA(dc_, x, y, ETO_CLIPPED | ETO_OPAQUE, &clip, text.data(),
                static_cast<UINT>(text.size()), nullptr);
}

void GdiDevice::moveTo(int32_t x, int32_t y) {
    MoveToEx(dc_, x, y, nullptr);
}

void GdiDevice::lineTo(int32_t x, int32_t y) {
    // The end point itself is not drawn, but it becomes the current position from which the next
    // lineTo() starts.
    LineTo(dc_, x, y);
}

void GdiDevice::rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // The selected pen draws the outline and the selected brush fills the inside.
    Rectangle(dc_, left, top, right, bottom);
}

DeviceObject GdiDevice::loadBitmapFile(const std::string& path, int32_t& width, int32_t& height) {
    // Set before anything can fail, so every return of 0 comes with a size of 0 by 0.
    width = 0;
    height = 0;
    const std::u16string widePath = wideFromUtf8(path);
    if (widePath.empty()) return 0;
    // Without LR_CREATEDIBSECTION the image becomes a bitmap in the screen's format, which is why
    // stretchBitmap() converts it for printers.
    UniqueGdiObject bitmap(LoadImageW(nullptr, wideChars(widePath), IMAGE_BITMAP, 0, 0,
                                      LR_LOADFROMFILE | LR_VGACOLOR));
    if (!bitmap) return 0;
    BITMAP info = {};
    if (!bitmapSize(static_cast<HBITMAP>(bitmap.get()), info)) return 0;
    width = info.bmWidth;
    height = info.bmHeight;
    // Ownership passes to the caller here; the earlier returns delete the bitmap.
    return asDeviceObject(bitmap.release());
}

// Scales the whole bitmap into the target rectangle. The bitmap must not be selected into another
// context: GDI allows a bitmap in one at a time, and GetDIBits needs it in none.
bool GdiDevice::stretchBitmap(DeviceObject object, int32_t left, int32_t top, int32_t width,
                              int32_t height, bool printerPath) {
    HBITMAP bitmap = static_cast<HBITMAP>(asObject(object));
    BITMAP info = {};
    if (bitmap == nullptr || !bitmapSize(bitmap, info)) return false;
    UniqueCreatedDc memoryDc = compatibleMemoryDc(bitmapWindow_);
    if (!memoryDc) return false;

    if (!printerPath) {
        // Declared after memoryDc, so the bitmap is out of the context before that is deleted.
        ScopedSelection selected(memoryDc.get(), bitmap);
        if (!selected.ok()) return false;
        return StretchBlt(dc_, left, top, width, height, memoryDc.get(), 0, 0, info.bmWidth,
                          info.bmHeight, SRCCOPY) != FALSE;
    }

    // Printers take the pixels as a device-independent bitmap: a device
    // bitmap belongs to the screen it was made for.
    DibDescription description = {};
    BITMAPINFOHEADER& header = description.header;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = info.bmWidth;
    header.biHeight = info.bmHeight;  // positive: rows bottom-up
    header.biPlanes = 1;
    header.biBitCount = info.bmBitsPixel;
    header.biCompression = BI_RGB;
    // GetDIBits writes every row padded to 32 bits, so the buffer has to be counted the same way.
    size_t bufferSize = dibBufferSize(info.bmWidth, info.bmHeight, info.bmBitsPixel);
    if (bufferSize == 0) return false;
    // A large image that finds no memory ends in false like the other failures, not in an
    // exception.
    std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[bufferSize]);
    if (!pixels) return false;
    BITMAPINFO* bitmapInfo = reinterpret_cast<BITMAPINFO*>(&description);
    if (GetDIBits(memoryDc.get(), bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.get(),
                  bitmapInfo, DIB_RGB_COLORS) == 0) {
        return false;
    }
    return StretchDIBits(dc_, left, top, width, height, 0, 0, info.bmWidth, info.bmHeight,
                         pixels.get(), bitmapInfo, DIB_RGB_COLORS, SRCCOPY) != 0;
}

// ResetDC is not allowed between StartPage and EndPage, so a change of settings has to come before
// startPage().
bool GdiDevice::resetDevice(const uint8_t* deviceMode, size_t size) {
    if (deviceMode == nullptr || size == 0) return false;
    std::vector<uint8_t> block = deviceModeForDriver(deviceMode, size);
    return ResetDCA(dc_, reinterpret_cast<const DEVMODEA*>(block.data())) != nullptr;
}

bool GdiDevice::startPage() {
    // StartPage reports failure as zero or less.
    return StartPage(dc_) > 0;
}

RenderTarget printerTarget(HDC printerDc) {
    RenderTarget target;
    target.printer = true;
    target.resolutionX = GetDeviceCaps(printerDc, LOGPIXELSX);
    target.resolutionY = GetDeviceCaps(printerDc, LOGPIXELSY);
    // With a margin of 100 dots the offset is -100, so a point 300 dots from the paper's edge is
    // drawn at 200, counted from the printable area where GDI's origin lies.
    target.offsetX = -GetDeviceCaps(printerDc, PHYSICALOFFSETX);
    target.offsetY = -GetDeviceCaps(printerDc, PHYSICALOFFSETY);
    return target;
}

}  // namespace zuvo
