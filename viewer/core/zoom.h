// Reading the zoom box and the zoom steps of clicks on the page.
#pragma once

#include <cstdint>
#include <string>

namespace zuvo {

struct ZoomReading {
    int percent;          // fit percentages are not limited
    std::string boxText;  // what the zoom box shows afterwards
};

// Names of the fit entries come from the interface texts; the fit
// percentages are those of the page drawn now.
ZoomReading readZoomText(const std::string& text, const std::string& fitWindowText,
                         const std::string& fitWidthText, int fitWindowPercent,
                         int fitWidthPercent);

enum class ZoomEntry { FitWidth = 0, FitWindow = 1, Percent75 = 2, Percent100 = 3, Percent125 = 4 };

// The entry selected at window set-up from the header's initialZoom.
ZoomEntry initialZoomEntry(int32_t initialZoom);

// The text a click writes into the zoom box; the next reading limits it.
int leftClickZoomPercent(double zoom);
int rightClickZoomPercent(double zoom);

// Whole percentages fitting the page into the window (sizes in pixels,
// page in inches, resolution in pixels per inch).
int fitWidthPercent(int statusBarWidth, double pageWidthInches, int resolutionX);
int fitWindowPercent(int statusBarWidth, int statusBarTop, int toolBarBottom,
                     double pageWidthInches, double pageHeightInches, int resolutionX,
                     int resolutionY);

}  // namespace zuvo
