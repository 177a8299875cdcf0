/*
 * Runs the modal main dialog and hands its messages to the modules that do the work. Set-up stores
 * the window handles in the shared viewer state, where the handlers here and other modules find
 * them, and runMainWindow clears them once the dialog has ended. Menu and toolbar commands meet in
 * onCommand, which deals with zoom, index and closing first, then lets build mode refuse a
 * command, and leaves what it does not know to page navigation. A document must be open before the
 * window runs, since set-up uses its reader unchecked.
 */
#include "viewer/win32/main_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <string>

#include "viewer/core/main_window_rules.h"
#include "viewer/core/shown_texts.h"
#include "viewer/core/zoom.h"
#include "viewer/viewer_ids.h"
#include "viewer/win32/build_mode.h"
#include "viewer/win32/copy_page.h"
#include "viewer/win32/find_text.h"
#include "viewer/win32/mail_document.h"
#include "viewer/win32/menu_texts.h"
#include "viewer/win32/page_navigation.h"
#include "viewer/win32/page_view.h"
#include "viewer/win32/print_document.h"
#include "viewer/win32/save_document.h"
#include "viewer/win32/viewer_input.h"
#include "viewer/win32/viewer_state.h"
#include "viewer/win32/window_bars.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

constexpr wchar_t kMainDialog[] = L"DLG_MAIN";
constexpr char kIcon[] = "ZUVO_ICON";
const char* const kFixedZoomEntries[] = {"75%", "100%", "125%"};

// The tooltip reads the text it is handed after the notification returns,
// so the text must outlive it: a cache of this module, kept until the next
// tip is asked for, not the viewer's state.
struct TipTextCache {
    std::string ansi;
    std::u16string wide;
};
TipTextCache tipTextCache;

// Has to run before the controls move into the toolbar: GetDlgItem finds only direct children of
// the window, and the moved ones no longer are.
void takeControlHandles(HWND window) {
    WindowState& windows = viewerState().windows;
    windows.zoomLabel = GetDlgItem(window, IDC_ZOOM_LABEL);
    windows.zoomBox = GetDlgItem(window, IDC_ZOOM_BOX);
    windows.indexBox = GetDlgItem(window, IDC_INDEX_BOX);
    windows.pageArea = GetDlgItem(window, IDC_PAGE_AREA);
    windows.verticalBar = GetDlgItem(window, IDC_VERTICAL_BAR);
    windows.horizontalBar = GetDlgItem(window, IDC_HORIZONTAL_BAR);
}

// The zoom label and both boxes sit in the toolbar at their template
// positions; the toolbar passes their notifications on to the window.
void moveControlsIntoToolbar() {
    ViewerState& state = viewerState();
    WindowState& windows = state.windows;
    setControlText(windows.zoomLabel, state.interfaceTexts.interfaceText(kZoomLabelText));
    for (HWND control : {windows.zoomLabel, windows.zoomBox, windows.indexBox}) {
        if (control == nullptr) continue;
        SendMessageA(control, WM_SETFONT,
                     reinterpret_cast<WPARAM>(state.startup.interfaceFont.get()), TRUE);
        // Only the stacking order changes here; the two flags make the zero position and size
        // count for nothing. Without a toolbar the controls stay children of the dialog.
        SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        if (windows.toolbar != nullptr) SetParent(control, windows.toolbar);
    }
}

// The entries go in as fit width, fit window, 75%, 100% and 125%, which are indexes 0 to 4 in an
// unsorted box. The ZoomEntry value is used directly as such an index, so a change to this order
// must be matched in that enumeration. Selecting by message sends no CBN_SELCHANGE, so nothing is
// drawn yet.
void fillZoomBox() {
    ViewerState& state = viewerState();
    HWND box = state.windows.zoomBox;
    const InterfaceTexts& texts = state.interfaceTexts;
    for (int number : {kFitWidthText, kFitWindowText}) {
        const std::u16string entry = wideFromUtf8(texts.interfaceText(number));
        SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wideChars(entry)));
    }
    for (const char* entry : kFixedZoomEntries)
        SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    ZoomEntry initial = initialZoomEntry(state.document.reader->header().initialZoom());
    SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(initial), 0);
}

// The bars are controls of their own, hence SB_CTL. The range is a fixed 0 to 100, so a position
// is a percentage of the way and not a pixel count.
void resetScrollBar(HWND bar) {
    if (bar == nullptr) return;
    SetScrollRange(bar, SB_CTL, 0, 100, FALSE);
    SetScrollPos(bar, SB_CTL, 0, FALSE);
}

