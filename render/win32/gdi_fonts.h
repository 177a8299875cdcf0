// Fonts from logical-font descriptions: for a given device, and for the
// screen (the viewer's own windows, the page's default font).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "render/drawing_device.h"
#include "render/win32/gdi_handles.h"

namespace zuvo {

// The platform's form of a logical font; the face is cut to what its field holds.
LOGFONTA toLogFontA(const LogicalFont& font);

// A font of the given size in points for the device's own vertical
// resolution, turned by angle degrees; the caller owns it.
UniqueGdiObject CreatePageFont(HDC dc, const std::string& face, int16_t style, double points,
                               int16_t angle);

// The same for the screen (the desktop window's resolution), unturned.
UniqueGdiObject CreateScreenFont(const std::string& face, int16_t style, double points);

}  // namespace zuvo
