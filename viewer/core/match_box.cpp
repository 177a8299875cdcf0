/*
 * Works out the device box of a found text while its page is being drawn. Each textDrawn overload
 * ignores records other than the match's, turns the match's place into offsets in the string that
 * was drawn, and hands these to measure. That asks the device for text widths and passes them to
 * drawnRunBox, which handles alignment, turning and clipping. The result stays in box_, where a
 * later drawing of the same record replaces it.
 */
#include "viewer/core/match_box.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "viewer/core/page_text.h"

namespace zuvo {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The left edge of the text for the alignment the device drew it with.
int32_t textLeft(const DrawnText& where, int32_t width) {
    switch (where.align) {
        case TextAlign::CentreTop:
            return where.x - width / 2;
        case TextAlign::RightTop:
            return where.x - width;
        case TextAlign::LeftTop:
            break;
    }
    return where.x;
}

// The upright box around the run turned about the text's reference point:
// along the baseline (cos, -sin) on a device whose y grows downwards, and
// down the glyphs at right angles to it.
DeviceRect turnedRunBox(const DrawnText& where, int32_t runStart, int32_t runEnd, int32_t height) {
    const double radians = where.angle * kPi / 180;
    // At 90 degrees the baseline direction is (0, -1), up the screen, and the way down the glyphs
    // is (1, 0), to the right.
    const double alongX = std::cos(radians), alongY = -std::sin(radians);
    const double downX = -alongY, downY = alongX;
    double left = where.x, right = where.x, top = where.y, bottom = where.y;
    // The first corner replaces the starting values, because the reference point lies outside the
    // box when the run begins further along the text.
    bool first = true;
    for (int32_t along : {runStart, runEnd}) {
        for (int32_t down : {0, height}) {
            const double x = where.x + along * alongX + down * downX;
            const double y = where.y + along * alongY + down * downY;
            left = first ? x : std::min(left, x);
            right = first ? x : std::max(right, x);
            top = first ? y : std::min(top, y);
            bottom = first ? y : std::max(bottom, y);
            first = false;
        }
    }
    // Rounding outwards keeps the whole run inside the box.
    return {static_cast<int32_t>(std::floor(left)), static_cast<int32_t>(std::floor(top)),
            static_cast<int32_t>(std::ceil(right)), static_cast<int32_t>(std::ceil(bottom))};
}

}  // namespace

DeviceRect drawnRunBox(const DrawnText& where, int32_t runStart, int32_t runEnd, int32_t width,
                       int32_t height) {
    // Turned text is placed from its reference point alone; alignment, whole width and clip do not
    // enter into it.
    if (where.angle != 0) return turnedRunBox(where, runStart, runEnd, height);
    // For right-aligned text at x 500 and 200 wide, the left edge is 300, so a run from 50 to 80
    // covers 350 to 380.
    const int32_t left = textLeft(where, width);
    DeviceRect box{left + runStart, where.y, left + runEnd, where.y + height};
    if (where.clipped) {
        // A run wholly outside the clip collapses to zero width or height, which measure takes as
        // nothing to mark. std::clamp needs the clip's edges in order, left not beyond right and
        // top not beyond bottom.
        box.left = std::clamp(box.left, where.clip.left, where.clip.right);
        box.right = std::clamp(box.right, where.clip.left, where.clip.right);
        box.top = std::clamp(box.top, where.clip.top, where.clip.bottom);
        box.bottom = std::clamp(box.bottom, where.clip.top, where.clip.bottom);
    }
    return box;
}

MatchBoxObserver::MatchBoxObserver(const TextMatch& match, AnsiToUtf8 fromAnsi)
    : match_(match), fromAnsi_(std::move(fromAnsi)) {}

template <typename Text>
void MatchBoxObserver::measure(DrawingDevice& device, const DrawnText& where, const Text& text,
                               size_t start, size_t end) {
    // Both widths are taken from the start of the text, as drawnRunBox expects. The device must
    // still have the text's font set.
    const int32_t runStart = device.textWidth(text.substr(0, start));
    const int32_t runEnd = device.textWidth(text.substr(0, end));
    const int32_t width = device.textWidth(text);
    const DeviceRect box = drawnRunBox(where, runStart, runEnd, width, device.textMetrics().height);
    if (box.left < box.right && box.top < box.bottom) {
        box_ = box;
    } else {
        box_.reset();
    }
}

void MatchBoxObserver::textDrawn(DrawingDevice& device, const DrawnText& where,
                                 const std::string& text) {
    if (where.record != match_.record) return;
    // The match counts UTF-16 units of the converted text; the device drew bytes.
    const size_t start = ansiByteOffset(text, match_.start, fromAnsi_);
    const size_t end = ansiByteOffset(text, match_.start + match_.length, fromAnsi_);
    measure(device, where, text, start, end);
}

void MatchBoxObserver::textDrawn(DrawingDevice& device, const DrawnText& where,
                                 const std::u16string& text) {
    if (where.record != match_.record) return;
    // Wide text is already in the match's units, so the offsets only need limiting to its length;
    // a match past the end becomes an empty run and leaves no box.
    measure(device, where, text, std::min(match_.start, text.size()),
            std::min(match_.start + match_.length, text.size()));
}

}  // namespace zuvo