void attachMenu(HWND window) {
    StartupState& startup = viewerState().startup;
    if (!startup.mainMenu) return;
    // Windows destroys a window's menu together with the window, so the owner lets go of it only
    // once SetMenu has succeeded. After a failure the start-up state still owns the menu.
    if (SetMenu(window, startup.mainMenu.get())) {
        HMENU menu = startup.mainMenu.release();  // it goes with the window now
        setMainMenuTexts(menu);
        DrawMenuBar(window);
    }
    // Pruning looks the menu up through the main window, so it has to follow SetMenu; without an
    // attached menu it does nothing.
    pruneMenu();
}

void setUp(HWND window) {
    ViewerState& state = viewerState();
    WindowState& windows = state.windows;
    announceViewer(window);

    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    // Stored before the title is shown, because showDocumentTitle returns at once while this
    // handle is null.
    windows.mainWindow = window;
    showDocumentTitle();
    HICON icon = LoadIconA(state.startup.instance, kIcon);
    if (icon != nullptr) SetClassLongPtrA(window, GCLP_HICON, reinterpret_cast<LONG_PTR>(icon));

    // Registers the window classes of the toolbar, status bar, tooltip and progress bar, which
    // must be known before the first of them is created.
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                  ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    createToolbar();
    createStatusBar();

    takeControlHandles(window);
    if (state.startup.requests.buildMode) ShowWindow(windows.indexBox, SW_HIDE);
    moveControlsIntoToolbar();

    fillZoomBox();
    fillDocumentIndex();
    resetScrollBar(windows.verticalBar);
    resetScrollBar(windows.horizontalBar);

    attachMenu(window);
    createPageBitmap();
    updateStatusText();
    updateNavigationButtons();

    windows.magnifierShown = false;
    // Showing the window maximized brings a WM_SIZE, whose handler places the bars and draws the
    // page. The bars, the control handles and the page bitmap therefore have to be ready by now.
    ShowWindow(window, SW_SHOWMAXIMIZED);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

void onSize(WPARAM kind) {
    if (kind == SIZE_MINIMIZED) return;
    const WindowState& windows = viewerState().windows;
    // Both bars place themselves along their edges when told of the size.
    if (windows.statusBar != nullptr) SendMessageA(windows.statusBar, WM_SIZE, 0, 0);
    // The bars settle first and the page is drawn last. The null checks cover a WM_SIZE that
    // arrives before set-up has created the bars.
    if (windows.toolbar != nullptr) SendMessageA(windows.toolbar, TB_AUTOSIZE, 0, 0);
    drawPageView();
}

void closeWindow(HWND window) {
    ViewerState& state = viewerState();
    releasePageBitmap();
    if (state.document.isOpen()) state.document.reader->forgetLoadedPage();
    announceClosing();
    // EndDialog only marks the dialog as finished; the window goes after this handler has
    // returned, and then DialogBoxParamW in runMainWindow returns as well.
    EndDialog(window, 0);
}

// A tip only for an enabled button, from the interface texts as they are
// now: filled into the cache in both forms; false for no tip.
bool fillTipText(UINT_PTR id) {
    const ViewerState& state = viewerState();
    // Zero means that the id has no tip.
    int number = toolbarTipTextNumber(static_cast<int>(id));
    if (number == 0 || state.windows.toolbar == nullptr) return false;
    if (!SendMessageA(state.windows.toolbar, TB_ISBUTTONENABLED, id, 0)) return false;
    tipTextCache.wide = wideFromUtf8(state.interfaceTexts.interfaceText(number));
    // A tooltip that asks for ANSI gets '?' for what its code page lacks.
    tipTextCache.ansi = ansiOrStandIn(tipTextCache.wide);
    return true;
}

// The header is the first member of the larger structure, so its address can be cast back to that
// structure once the code tells which form was asked for. When there is no tip the structure stays
// untouched.
void onNotify(const NMHDR* header) {
    if (header == nullptr) return;
    if (header->code == TTN_GETDISPINFOA) {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(const_cast<NMHDR*>(header));
        if (fillTipText(header->idFrom)) {
            info->lpszText = &tipTextCache.ansi[0];
            // A null instance says that lpszText points to a text and is not the number of a
            // string resource.
            info->hinst = nullptr;
        }
    } else if (header->code == TTN_GETDISPINFOW) {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(const_cast<NMHDR*>(header));
        if (fillTipText(header->idFrom)) {
            info->lpszText = const_cast<wchar_t*>(wideChars(tipTextCache.wide));
            info->hinst = nullptr;
        }
    }
}

void onCommand(HWND window, int id, int notification) {
    switch (id) {
        case IDC_ZOOM_BOX:
            // Typing is only reported; the page is redrawn when an entry is chosen or the box
            // loses the focus, not at each keystroke.
            if (notification == CBN_EDITCHANGE) onZoomBoxTyping(true);
            if (notification == CBN_SELCHANGE || notification == CBN_KILLFOCUS) {
                onZoomBoxTyping(false);
                drawPageView();
            }
            return;
        case IDC_INDEX_BOX:
            if (notification == CBN_SELCHANGE) onIndexChosen();
            return;
        case IDM_CLOSE:
        case IDT_CLOSE:
            // Sent as a message so that the menu, the toolbar button and the window's own close
            // box all end in closeWindow.
            SendMessageA(window, WM_CLOSE, 0, 0);
            return;
        default:
            // Printing, e-mail, fax and saving wait for the document to be
            // complete.
            if (refuseWhileBuilding(id)) return;
            if (id == IDM_SAVE || id == IDT_SAVE) {
                saveDocumentAs();
                return;
            }
            if (id == IDM_PRINT || id == IDT_PRINT) {
                printDocument(false);
                return;
            }
            if (id == IDM_EMAIL || id == IDT_EMAIL) {
                mailDocument();
                return;
            }
            if (id == IDM_FAX || id == IDT_FAX) {
                faxDocument();
                return;
            }
            if (id == IDM_COPY_PAGE) {
                copyPageToClipboard();
                return;
            }
            if (id == IDM_FIND) {
                showFindDialog();
                return;
            }
            if (id == IDM_FIND_NEXT || id == IDM_FIND_PREVIOUS) {
                findAgain(id == IDM_FIND_NEXT);
                return;
            }
            runNavigationCommand(id);
            return;
    }
}

}  // namespace

