/*
 * Keeps a bitmap selected into a memory device for drawing pages off screen. The order of
 * selecting and deleting matters throughout, as GDI does not delete a bitmap that is still
 * selected into a device.
 */
#include "viewer/win32/page_bitmap.h"

namespace zuvo {

namespace {

UniqueGdiObject screenBitmap(BitmapSize size) {
    WindowDc desktop(GetDesktopWindow());
    if (!desktop) return UniqueGdiObject();
    return UniqueGdiObject(CreateCompatibleBitmap(desktop.get(), size.width, size.height));
}

}  // namespace

bool PageBitmap::create(BitmapSize size) {
    release();
    {
        // The desktop's context is needed only to make a compatible device and is given back at
        // the end of this block.
        WindowDc desktop(GetDesktopWindow());
        if (!desktop) return false;
        device_.reset(CreateCompatibleDC(desktop.get()));
    }
    if (!device_) return false;
    bitmap_ = screenBitmap(size);
    if (!bitmap_) return false;
    selection_.emplace(device_.get(), bitmap_.get());
    size_ = size;
    return true;
}

bool PageBitmap::growTo(BitmapSize size) {
    if (!device_) return false;
    if (size.width <= size_.width && size.height <= size_.height) return true;
    // Made before the old bitmap is given up, so a failure leaves that one in use. Its content is
    // not copied over, so the page has to be drawn again.
    UniqueGdiObject larger = screenBitmap(size);
    if (!larger) return false;
    selection_.emplace(device_.get(), larger.get());  // ends the old selection first
    bitmap_ = std::move(larger);                      // the old one is out of the device now
    size_ = size;
    return true;
}

void PageBitmap::release() {
    selection_.reset();
    bitmap_.reset();
    device_.reset();
    size_ = BitmapSize{};
}

void PageBitmap::clear() {
    if (!exists()) return;
    ScopedSelection brush(device_.get(), GetStockObject(WHITE_BRUSH));
    Rectangle(device_.get(), 0, 0, size_.width, size_.height);
}

}  // namespace zuvo
