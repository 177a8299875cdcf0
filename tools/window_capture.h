// What the screen shows of a window, as a 24-bit page image.
#pragma once

#include <windows.h>

#include <memory>

#include "render/win32/dib_page.h"

namespace zuvo {

// The window's whole rectangle as the desktop shows it now; null when the
// window has no area or the screen cannot be read.
std::unique_ptr<DibPage> captureWindow(HWND window);

}  // namespace zuvo
