// Placing the page area and its scroll bars, scrolling, and the page bitmap size.
#pragma once

#include <cstdint>

namespace zuvo {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct PageLayoutInput {
    int statusBarWidth = 0;
    int statusBarTop = 0;
    int toolBarBottom = 0;
    int zoomedPageWidth = 0;   // pw
    int zoomedPageHeight = 0;  // ph
    int verticalBarWidth = 0;  // system metrics
    int horizontalBarHeight = 0;
};

struct PageLayout {
    PixelRect pageArea;  // main window client coordinates
    bool horizontalBarShown = false;
    bool verticalBarShown = false;
    PixelRect horizontalBar;  // meaningful only when shown
    PixelRect verticalBar;
};

// Zoomed page size in pixels for a page in inches.
int zoomedPixels(double inches, int resolution, double zoom);

// Where the page area and the scroll bars go for the window and page in
// input: the rule the page view's layout applies.
PageLayout computePageLayout(const PageLayoutInput& input);

enum class ScrollRequest { LineForward, PageForward, LineBack, PageBack, ThumbReleased, Other };

// New position (0 to 100) of a scroll bar after a request.
int scrolledPosition(int position, ScrollRequest request, int thumbPosition);

// Position a bar moves to so that the clicked point stays in view; 0 when
// the bar is hidden.
int scrollPositionToward(bool barShown, int position, int clicked, int zoomedPageSize,
                         int pageAreaSize);

// Top-left pixel of the page bitmap copied into the page area.
int showSourceOffset(bool anyBarShown, int position, double zoomedPageSize, int pageAreaSize);

// A zoom below 100 % with viewFlags 2048 shows a 100 % drawing shrunk.
bool showsShrunkFullSizeDrawing(double zoom, int32_t viewFlags);

// Whether a point lies over the page area, edges included.
bool isInside(const PixelRect& rect, int x, int y);

struct BitmapSize {
    int width = 0;
    int height = 0;
};

// 17.5 inches square at the screen resolution, grown when a zoomed page
// (plus its one-pixel edge lines) needs more; never shrunk.
BitmapSize pageBitmapSize(BitmapSize current, int resolutionX, int resolutionY, int zoomedPageWidth,
                          int zoomedPageHeight);

}  // namespace zuvo
