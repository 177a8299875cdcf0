/*
 * Turns key presses and wheel turns into scrolling, page turns, zoom steps and menu commands. The
 * message filter hands keys to takeKey, which looks up a binding and runs it if the focus allows,
 * and wheel turns to onMainWindowWheel, which also serves messages that reach the main window
 * itself. Both paths end in the same scrolling and zoom helpers. Those read the page view's
 * present state on each call; between messages only partial wheel notches and the typing flag are
 * kept, in InputState.
 */
#include "viewer/win32/viewer_input.h"

#include <windowsx.h>

#include "viewer/core/key_commands.h"
#include "viewer/core/page_scroll.h"
#include "viewer/core/zoom.h"
#include "viewer/viewer_ids.h"
#include "viewer/win32/page_navigation.h"
#include "viewer/win32/page_view.h"
#include "viewer/win32/viewer_state.h"

namespace zuvo {

// takeKey passes the message's key number on unconverted, so the table has to use the same values.
static_assert(keys::kPageUp == VK_PRIOR && keys::kPageDown == VK_NEXT && keys::kEnd == VK_END &&
                  keys::kHome == VK_HOME && keys::kLeft == VK_LEFT && keys::kUp == VK_UP &&
                  keys::kRight == VK_RIGHT && keys::kDown == VK_DOWN &&
                  keys::kNumpad0 == VK_NUMPAD0 && keys::kNumpadAdd == VK_ADD &&
                  keys::kNumpadSubtract == VK_SUBTRACT && keys::kF3 == VK_F3 &&
                  keys::kPlus == VK_OEM_PLUS && keys::kMinus == VK_OEM_MINUS,
              "the key table uses the platform's virtual-key numbers");

namespace {

constexpr unsigned kDefaultWheelLines = 3;

// IsChild accepts descendants at any depth, so the edit field inside a combo box counts as the
// box. GetFocus and WindowFromPoint may give null, which is within nothing.
bool isWithin(HWND outer, HWND window) {
    return outer != nullptr && window != nullptr && (window == outer || IsChild(outer, window));
}

bool isDroppedDown(HWND box) {
    return box != nullptr && SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
}

KeyFocus keyFocus() {
    const ViewerState& state = viewerState();
    const WindowState& windows = state.windows;
    // An open list comes first, wherever the focus is. Further down, the typing flag counts only
    // while the focus is in the zoom box, so a flag left set has no effect elsewhere.
    if (isDroppedDown(windows.zoomBox) || isDroppedDown(windows.indexBox))
        return KeyFocus::DroppedDownList;
    HWND focus = GetFocus();
    if (isWithin(windows.indexBox, focus)) return KeyFocus::IndexBox;
    if (isWithin(windows.zoomBox, focus) && state.input.zoomBoxTyping)
        return KeyFocus::ZoomBoxTyping;
    return KeyFocus::Window;
}

// Serves both the line and the character setting; 3 stands in for either when the system gives no
// answer.
unsigned wheelSetting(UINT action) {
    UINT value = kDefaultWheelLines;
    if (!SystemParametersInfoW(action, 0, &value, 0)) value = kDefaultWheelLines;
    return value;
}

// Down or up, turning the page past either end of it.
void scrollVertically(int units) {
    PageViewAxis axis = pageViewAxis(true);
    VerticalScroll scroll =
        scrollAcrossPages(axis.barShown, axis.position, units, viewerState().pageView.currentPage,
                          documentPageCount());
    if (scroll.pageStep == 0 && scroll.position == axis.position) return;
    // With a page step the navigation command is left to show the result; only a move within the
    // page is redrawn here.
    setPageViewPosition(true, scroll.position);
    if (scroll.pageStep > 0)
        runNavigationCommand(IDM_NEXT_PAGE);
    else if (scroll.pageStep < 0)
        runNavigationCommand(IDM_PREVIOUS_PAGE);
    else
        showPageViewNow();
}

void scrollHorizontally(int units) {
    PageViewAxis axis = pageViewAxis(false);
    int position = scrollWithinPage(axis.barShown, axis.position, units);
    if (position == axis.position) return;
    setPageViewPosition(false, position);
    showPageViewNow();
}

int screenUnits(bool vertical) {
    PageViewAxis axis = pageViewAxis(vertical);
    return screenScrollUnits(axis.zoomedPageSize, axis.pageAreaSize);
}

// A key runs what its menu item runs, and only while the menu offers it:
// a command the document withholds has no item, and refuses its key too.
void runMenuCommand(int command) {
    HWND window = viewerState().windows.mainWindow;
    HMENU menu = GetMenu(window);
    // GetMenuState gives -1 for a command the menu lacks; a missing menu is treated the same way.
    UINT itemState = menu != nullptr ? GetMenuState(menu, command, MF_BYCOMMAND) : UINT(-1);
    if (itemState == UINT(-1) || (itemState & (MF_GRAYED | MF_DISABLED)) != 0) return;
    // SendMessageW returns once the command has been handled, so its work is done before the key
    // is reported as taken.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void zoomOneStep(bool zoomIn) {
    double zoom = viewerState().pageView.zoom;
    // The zoom is kept as a factor but set in percent: a factor of 1.0 is the 100 that
    // ZoomActualSize passes.
    zoomPageView(zoomIn ? leftClickZoomPercent(zoom) : rightClickZoomPercent(zoom));
}

void runKey(const KeyBinding& binding) {
    const WindowState& windows = viewerState().windows;
    switch (binding.action) {
        case KeyAction::ScreenDown:
            scrollVertically(screenUnits(true));
            return;
        case KeyAction::ScreenUp:
            scrollVertically(-screenUnits(true));
            return;
        // The arrows step as the scroll bars' own arrows do.
        case KeyAction::LineDown:
        case KeyAction::LineUp:
            scrollPageView(windows.verticalBar,
                           binding.action == KeyAction::LineDown ? SB_LINEDOWN : SB_LINEUP, 0);
            return;
        case KeyAction::LineLeft:
        case KeyAction::LineRight:
            // Without a horizontal bar the key does nothing, yet takeKey still reports it as
            // taken.
            if (pageViewAxis(false).barShown)
                scrollPageView(windows.horizontalBar,
                               binding.action == KeyAction::LineRight ? SB_LINEDOWN : SB_LINEUP, 0);
            return;
        case KeyAction::ZoomIn:
        case KeyAction::ZoomOut:
            zoomOneStep(binding.action == KeyAction::ZoomIn);
            return;
        case KeyAction::ZoomActualSize:
            zoomPageView(100);
            return;
        case KeyAction::MenuCommand:
            runMenuCommand(binding.menuCommand);
            return;
        case KeyAction::None:
            return;
    }
}

bool takeKey(const MSG& message) {
    KeyPress key;
    key.virtualKey = static_cast<int>(message.wParam);
    // GetKeyState sets the high bit of its 16-bit result while a key is down, which makes the
    // value negative.
    key.control = GetKeyState(VK_CONTROL) < 0;
    key.shift = GetKeyState(VK_SHIFT) < 0;
    key.alt = GetKeyState(VK_MENU) < 0;
    KeyBinding binding = keyBinding(key);
    if (!viewerTakesKey(binding, key, keyFocus())) return false;
    runKey(binding);
    return true;
}

// Over the zoom and index boxes the wheel is theirs.
bool wheelOverBoxes(LPARAM lParam) {
    const WindowState& windows = viewerState().windows;
    // The coordinates are signed: on a screen left of the primary one a low word of 0xFFF6 means
    // -10, not 65526.
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    HWND under = WindowFromPoint(point);
    return isDroppedDown(windows.zoomBox) || isDroppedDown(windows.indexBox) ||
           isWithin(windows.zoomBox, under) || isWithin(windows.indexBox, under);
}

bool takeMessage(const MSG& message) {
    HWND window = viewerState().windows.mainWindow;
    // The filter also sees messages for other dialogs of this thread; their windows are not
    // children of the main window, so they keep their input.
    if (!isWithin(window, message.hwnd)) return false;
    switch (message.message) {
        case WM_KEYDOWN:
            return takeKey(message);
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL:
            if (wheelOverBoxes(message.lParam)) return false;
            return onMainWindowWheel(message.message, message.wParam, message.lParam);
        default:
            return false;
    }
}

LRESULT CALLBACK mainWindowFilter(int code, WPARAM wParam, LPARAM lParam) {
    // TRUE tells the dialog's loop to drop the message, so a key or turn taken here is not
    // dispatched as well.
    if (code == MSGF_DIALOGBOX && lParam != 0 && takeMessage(*reinterpret_cast<const MSG*>(lParam)))
        return TRUE;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

UniqueHook filterMainWindowInput() {
    return UniqueHook(
        SetWindowsHookExW(WH_MSGFILTER, mainWindowFilter, nullptr, GetCurrentThreadId()));
}

bool onMainWindowWheel(UINT message, WPARAM wParam, LPARAM) {
    ViewerState& state = viewerState();
    if (!state.document.isOpen()) return false;
    InputState& input = state.input;
    int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    WORD keyState = GET_KEYSTATE_WPARAM(wParam);
    if (message == WM_MOUSEHWHEEL) {
        // Tilted right: the page moves to show more of its right side.
        int notches = input.horizontalWheel.add(delta);
        if (notches != 0)
            scrollHorizontally(wheelScrollUnits(notches, wheelSetting(SPI_GETWHEELSCROLLCHARS),
                                                screenUnits(false)));
        return true;
    }
    if ((keyState & MK_CONTROL) != 0) {
        int notches = input.zoomWheel.add(delta);
        for (int i = 0; i < (notches < 0 ? -notches : notches); ++i) zoomOneStep(notches > 0);
        return true;
    }
    // Turned away from the user the wheel goes up (or left, with Shift).
    bool sideways = (keyState & MK_SHIFT) != 0;
    WheelNotches& wheel = sideways ? input.horizontalWheel : input.verticalWheel;
    // A fine wheel may send 40 of the 120 that make a notch. The part turn stays in the wheel's
    // state, and the message counts as taken though nothing scrolls yet.
    int notches = wheel.add(delta);
    if (notches == 0) return true;
    // Positive units move down, as ScreenDown shows, while a turn away from the user counts as
    // positive; one such notch is therefore passed on as -1.
    int units =
        wheelScrollUnits(-notches, wheelSetting(SPI_GETWHEELSCROLLLINES), screenUnits(!sideways));
    if (sideways)
        scrollHorizontally(units);
    else
        scrollVertically(units);
    return true;
}

void onZoomBoxTyping(bool typing) {
    viewerState().input.zoomBoxTyping = typing;
}

}  // namespace zuvo
