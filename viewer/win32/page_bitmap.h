// The page view's off-screen page: a screen-compatible bitmap held in its
// own memory device context. Pages are drawn into it once per change of
// page, zoom or size; painting and scrolling only copy from it.
#pragma once

#include <windows.h>

#include <optional>

#include "render/win32/gdi_handles.h"
#include "viewer/core/page_layout.h"

namespace zuvo {

class PageBitmap {
  public:
    PageBitmap() = default;
    ~PageBitmap() { release(); }
    PageBitmap(const PageBitmap&) = delete;
    PageBitmap& operator=(const PageBitmap&) = delete;

    // Makes the device and a bitmap of the given size from the desktop's
    // context. A failure leaves no bitmap: drawing then shows nothing.
    bool create(BitmapSize size);
    // Replaces the bitmap by a larger one when size asks for more; the
    // device stays the same, so whoever draws into it carries on.
    bool growTo(BitmapSize size);
    // Selects the bitmap out of its device and deletes both.
    void release();

    // White with a one-pixel black line along the four edges.
    void clear();

    HDC dc() const { return device_.get(); }
    BitmapSize size() const { return size_; }
    bool exists() const { return bitmap_.valid(); }

  private:
    UniqueCreatedDc device_;
    UniqueGdiObject bitmap_;
    // The bitmap selected into the device; ending it puts the device's own
    // back, before the bitmap and the device are deleted.
    std::optional<ScopedSelection> selection_;
    BitmapSize size_;
};

}  // namespace zuvo
