/*
 * Builds the main window's toolbar and status bar and stores their handles in WindowState.
 * createToolbar takes its buttons from the open document's permissions and its pictures from a
 * bitmap resource that toolbarImages recolours and crops. Both create functions need the main
 * window to exist, and createToolbar also needs an open document.
 */
#include "viewer/win32/window_bars.h"

#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "render/win32/gdi_handles.h"
#include "viewer/core/main_window_rules.h"
#include "viewer/viewer_ids.h"
#include "viewer/win32/viewer_state.h"

namespace zuvo {

namespace {

constexpr int kImageCount = 10;
constexpr int kImageSize = 20;
// The strip keeps a one-pixel border around its images.
constexpr int kStripBorder = 1;

constexpr wchar_t kStatusBarText[] = L" Status Bar";
constexpr int kProgressLeft = 300;
constexpr int kProgressTop = 5;
constexpr int kProgressWidth = 150;
constexpr int kProgressHeight = 12;

// The strip's images with the light gray mapped to the system's button face,
// cut out of their border.
UniqueGdiObject toolbarImages(HINSTANCE instance) {
    UniqueGdiObject strip(CreateMappedBitmap(instance, IDB_TOOLBAR, 0, nullptr, 0));
    if (!strip) return UniqueGdiObject();
    WindowDc desktop(GetDesktopWindow());
    UniqueCreatedDc from(CreateCompatibleDC(desktop.get()));
    UniqueCreatedDc to(CreateCompatibleDC(desktop.get()));
    // Made from the desktop's context, since a new memory context would yield a monochrome bitmap.
    // Ten images of 20 pixels make it 200 by 20.
    UniqueGdiObject images(
        CreateCompatibleBitmap(desktop.get(), kImageCount * kImageSize, kImageSize));
    if (!from || !to || !images) return UniqueGdiObject();
    {
        // The inner block puts the old bitmaps back before the images are returned: a bitmap can
        // be selected into only one device context at a time, and the toolbar needs this one next.
        ScopedSelection source(from.get(), strip.get());
        ScopedSelection target(to.get(), images.get());
        BitBlt(to.get(), 0, 0, kImageCount * kImageSize, kImageSize, from.get(), kStripBorder,
               kStripBorder, SRCCOPY);
    }
    return images;
}

}  // namespace

void createToolbar() {
    ViewerState& state = viewerState();
    WindowState& windows = state.windows;
    const DocumentHeader& header = state.document.reader->header();

    std::vector<TBBUTTON> buttons;
    for (const ToolbarButton& b :
         toolbarButtons(header.mailAllowed(), header.faxAllowed(), header.saveAllowed())) {
        TBBUTTON button{};
        // Command 0 marks a separator, which needs neither image nor state.
        if (b.command == 0) {
            button.fsStyle = TBSTYLE_SEP;
        } else {
            button.iBitmap = b.image;
            button.idCommand = b.command;
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = TBSTYLE_BUTTON;
        }
        buttons.push_back(button);
    }

    windows.toolbarBitmap = toolbarImages(state.startup.instance);
    // With a null instance the next argument is read as a bitmap handle, not a resource number.
    // The toolbar does not own that bitmap, so WindowState has to keep it while the toolbar lives.
    windows.toolbar = CreateToolbarEx(
        windows.mainWindow, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT, IDC_TOOLBAR,
        kImageCount, nullptr, reinterpret_cast<UINT_PTR>(windows.toolbarBitmap.get()),
        buttons.data(), static_cast<int>(buttons.size()), kImageSize, kImageSize, kImageSize,
        kImageSize, sizeof(TBBUTTON));
    if (windows.toolbar != nullptr) SendMessageA(windows.toolbar, TB_AUTOSIZE, 0, 0);
}

void createStatusBar() {
    WindowState& windows = viewerState().windows;
    // Unicode: the status shows bookmark titles in any script.
    windows.statusBar = CreateStatusWindowW(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, kStatusBarText,
                                            windows.mainWindow, IDC_STATUS_BAR);
    if (windows.statusBar == nullptr) return;
    // Created without WS_VISIBLE, so it stays hidden until shown; as a child of the status bar it
    // is destroyed with it.
    windows.progressBar =
        CreateWindowExA(0, PROGRESS_CLASSA, nullptr, WS_CHILD | PBS_SMOOTH, kProgressLeft,
                        kProgressTop, kProgressWidth, kProgressHeight, windows.statusBar, nullptr,
                        viewerState().startup.instance, nullptr);
    if (windows.progressBar != nullptr) {
        SendMessageA(windows.progressBar, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
        SendMessageA(windows.progressBar, PBM_SETPOS, 0, 0);
    }
}

}  // namespace zuvo
