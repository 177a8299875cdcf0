// The viewer's program state. It is one program with one document and one
// main window, so the state is global, gathered in these named structs.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "render/page_renderer.h"
#include "viewer/core/command_line.h"
#include "viewer/core/interface_texts.h"
#include "viewer/win32/open_document.h"

namespace zuvo {

struct StartupState {
    HINSTANCE instance = nullptr;
    std::string documentName;
    // 0, or where the document starts inside our own program file.
    int64_t documentBase = 0;
    RequestFlags requests;

    bool selfExtracting() const { return documentBase > 0; }
};

// The windows that own the message box while they exist.
struct WindowState {
    HWND mainWindow = nullptr;
    HWND faxDialog = nullptr;
};

// The page view's zoom and what the renderer tells it about the page last
// drawn on the screen.
struct PageViewState {
    double zoom = 1.0;  // 1.0 = 100 %; printing holds it at 1.0 for a job
    PageGeometry geometry;
    // The screen's pixels per inch: the start-up values, renewed from the
    // desktop whenever a page is drawn on the screen.
    int32_t screenResolutionX = 96;
    int32_t screenResolutionY = 96;
    // Lays the page view out for geometry's page size (which may change the
    // zoom); set by the page view while it exists.
    std::function<void()> layOut;
};

// Start-up values of rendering besides the screen's resolution.
struct RenderingState {
    char decimalSeparator = '.';
};

struct ViewerState {
    StartupState startup;
    OpenDocument document;
    WindowState windows;
    RenderingState rendering;
    PageViewState pageView;
    InterfaceTexts interfaceTexts;
};

ViewerState& viewerState();

}  // namespace zuvo
