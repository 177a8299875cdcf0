/*
 * Does the page view's arithmetic: the zoomed page size, the place of the page area and its bars,
 * bar positions, and the part of the bitmap to show. Bar positions run from 0 to 100 over the
 * hidden part of the page, whatever its size in pixels. The functions keep no state, so the caller
 * passes in the current position or bitmap size and stores what comes back.
 */
#include "viewer/core/page_layout.h"

#include "render/device_mapping.h"

#include <algorithm>

#include "viewer/core/zoom.h"

namespace zuvo {
namespace {

constexpr int kFrameMargin = 24;
constexpr int kEdgeMargin = 12;
constexpr int kFitSlack = 5;  // a page this close to fitting gets no bar
constexpr int kPageAreaTop = 44;
constexpr int kLineStep = 3;
constexpr int kPageStep = 15;
constexpr double kBitmapInches = 17.5;
constexpr int kEdgeLines = 2;

int clampPosition(int position) {
    return std::clamp(position, 0, 100);
}

}  // namespace

int zoomedPixels(double inches, int resolution, double zoom) {
    return roundHalfEven(inches * resolution * zoom);
}

PageLayout computePageLayout(const PageLayoutInput& in) {
    PageLayout out;
    // With a status bar 1000 wide, 976 pixels are free; a page of 980 still counts as fitting, and
    // the area takes the page's full 980.
    int fw = in.statusBarWidth - kFrameMargin;
    if (fw + kFitSlack >= in.zoomedPageWidth)
        fw = in.zoomedPageWidth;
    else
        out.horizontalBarShown = true;
    int fh = (in.statusBarTop - kEdgeMargin) - (in.toolBarBottom + kEdgeMargin);
    if (fh + kFitSlack >= in.zoomedPageHeight)
        fh = in.zoomedPageHeight;
    else
        out.verticalBarShown = true;
    // Both fits are decided before either bar takes its room, so one bar never calls up the other.
    if (out.verticalBarShown) fw -= in.verticalBarWidth;
    if (out.horizontalBarShown) fh -= in.horizontalBarHeight;

    int left = roundHalfEven((in.statusBarWidth - kFrameMargin - fw) / 2.0);
    // Half the bar's width to the left centres area and bar together. With a status bar of 1000, a
    // page of 500 and a bar of 17, the area runs from 250 to 733 and the bar on to 750.
    if (out.verticalBarShown) left = roundHalfEven(left - in.verticalBarWidth / 2.0);
    left += kEdgeMargin;
    out.pageArea = {left, kPageAreaTop, fw, fh};
    out.verticalBar = {left + fw, kPageAreaTop, in.verticalBarWidth, fh};
    out.horizontalBar = {left, kPageAreaTop + fh, fw, in.horizontalBarHeight};
    return out;
}

int scrolledPosition(int position, ScrollRequest request, int thumbPosition) {
    switch (request) {
        case ScrollRequest::LineForward:
            position += kLineStep;
            break;
        case ScrollRequest::PageForward:
            position += kPageStep;
            break;
        case ScrollRequest::LineBack:
            position -= kLineStep;
            break;
        case ScrollRequest::PageBack:
            position -= kPageStep;
            break;
        case ScrollRequest::ThumbReleased:
            position = thumbPosition;
            break;
        case ScrollRequest::Other:
            break;
    }
    // Clamping covers every request, the thumb's position included: a page step from 97 ends at
    // 100.
    return clampPosition(position);
}

int scrollPositionToward(bool barShown, int position, int clicked, int zoomedPageSize,
                         int pageAreaSize) {
    if (!barShown || zoomedPageSize <= 0) return 0;
    int hidden = roundHalfEven(position / 100.0 * (zoomedPageSize - pageAreaSize));
    // Dividing by the whole page size puts the clicked point at the same share of the area as of
    // the page. From position 0, a click at 400 on a page of 1000 gives 40; with an area of 400
    // that hides 240 pixels, and the point shows at 160.
    return clampPosition(roundHalfEven((hidden + clicked) * 100.0 / zoomedPageSize));
}

int showSourceOffset(bool anyBarShown, int position, double zoomedPageSize, int pageAreaSize) {
    // Pixel 0 of the bitmap is the edge line, so the page itself starts at 1.
    if (!anyBarShown) return 1;
    int hidden = roundHalfEven(zoomedPageSize - pageAreaSize);
    return roundHalfEven(hidden * position / 100.0 + 1.0);
}

bool showsShrunkFullSizeDrawing(double zoom, int32_t viewFlags) {
    constexpr int32_t kDrawAtFullSize = 2048;
    // The whole value is compared, so 2048 together with other flags does not count.
    return zoom < 1.0 && viewFlags == kDrawAtFullSize;
}

bool isInside(const PixelRect& rect, int x, int y) {
    return x >= rect.left && x <= rect.left + rect.width && y >= rect.top &&
           y <= rect.top + rect.height;
}

BitmapSize pageBitmapSize(BitmapSize current, int resolutionX, int resolutionY, int zoomedPageWidth,
                          int zoomedPageHeight) {
    BitmapSize out;
    // Taking the current size into the maximum is what keeps the bitmap from shrinking. At a
    // resolution of 96 the base size is 1680.
    out.width = std::max(
        {current.width, roundHalfEven(kBitmapInches * resolutionX), zoomedPageWidth + kEdgeLines});
    out.height = std::max({current.height, roundHalfEven(kBitmapInches * resolutionY),
                           zoomedPageHeight + kEdgeLines});
    return out;
}

}  // namespace zuvo
