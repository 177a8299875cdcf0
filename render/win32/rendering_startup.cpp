/*
 * Reads the screen's resolution and the decimal separator from Windows. desktopResolution() gives
 * the values as found, or zeros without a device context, and InitRendering() passes them through
 * screenResolutionOrDefault() before handing them out.
 */
#include "render/win32/rendering_startup.h"

#include <windows.h>

#include <string>

#include "render/startup_values.h"
#include "render/win32/gdi_handles.h"

namespace zuvo {

ScreenResolution desktopResolution() {
    ScreenResolution resolution;
    HWND desktop = GetDesktopWindow();
    WindowDc dc(desktop);
    if (!dc) return resolution;
    resolution.horizontal = GetDeviceCaps(dc.get(), LOGPIXELSX);
    resolution.vertical = GetDeviceCaps(dc.get(), LOGPIXELSY);
    return resolution;
}

RenderingStartup InitRendering() {
    RenderingStartup values;
    ScreenResolution desktop = desktopResolution();
    values.screen.horizontal = screenResolutionOrDefault(desktop.horizontal);
    values.screen.vertical = screenResolutionOrDefault(desktop.vertical);

    char separator[16] = {};
    // The returned length leaves out the closing zero; without an entry the default point is
    // copied.
    DWORD length = GetProfileStringA("intl", "sDecimal", ".", separator, sizeof separator);
    values.decimalSeparator = decimalSeparatorFrom(std::string(separator, length));
    return values;
}

}  // namespace zuvo
