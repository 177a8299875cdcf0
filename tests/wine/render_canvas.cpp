/*
 * Turns a page built by a callback into pixels that tests can read back. pageOf writes a one-page
 * document in memory and reads the page's bytes out again, drawOn renders those bytes through GDI,
 * and the canvas methods then inspect the bitmap. Check ok() first, because drawing and pixel
 * reads dereference the bitmap.
 */
#include "tests/wine/render_canvas.h"

#include <cstring>

#include "format/byte_source.h"
#include "format/document_reader.h"
#include "render/win32/gdi_device.h"

namespace zuvo {

Canvas::Canvas(int32_t width, int32_t height)
    : width_(width), height_(height), page_(DibPage::create(width, height)) {}

const uint8_t* Canvas::row(int32_t y) const {
    return page_->rowFromTop(y);
}

uint32_t Canvas::pixel(int32_t x, int32_t y) const {
    // Outside the canvas counts as white, so ink searches may run past an edge without finding
    // anything there.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kWhite;
    const uint8_t* p = row(y) + 3 * x;  // blue, green, red
    // Swaps the byte order: stored 00 00 FF becomes 0x0000FF, red.
    return static_cast<uint32_t>(p[2]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[0]) << 16);
}

std::vector<int32_t> Canvas::inkColumns(int32_t y, int32_t from, int32_t to) const {
    std::vector<int32_t> columns;
    for (int32_t x = from; x < to; ++x)
        if (ink(x, y)) columns.push_back(x);
    return columns;
}

// Scans whole columns from the left, so the first hit is leftmost whichever row holds it.
int32_t Canvas::firstInkColumn(int32_t top, int32_t bottom) const {
    for (int32_t x = 0; x < width_; ++x)
        for (int32_t y = top; y < bottom; ++y)
            if (ink(x, y)) return x;
    return -1;
}

int32_t Canvas::lastInkColumn(int32_t top, int32_t bottom) const {
    for (int32_t x = width_ - 1; x >= 0; --x)
        for (int32_t y = top; y < bottom; ++y)
            if (ink(x, y)) return x;
    return -1;
}

bool Canvas::samePixels(const Canvas& other) const {
    // Sizes must match first, since one byte count serves both buffers.
    if (width_ != other.width_ || height_ != other.height_) return false;
    return std::memcmp(page_->bits(), other.page_->bits(), page_->pixelBytes()) == 0;
}

std::vector<uint8_t> pageOf(const std::function<void(DocumentWriter&)>& build, int16_t paperSize,
                            int16_t orientation) {
    DocumentWriter writer;
    writer.newPage(paperSize, orientation);
    build(writer);
    MemorySource source(writer.finish());
    DocumentReader reader(source, 0);
    // An unreadable header yields an empty page.
    if (!reader.readHeader()) return {};
    reader.fetchPageTable();
    return reader.fetchPage(1);
}

void drawOn(Canvas& canvas, const std::vector<uint8_t>& page, RenderHost& host,
            char decimalSeparator) {
    GdiDevice device(canvas.dc());
    RenderTarget target;
    // Taken from the canvas's own context: at 96 dpi, one inch is 96 pixels.
    target.resolutionX = GetDeviceCaps(canvas.dc(), LOGPIXELSX);
    target.resolutionY = GetDeviceCaps(canvas.dc(), LOGPIXELSY);
    RenderSettings settings;
    settings.pageCount = 1;
    settings.decimalSeparator = decimalSeparator;
    settings.screenResolutionY = target.resolutionY;
    renderPage(device, page, target, settings, host);
}

}  // namespace zuvo
