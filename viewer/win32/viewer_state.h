// The viewer's program state. It is one program with one document and one
// main window, so the state is global, gathered in these named structs.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "viewer/core/command_line.h"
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

struct ViewerState {
    StartupState startup;
    OpenDocument document;
    WindowState windows;
};

ViewerState& viewerState();

}  // namespace zuvo
