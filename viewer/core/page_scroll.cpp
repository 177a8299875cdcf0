#include "viewer/core/page_scroll.h"

#include <algorithm>
#include <cstdlib>

#include "render/device_mapping.h"
#include "viewer/core/page_layout.h"

namespace zuvo {
namespace {

constexpr int kTop = 0;
constexpr int kBottom = 100;
constexpr int kLineUnits = 3;  // as a click on a scroll bar's arrow
// A screen keeps this share of the last one in view, so the reader's place
// is not lost.
constexpr double kScreenOverlap = 0.1;

}  // namespace

int WheelNotches::add(int delta) {
    // A turn the other way starts afresh: what was left of the old direction
    // must not swallow the new one.
    if ((carried_ > 0 && delta < 0) || (carried_ < 0 && delta > 0)) carried_ = 0;
    carried_ += delta;
    int notches = carried_ / kDeltaPerNotch;
    carried_ -= notches * kDeltaPerNotch;
    return notches;
}

int screenScrollUnits(int zoomedPageSize, int pageAreaSize) {
    int hidden = zoomedPageSize - pageAreaSize;
    if (hidden <= 0 || pageAreaSize <= 0) return kBottom;
    double units = kBottom * pageAreaSize * (1.0 - kScreenOverlap) / hidden;
    return std::clamp(static_cast<int>(units), kLineUnits, kBottom);
}

int wheelScrollUnits(int notches, unsigned linesPerNotch, int screenUnits) {
    // A setting of more lines than a screen holds scrolls a screen.
    long long perNotch = static_cast<long long>(linesPerNotch) * kLineUnits;
    if (linesPerNotch == kWheelScrollsScreens || perNotch > screenUnits) perNotch = screenUnits;
    return static_cast<int>(std::clamp<long long>(notches * perNotch, -kBottom, kBottom));
}

VerticalScroll scrollAcrossPages(bool barShown, int position, int units, int16_t page,
                                 int32_t pageCount) {
    // A page that fits has no bottom to reach: every step turns the page.
    bool atBottom = !barShown || position >= kBottom;
    bool atTop = !barShown || position <= kTop;
    if (units > 0 && atBottom) {
        if (page < pageCount) return {kTop, +1};
        return {position, 0};
    }
    if (units < 0 && atTop) {
        if (page > 1) return {kBottom, -1};
        return {position, 0};
    }
    return {std::clamp(position + units, kTop, kBottom), 0};
}

int scrollWithinPage(bool barShown, int position, int units) {
    if (!barShown) return kTop;
    return std::clamp(position + units, kTop, kBottom);
}

int positionShowing(bool barShown, int position, int low, int high, int zoomedPageSize,
                    int pageAreaSize) {
    int hidden = zoomedPageSize - pageAreaSize;
    if (!barShown || hidden <= 0) return position;
    // The page view shows the bitmap from this pixel on (it starts with an
    // edge line).
    int shown = showSourceOffset(true, position, zoomedPageSize, pageAreaSize);
    if (low >= shown && high <= shown + pageAreaSize) return position;
    int wanted = high - low >= pageAreaSize ? low : (low + high - pageAreaSize) / 2;
    return std::clamp(roundHalfEven((wanted - 1) * 100.0 / hidden), kTop, kBottom);
}

}  // namespace zuvo
