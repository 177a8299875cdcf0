/*
 * Fills the shared viewer state before the windows open and empties its handles afterwards.
 * startWindows needs an open document, as it uses the reader unchecked.
 */
#include "viewer/win32/window_resources.h"

#include "render/win32/gdi_fonts.h"
#include "viewer/win32/draw_page.h"

namespace zuvo {

namespace {

constexpr char kInterfaceFontFace[] = "MS Sans Serif";
constexpr double kInterfaceFontPoints = 9;
constexpr char kMagnifyCursor[] = "MAGNIFY";
constexpr char kMainMenu[] = "MAINMENU";

}  // namespace

void startWindows(ViewerState& state) {
    initViewerRendering();
    DocumentReader& reader = *state.document.reader;
    if (!state.startup.requests.buildMode) {
        reader.fetchPageTable();
        reader.loadBookmarks();
    }
    refreshShownTexts(state.document);
    state.pageView.currentPage = 1;
    StartupState& startup = state.startup;
    startup.interfaceFont = CreateScreenFont(kInterfaceFontFace, 0, kInterfaceFontPoints);
    // A pointer or menu that fails to load leaves its owner empty, and start-up goes on.
    startup.magnifyCursor.reset(static_cast<HCURSOR>(
        LoadImageA(startup.instance, kMagnifyCursor, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE)));
    startup.mainMenu.reset(LoadMenuA(startup.instance, kMainMenu));
}

void releaseWindowResources(ViewerState& state) {
    state.windows.toolbarBitmap.reset();
    state.startup.magnifyCursor.reset();
    state.startup.interfaceFont.reset();
    // Does nothing once the main window has taken the menu over, since a window destroys its own
    // menu.
    state.startup.mainMenu.reset();
}

}  // namespace zuvo
