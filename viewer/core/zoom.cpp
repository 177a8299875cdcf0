/*
 * Turns zoom box text, clicks and window sizes into whole percentages. Clicks and fits yield
 * numbers that may lie outside 25 to 125; readZoomText limits typed numbers but passes fit
 * percentages through unchanged. Both fit functions share percentOf, which compares the available
 * pixels with the page's size at 100 percent.
 */
#include "viewer/core/zoom.h"

#include "render/device_mapping.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "format/plain_text.h"

namespace zuvo {
namespace {

constexpr int kMinPercent = 25;
constexpr int kMaxPercent = 125;
constexpr int kDefaultPercent = 100;
constexpr size_t kNumberWindow = 4;  // only the first four characters count
constexpr int kFrameMargin = 24;
constexpr int kVerticalMargin = 36;

std::string trimmedUpper(const std::string& text) {
    return upperCased(trimSpaces(text));
}

// Reads digits up to the first other character, giving 0 if there are none. Leading spaces use up
// the window: three spaces and "75" read as 7. Four digits at most also keep value from
// overflowing.
int leadingNumber(const std::string& text) {
    std::string window = text.substr(0, std::min(text.size(), kNumberWindow));
    size_t i = 0;
    while (i < window.size() && window[i] == ' ') ++i;
    int value = 0;
    for (; i < window.size() && std::isdigit(static_cast<unsigned char>(window[i])); ++i)
        value = value * 10 + (window[i] - '0');
    return value;
}

int percentOf(int available, double inches, int resolution) {
    int pixels = roundHalfEven(inches * resolution);
    // Guards the division below against a page without size.
    if (pixels <= 0) return kDefaultPercent;
    // A page 8.5 inches wide at 96 pixels per inch takes 816 pixels; 1000 available pixels give
    // 122.5, rounded to 123.
    return roundHalfEven(100.0 * available / pixels);
}

}  // namespace

ZoomReading readZoomText(const std::string& text, const std::string& fitWindowText,
                         const std::string& fitWidthText, int fitWindowPercent,
                         int fitWidthPercent) {
    std::string key = trimmedUpper(text);
    // The fit names are compared first, ignoring case and outer spaces, because as numbers they
    // would fall back to the default.
    if (key == trimmedUpper(fitWindowText)) return {fitWindowPercent, fitWindowText};
    if (key == trimmedUpper(fitWidthText)) return {fitWidthPercent, fitWidthText};
    int percent = leadingNumber(text);
    // Must come before the clamp, which would turn text without a number into 25 instead of 100.
    if (percent == 0) percent = kDefaultPercent;
    percent = std::clamp(percent, kMinPercent, kMaxPercent);
    return {percent, std::to_string(percent) + "%"};
}

ZoomEntry initialZoomEntry(int32_t initialZoom) {
    switch (initialZoom) {
        case 128:
            return ZoomEntry::FitWindow;
        case 256:
            return ZoomEntry::Percent75;
        case 512:
            return ZoomEntry::Percent100;
        case 1024:
            return ZoomEntry::Percent125;
        default:
            return ZoomEntry::FitWidth;
    }
}

int leftClickZoomPercent(double zoom) {
    // zoom is a factor, 1.0 being 100 percent. The result is a multiple of ten: 1.0 gives 120, and
    // 0.75 gives floor(9.5) = 9, so 90.
    return 10 * static_cast<int>(std::floor(10.0 * zoom + 2.0));
}

int rightClickZoomPercent(double zoom) {
    // Here 1.0 gives floor(8.5) = 8, so 80, and 0.75 gives 60.
    return 10 * static_cast<int>(std::floor(10.0 * zoom - 1.5));
}

int fitWidthPercent(int statusBarWidth, double pageWidthInches, int resolutionX) {
    return percentOf(statusBarWidth - kFrameMargin, pageWidthInches, resolutionX);
}

int fitWindowPercent(int statusBarWidth, int statusBarTop, int toolBarBottom,
                     double pageWidthInches, double pageHeightInches, int resolutionX,
                     int resolutionY) {
    int byWidth = percentOf(statusBarWidth - kFrameMargin, pageWidthInches, resolutionX);
    int byHeight =
        percentOf(statusBarTop - toolBarBottom - kVerticalMargin, pageHeightInches, resolutionY);
    // The smaller percentage lets both width and height fit.
    return std::min(byWidth, byHeight);
}

}  // namespace zuvo
