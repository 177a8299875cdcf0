/*
 * Draws the current page into an off-screen bitmap and copies the visible part of it to the page
 * area. drawPageView starts the renderer, which calls back layoutPageView through the hook set by
 * createPageBitmap; that reads the zoom, places the page area and its bars and enlarges the bitmap
 * where needed. showPageView then copies pixels, using the zoom, page size and bar positions left
 * in the shared viewer state, so painting and scrolling need no new rendering. Clicks write a new
 * percentage into the zoom box and go through the same drawing path.
 */
#include "viewer/win32/page_view.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "render/device_mapping.h"
#include "render/win32/gdi_fonts.h"
#include "render/win32/gdi_handles.h"
#include "viewer/core/match_box.h"
#include "viewer/core/page_layout.h"
#include "viewer/core/zoom.h"
#include "viewer/win32/draw_page.h"
#include "viewer/win32/viewer_state.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

// In characters, without the terminator, for which the buffer has one place more.
constexpr int kZoomTextMax = 199;
// Together with the procedure this id names the subclass, so setting and removing it must use the
// same one.
constexpr UINT_PTR kPageAreaSubclass = 1;

// Window rectangles in screen coordinates; an empty one for a window that
// could not be made.
RECT windowRect(HWND window) {
    RECT rect{0, 0, 0, 0};
    if (window != nullptr) GetWindowRect(window, &rect);
    return rect;
}

// Asks for the length first and then for the text. Either request failing gives an empty string,
// which zoomBoxText takes as a sign to read the box's own text.
std::string comboEntryText(HWND box, int entry) {
    LRESULT length = SendMessageW(box, CB_GETLBTEXTLEN, entry, 0);
    if (length == CB_ERR || length < 0) return std::string();
    // CB_GETLBTEXTLEN leaves out the terminator, but CB_GETLBTEXT writes it, hence the extra
    // place.
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1, L'\0');
    LRESULT copied = SendMessageW(box, CB_GETLBTEXT, entry, reinterpret_cast<LPARAM>(text.data()));
    if (copied == CB_ERR || copied < 0) return std::string();
    return utf8FromWide(text.data(), std::min(static_cast<size_t>(copied), text.size() - 1));
}

// The selected entry goes before the window text, because while a change of selection is being
// reported the box can still show its old text. A typed zoom has no selection and is read from the
// window.
std::string zoomBoxText(HWND box) {
    LRESULT selected = SendMessageW(box, CB_GETCURSEL, 0, 0);
    if (selected != CB_ERR) {
        std::string entry = comboEntryText(box, static_cast<int>(selected));
        if (!entry.empty()) return entry;
    }
    wchar_t text[kZoomTextMax + 1] = {};
    GetWindowTextW(box, text, kZoomTextMax + 1);
    return utf8FromWide(text);
}

void placeBar(HWND bar, bool shown, const PixelRect& rect) {
    if (bar == nullptr) return;
    if (shown) {
        // Moved before it is shown, so that the bar does not appear at its old place first.
        MoveWindow(bar, rect.left, rect.top, rect.width, rect.height, TRUE);
        ShowWindow(bar, SW_SHOW);
    } else {
        ShowWindow(bar, SW_HIDE);
    }
}

// The renderer has set the page's size: read the zoom, place the page area
// and its bars, and make sure the bitmap holds the zoomed page.
void layoutPageView() {
    ViewerState& state = viewerState();
    PageViewState& view = state.pageView;
    WindowState& windows = state.windows;

    view.horizontalBarShown = false;
    view.verticalBarShown = false;
    // Must come before the zoomed sizes below, which depend on it. A reading of 75 percent is kept
    // as the factor 0.75.
    view.zoom = readZoom() / 100.0;

    RECT status = windowRect(windows.statusBar);
    RECT toolbar = windowRect(windows.toolbar);
    PageLayoutInput input;
    input.statusBarWidth = status.right - status.left;
    input.statusBarTop = status.top;
    input.toolBarBottom = toolbar.bottom;
    // The page size times the resolution times the zoom: a width of 8.5 at 96 pixels per unit and
    // zoom 0.5 comes to 408 pixels.
    input.zoomedPageWidth =
        zoomedPixels(view.geometry.size.width, view.screenResolutionX, view.zoom);
    input.zoomedPageHeight =
        zoomedPixels(view.geometry.size.height, view.screenResolutionY, view.zoom);
    input.verticalBarWidth = GetSystemMetrics(SM_CXVSCROLL);
    input.horizontalBarHeight = GetSystemMetrics(SM_CYHSCROLL);
    PageLayout layout = computePageLayout(input);

    view.horizontalBarShown = layout.horizontalBarShown;
    view.verticalBarShown = layout.verticalBarShown;
    const PixelRect& area = layout.pageArea;
    MoveWindow(windows.pageArea, area.left, area.top, area.width, area.height, TRUE);
    placeBar(windows.verticalBar, layout.verticalBarShown, layout.verticalBar);
    placeBar(windows.horizontalBar, layout.horizontalBarShown, layout.horizontalBar);

    PageBitmap& bitmap = windows.pageBitmap;
    BitmapSize needed =
        pageBitmapSize(bitmap.size(), view.screenResolutionX, view.screenResolutionY,
                       input.zoomedPageWidth, input.zoomedPageHeight);
    // One side being too small is enough to grow. A bitmap that is large enough is kept, so going
    // back to a smaller zoom costs no new one.
    if (needed.width > bitmap.size().width || needed.height > bitmap.size().height) {
        // This runs in the middle of rendering, after drawPageView has cleared the old bitmap, so
        // a grown one has to be cleared again before the page is drawn on it.
        if (bitmap.growTo(needed)) bitmap.clear();
    }
}