// Does nothing until the main window exists, so it may be called earlier; set-up shows the title
// itself.
void showDocumentTitle() {
    const ViewerState& state = viewerState();
    if (state.windows.mainWindow == nullptr) return;
    const std::u16string title = wideFromUtf8(shownTitle(*state.document.reader, utf8FromAnsi));
    SetWindowTextW(state.windows.mainWindow, wideChars(title));
}

void runMainWindow() {
    ViewerState& state = viewerState();
    // The filter is held by a local, so it stays in place for as long as the dialog runs and is
    // removed on return.
    UniqueHook inputFilter = filterMainWindowInput();
    // A Unicode dialog, so that its caption and controls show document texts
    // in any script.
    DialogBoxParamW(state.startup.instance, kMainDialog, nullptr, MAINDLGPROC, 0);
    WindowState& windows = state.windows;
    // The handles name destroyed windows by now. Code that tests them for null, such as the choice
    // of a message box's owner, relies on their being cleared.
    windows.mainWindow = nullptr;
    windows.toolbar = windows.statusBar = windows.progressBar = nullptr;
    windows.zoomLabel = windows.zoomBox = windows.indexBox = nullptr;
    windows.pageArea = windows.verticalBar = windows.horizontalBar = nullptr;
}

}  // namespace zuvo

// Returns 0 for each message, so the dialog manager still does its default handling after the work
// here. For WM_INITDIALOG it also means that the system does not set the default focus.
extern "C" INT_PTR CALLBACK MAINDLGPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    using namespace zuvo;
    switch (message) {
        case WM_COPYDATA:
            onBuildMessage(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
            break;
        case WM_INITDIALOG:
            setUp(window);
            break;
        case WM_SIZE:
            onSize(wParam);
            break;
        case WM_CLOSE:
            closeWindow(window);
            break;
        case WM_NOTIFY:
            onNotify(reinterpret_cast<const NMHDR*>(lParam));
            break;
        case WM_COMMAND:
            onCommand(window, LOWORD(wParam), HIWORD(wParam));
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
            // lParam names the bar that was moved, which tells the two bars apart; the low word is
            // the scroll action and the high word the thumb position.
            scrollPageView(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
            break;
        case WM_PAINT:
            paintPageView();
            break;
        case WM_MOUSEMOVE:
            // These macros keep the sign: a coordinate of -5 stays -5, where LOWORD would make it
            // 65531.
            trackPointer(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            break;
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL:
            onMainWindowWheel(message, wParam, lParam);
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            clickOnPage(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                        message == WM_LBUTTONDOWN);
            break;
    }
    return 0;
}
