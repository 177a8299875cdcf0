// The start-up values of rendering, read from the system: the screen's
// resolution (the desktop window's device context) and the decimal separator
// (win.ini, section intl, entry sDecimal).
#pragma once

#include <cstdint>

namespace zuvo {

struct ScreenResolution {
    int32_t horizontal = 0;
    int32_t vertical = 0;
};

// The desktop window's logical pixels per inch, as it reports them.
ScreenResolution desktopResolution();

struct RenderingStartup {
    ScreenResolution screen;  // a value below 1 made 96
    char decimalSeparator = '.';
};

// Reads both values; the viewer does this once before its windows open.
RenderingStartup InitRendering();

}  // namespace zuvo