// The page area paints itself from the bitmap too, so that uncovering it
// alone never shows its empty frame.
LRESULT CALLBACK pageAreaProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    switch (message) {
        case WM_ERASEBKGND:
            // Claims that the background is erased, which keeps Windows from filling the area just
            // before the bitmap is copied over it.
            return 1;
        case WM_PAINT: {
            PaintDc dc(window);
            if (dc) showPageView(dc.get());
            return 0;
        }
        case WM_NCDESTROY:
            // The last message a window gets: the subclass has to be gone by then, and the message
            // still goes on to the next procedure.
            RemoveWindowSubclass(window, pageAreaProc, kPageAreaSubclass);
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

int scrollBarPosition(HWND bar) {
    return bar != nullptr ? GetScrollPos(bar, SB_CTL) : 0;
}

void setScrollBarPosition(HWND bar, int position) {
    if (bar != nullptr) SetScrollPos(bar, SB_CTL, position, TRUE);
}

// The vertical names serve both bars, since SB_LINERIGHT, SB_PAGERIGHT and their opposites have
// the same values. Dragging the thumb, SB_THUMBTRACK, falls under Other; its release is a request
// of its own.
ScrollRequest scrollRequest(int request) {
    switch (request) {
        case SB_LINEDOWN:
            return ScrollRequest::LineForward;
        case SB_PAGEDOWN:
            return ScrollRequest::PageForward;
        case SB_LINEUP:
            return ScrollRequest::LineBack;
        case SB_PAGEUP:
            return ScrollRequest::PageBack;
        case SB_THUMBPOSITION:
            return ScrollRequest::ThumbReleased;
        default:
            return ScrollRequest::Other;
    }
}

// The page area's size in pixels.
SIZE pageAreaSize() {
    RECT rect{0, 0, 0, 0};
    GetClientRect(viewerState().windows.pageArea, &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

HWND scrollBar(bool vertical) {
    const WindowState& windows = viewerState().windows;
    return vertical ? windows.verticalBar : windows.horizontalBar;
}

// Moves both bars toward the point without drawing; the caller has to show the page afterwards.
void scrollToPoint(POINT point) {
    for (bool vertical : {false, true}) {
        PageViewAxis axis = pageViewAxis(vertical);
        setScrollBarPosition(
            scrollBar(vertical),
            scrollPositionToward(axis.barShown, axis.position, vertical ? point.y : point.x,
                                 axis.zoomedPageSize, axis.pageAreaSize));
    }
}

HCURSOR arrowCursor() {
    return LoadCursor(nullptr, IDC_ARROW);
}

}  // namespace

// The screen resolutions must be set by now, as the first size is worked out from them with a page
// of 0 by 0. Later growth is left to layoutPageView.
void createPageBitmap() {
    ViewerState& state = viewerState();
    PageViewState& view = state.pageView;
    state.windows.pageBitmap.create(
        pageBitmapSize(BitmapSize{}, view.screenResolutionX, view.screenResolutionY, 0, 0));
    view.layOut = layoutPageView;
    if (state.windows.pageArea != nullptr)
        SetWindowSubclass(state.windows.pageArea, pageAreaProc, kPageAreaSubclass, 0);
}

void releasePageBitmap() {
    ViewerState& state = viewerState();
    // The hook goes first, so that no rendering can lay out a page on a bitmap that has been
    // released.
    state.pageView.layOut = nullptr;
    state.windows.pageBitmap.release();
}

// Needs the size of the current page, because the two fitting zooms are worked out from it and
// from the room between toolbar and status bar. They are computed anew at each reading, so a
// fitting zoom follows the window and the page.
int readZoom() {
    ViewerState& state = viewerState();
    const PageViewState& view = state.pageView;
    const WindowState& windows = state.windows;
    const InterfaceTexts& texts = state.interfaceTexts;

    RECT status = windowRect(windows.statusBar);
    RECT toolbar = windowRect(windows.toolbar);
    int statusWidth = status.right - status.left;
    int fitWindow =
        fitWindowPercent(statusWidth, status.top, toolbar.bottom, view.geometry.size.width,
                         view.geometry.size.height, view.screenResolutionX, view.screenResolutionY);
    int fitWidth = fitWidthPercent(statusWidth, view.geometry.size.width, view.screenResolutionX);
    ZoomReading reading =
        readZoomText(zoomBoxText(windows.zoomBox), texts.interfaceText(kFitWindowText),
                     texts.interfaceText(kFitWidthText), fitWindow, fitWidth);
    // The box gets the normalised text back, so what it shows agrees with the percentage returned.
    // The temporary string lives until the call is over.
    SetWindowTextW(windows.zoomBox, wideChars(wideFromUtf8(reading.boxText)));
    return reading.percent;
}

void drawPageView() {
    ViewerState& state = viewerState();
    PageViewState& view = state.pageView;
    PageBitmap& bitmap = state.windows.pageBitmap;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    if (bitmap.exists()) {
        bitmap.clear();
        ScopedSelection brush(bitmap.dc(), GetStockObject(WHITE_BRUSH));
        // Declared before its selection and therefore destroyed after it: a font must not be
        // deleted while it is selected into a device context.
        UniqueGdiObject font = CreateScreenFont("Arial", 0, 9);
        ScopedSelection fontSelection(bitmap.dc(), font.get());
        ++view.renderCount;
        RenderTarget screen;
        screen.page = view.currentPage;
        screen.resolutionX = view.screenResolutionX;
        screen.resolutionY = view.screenResolutionY;
        // The found text is measured as it is drawn, and then marked.
        FindState& search = state.find;
        std::optional<MatchBoxObserver> finder;
        // A match on another page is left alone, and no observer is attached then.
        if (search.match && search.match->page == view.currentPage) {
            finder.emplace(*search.match, utf8FromAnsi);
            // The target holds a plain pointer, so the finder has to outlive DrawPage; it is
            // declared outside this block for that reason.
            screen.textObserver = &*finder;
        }
        DrawPage(bitmap.dc(), screen);
        // Without a finder the old box is dropped, so no mark from an earlier page remains.
        search.box = finder ? finder->box() : std::nullopt;
        // The mark inverts the pixels in the bitmap itself, so scrolling and repainting show it
        // too. Inverting twice would remove it, but the bitmap is cleared before each drawing.
        if (search.box)
            PatBlt(bitmap.dc(), search.box->left, search.box->top,
                   search.box->right - search.box->left, search.box->bottom - search.box->top,
                   DSTINVERT);
    }
    showPageViewNow();
    SetCursor(arrowCursor());
}

// Does nothing without a device context or bitmap, so it can be called before the first page is
// drawn.
void showPageView(HDC dc) {
    ViewerState& state = viewerState();
    const PageViewState& view = state.pageView;
    const PageBitmap& bitmap = state.windows.pageBitmap;
    if (dc == nullptr || !bitmap.exists()) return;

    SIZE area = pageAreaSize();
    double zoomedWidth = view.geometry.size.width * view.screenResolutionX * view.zoom;
    double zoomedHeight = view.geometry.size.height * view.screenResolutionY * view.zoom;
    // The smaller of page and area: a page 408 pixels wide in an area of 600 is copied 408 wide,
    // and one of 900 is cut to 600.
    int w = roundHalfEven(std::min(zoomedWidth, static_cast<double>(area.cx)));
    int h = roundHalfEven(std::min(zoomedHeight, static_cast<double>(area.cy)));

    bool anyBar = view.horizontalBarShown || view.verticalBarShown;
    int sourceX = showSourceOffset(anyBar, scrollBarPosition(state.windows.horizontalBar),
                                   zoomedWidth, area.cx);
    int sourceY = showSourceOffset(anyBar, scrollBarPosition(state.windows.verticalBar),
                                   zoomedHeight, area.cy);

    int32_t viewFlags = state.document.isOpen() ? state.document.reader->header().viewFlags() : 0;
    // Here the bitmap holds the page at full size, so the source rectangle is divided by the zoom:
    // at 0.5 an offset of 100 and a width of 408 on the screen become 200 and 816 in the bitmap.
    if (showsShrunkFullSizeDrawing(view.zoom, viewFlags)) {
        StretchBlt(dc, 0, 0, w, h, bitmap.dc(), roundHalfEven(sourceX / view.zoom),
                   roundHalfEven(sourceY / view.zoom), roundHalfEven(w / view.zoom),
                   roundHalfEven(h / view.zoom), SRCCOPY);
    } else {
        // Here the bitmap already holds the page at its zoomed size, and the pixels are copied one
        // to one.
        BitBlt(dc, 0, 0, w, h, bitmap.dc(), sourceX, sourceY, SRCCOPY);
    }
}

void showPageViewNow() {
    HWND area = viewerState().windows.pageArea;
    if (area == nullptr) return;
    WindowDc dc(area);
    showPageView(dc.get());
}

void paintPageView() {
    HWND area = viewerState().windows.pageArea;
    if (area == nullptr) return;
    PaintDc dc(area);
    if (dc) showPageView(dc.get());
}

void scrollPageView(HWND bar, int request, int thumbPosition) {
    if (bar == nullptr) return;
    // The thumb position is handed over with every request; which requests make use of it is up to
    // scrolledPosition.
    int position = scrolledPosition(scrollBarPosition(bar), scrollRequest(request), thumbPosition);
    setScrollBarPosition(bar, position);
    showPageViewNow();
}

bool isOverPage(POINT point) {
    const WindowState& windows = viewerState().windows;
    if (windows.pageArea == nullptr || windows.mainWindow == nullptr) return false;
    RECT area = windowRect(windows.pageArea);
    // Both corners into the main window's client coordinates.
    MapWindowPoints(nullptr, windows.mainWindow, reinterpret_cast<POINT*>(&area), 2);
    PixelRect rect{area.left, area.top, area.right - area.left, area.bottom - area.top};
    return isInside(rect, point.x, point.y);
}

void trackPointer(POINT point) {
    ViewerState& state = viewerState();
    WindowState& windows = state.windows;
    bool over = isOverPage(point);
    // Pointer moves come in large numbers, so the cursor is touched only when the pointer enters
    // or leaves the page.
    if (over == windows.magnifierShown) return;
    HCURSOR cursor = over ? state.startup.magnifyCursor.get() : arrowCursor();
    if (cursor == nullptr) cursor = arrowCursor();
    // The class cursor is changed as well, because Windows puts it back at the next pointer move;
    // SetCursor alone makes the change visible at once.
    SetClassLongPtrA(windows.mainWindow, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
    SetCursor(cursor);
    windows.magnifierShown = over;
}

void clickOnPage(POINT point, bool zoomIn) {
    if (!isOverPage(point)) return;
    ViewerState& state = viewerState();
    // Scrolled before zooming, because the new bar positions are worked out from the page size at
    // the old zoom. The drawing that follows shows both changes together.
    scrollToPoint(point);
    double zoom = state.pageView.zoom;
    zoomPageView(zoomIn ? leftClickZoomPercent(zoom) : rightClickZoomPercent(zoom));
}

void zoomPageView(int percent) {
    HWND box = viewerState().windows.zoomBox;
    // Clearing the selection also empties the edit field, so the number has to be written
    // afterwards. It is needed because zoomBoxText would otherwise return the selected entry in
    // place of the new number.
    SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetWindowTextA(box, std::to_string(percent).c_str());
    drawPageView();
}

// Sizes are in pixels at the zoom of the last layout, and a missing bar counts as position 0.
PageViewAxis pageViewAxis(bool vertical) {
    const PageViewState& view = viewerState().pageView;
    SIZE area = pageAreaSize();
    PageViewAxis axis;
    axis.position = scrollBarPosition(scrollBar(vertical));
    if (vertical) {
        axis.barShown = view.verticalBarShown;
        axis.zoomedPageSize =
            zoomedPixels(view.geometry.size.height, view.screenResolutionY, view.zoom);
        axis.pageAreaSize = area.cy;
    } else {
        axis.barShown = view.horizontalBarShown;
        axis.zoomedPageSize =
            zoomedPixels(view.geometry.size.width, view.screenResolutionX, view.zoom);
        axis.pageAreaSize = area.cx;
    }
    return axis;
}

void setPageViewPosition(bool vertical, int position) {
    setScrollBarPosition(scrollBar(vertical), position);
}

}  // namespace zuvo
