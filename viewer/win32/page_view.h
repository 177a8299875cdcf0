// The page view: the current page drawn into the page bitmap at the zoom of
// the zoom box, and shown in the main window's page area with scroll bars
// when it does not fit. Only a change of page, zoom or size draws the page;
// painting and scrolling copy pixels from the bitmap.
#pragma once

#include <windows.h>

namespace zuvo {

// At window set-up: the page bitmap, and the layout hook the renderer calls.
void createPageBitmap();
// At closing: the bitmap and its device go.
void releasePageBitmap();

// Renders the current page anew and shows it.
void drawPageView();
// Copies the visible part of the page bitmap into the page area.
void showPageView(HDC pageAreaDc);
// The same on the page area's own device context.
void showPageViewNow();
// Reads and normalises the zoom box; the percentage it stands for.
int readZoom();

// The main window's paint message.
void paintPageView();
// WM_HSCROLL / WM_VSCROLL from one of the page view's bars.
void scrollPageView(HWND bar, int request, int thumbPosition);
// Pointer moves and clicks, at points in the main window's client area.
void trackPointer(POINT point);
void clickOnPage(POINT point, bool zoomIn);
bool isOverPage(POINT point);

// One direction of the page view, for scrolling by the wheel and the keys.
struct PageViewAxis {
    bool barShown = false;
    int position = 0;  // the bar's, 0 to 100
    int zoomedPageSize = 0;
    int pageAreaSize = 0;
};
PageViewAxis pageViewAxis(bool vertical);
// Moves one bar; showPageViewNow() shows the page there.
void setPageViewPosition(bool vertical, int position);
// Writes a percentage into the zoom box and draws the page at it, as a
// click on the page does.
void zoomPageView(int percent);

}  // namespace zuvo
