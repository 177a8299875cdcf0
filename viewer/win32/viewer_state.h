// The viewer's program state. It is one program with one document and one
// main window, so the state is global, gathered in these named structs.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "format/option_records.h"
#include "render/page_renderer.h"
#include "render/win32/gdi_handles.h"
#include "viewer/core/command_line.h"
#include "viewer/core/interface_texts.h"
#include "viewer/core/page_scroll.h"
#include "viewer/core/text_search.h"
#include "viewer/win32/open_document.h"
#include "viewer/win32/page_bitmap.h"
#include "win32/user_handles.h"

namespace zuvo {

struct StartupState {
    HINSTANCE instance = nullptr;
    std::string documentName;
    // 0, or where the document starts inside our own program file.
    int64_t documentBase = 0;
    RequestFlags requests;

    // Loaded with the window start-up, released when the window is gone.
    UniqueGdiObject interfaceFont;
    UniqueCursor magnifyCursor;
    // Until the main window takes it over.
    UniqueMenu mainMenu;

    bool selfExtracting() const { return documentBase > 0; }
};

// The windows that own the message box while they exist.
struct WindowState {
    HWND mainWindow = nullptr;
    HWND faxDialog = nullptr;

    // The main window's parts; they go with it.
    HWND toolbar = nullptr;
    HWND statusBar = nullptr;
    HWND progressBar = nullptr;
    HWND zoomLabel = nullptr;
    HWND zoomBox = nullptr;
    HWND indexBox = nullptr;
    HWND pageArea = nullptr;
    HWND verticalBar = nullptr;
    HWND horizontalBar = nullptr;
    // The toolbar's images, kept until the window is gone.
    UniqueGdiObject toolbarBitmap;
    // Whether the magnifier is the pointer now (the arrow at set-up).
    bool magnifierShown = false;
    // Where the page view draws pages, from set-up to closing.
    PageBitmap pageBitmap;
};

// The page view's zoom and what the renderer tells it about the page last
// drawn on the screen.
struct PageViewState {
    // 1-based; changed only by navigation, build messages and the jump dialog.
    int16_t currentPage = 1;
    double zoom = 1.0;  // 1.0 = 100 %; printing holds it at 1.0 for a job
    PageGeometry geometry;
    // The screen's pixels per inch: the start-up values, renewed from the
    // desktop whenever a page is drawn on the screen.
    int32_t screenResolutionX = 96;
    int32_t screenResolutionY = 96;
    // Lays the page view out for geometry's page size (which may change the
    // zoom); set by the page view while it exists.
    std::function<void()> layOut;

    bool horizontalBarShown = false;
    bool verticalBarShown = false;
    // How many times a page was rendered into the page bitmap: painting and
    // scrolling must not add to it.
    long renderCount = 0;
};

// Start-up values of rendering besides the screen's resolution.
struct RenderingState {
    char decimalSeparator = '.';
};

// The fax options as the fax dialog leaves them: kept for the rest of the
// run, so that a second fax starts from the first one's recipients.
struct FaxState {
    bool loaded = false;
    bool hasRecord = false;
    FaxOptions options;
};

// The outcome and the wrong tries of the password dialog: reset each time
// it opens; start-up reads the outcome after it has closed.
struct PasswordState {
    bool accepted = false;
    int failedTries = 0;
};

struct MailState {
    // Set while a mail or fax operation runs: both use the one mail library,
    // so one started meanwhile (from the main window while the mail system's
    // dialogs are open) does nothing.
    bool operationRunning = false;
};

// What the print job under way has told the user: a record code the
// renderer does not know is reported once a job, not on every page.
struct PrintJobState {
    bool unknownCodeReported = false;
};

// The wheel turns not yet making a whole notch, and whether the user is
// typing in the zoom box.
struct InputState {
    WheelNotches verticalWheel;
    WheelNotches horizontalWheel;
    WheelNotches zoomWheel;
    bool zoomBoxTyping = false;
};

// What Find looks for and what it found last: kept for Find Next and Find
// Previous, and the found text is marked whenever its page is drawn.
struct FindState {
    std::u16string text;
    SearchOptions options;
    std::optional<TextMatch> match;
    // Where the page view drew the match, in the page bitmap's pixels.
    std::optional<DeviceRect> box;
};

struct ViewerState {
    StartupState startup;
    OpenDocument document;
    WindowState windows;
    RenderingState rendering;
    PageViewState pageView;
    InterfaceTexts interfaceTexts;
    PasswordState password;
    MailState mail;
    FaxState fax;
    PrintJobState printJob;
    InputState input;
    FindState find;
};

ViewerState& viewerState();

// The pages of the open document (0 when none is open, never below 0):
// while it is being built the ones announced so far, which the header's
// count follows; else the ones its page table in the file holds.
int32_t documentPageCount();

}  // namespace zuvo
