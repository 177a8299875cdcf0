/*
 * Copies a window's rectangle from the screen into a new page image.
 */
#include "tools/window_capture.h"

#include "render/win32/gdi_handles.h"

namespace zuvo {

std::unique_ptr<DibPage> captureWindow(HWND window) {
    RECT rect{};
    if (!GetWindowRect(window, &rect)) return nullptr;
    std::unique_ptr<DibPage> shot = DibPage::create(rect.right - rect.left, rect.bottom - rect.top);
    if (!shot) return nullptr;
    // The screen's own DC, not the window's, so whatever covers the window is copied too.
    WindowDc screen(nullptr);
    if (!screen || !BitBlt(shot->dc(), 0, 0, shot->width(), shot->height(), screen.get(), rect.left,
                           rect.top, SRCCOPY))
        return nullptr;
    return shot;
}

}  // namespace zuvo
