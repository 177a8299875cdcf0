// Works the viewer's main window from outside as a person would: starts
// zuvo.exe on a document, sends it commands, zoom box text, clicks, scroll and
// size changes, and reads back what is shown, menus and toolbar included,
// through the window probe loaded into the viewer's process.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/win32/dib_page.h"
#include "tests/wine/viewer_process.h"
#include "tests/wine/window_probe.h"
#include "viewer/viewer_ids.h"

namespace zuvo {

struct MenuItem {
    UINT id = 0;
    bool separator = false;
    bool grayed = false;
    std::string text;
};

struct MenuPopup {
    std::string text;
    std::vector<MenuItem> items;
};

struct ToolButton {
    int id = 0;
    bool separator = false;
    bool enabled = false;
    // What the main window answers for the button's tooltip, ANSI and wide
    // requests; nothing when it left the request as sent.
    std::optional<std::string> tip;
    std::optional<std::string> tipWide;
};

struct ComboBoxState {
    bool exists = false;
    bool inToolbar = false;
    bool visible = false;
    std::string text;
    int selection = -1;
    std::vector<std::string> entries;
};

struct ScrollBarState {
    bool exists = false;
    bool visible = false;
    int position = 0;
    int low = 0;
    int high = 0;
    RECT rect = {};
};

// Rectangles are in the main window's client coordinates.
struct WindowSnapshot {
    std::string caption;
    bool iconic = false;
    bool visible = false;
    RECT client = {};
    // The class pointer: "arrow", "other" (the magnifier over the page) or "none".
    std::string classCursor;
    bool hasMenu = false;
    std::vector<MenuPopup> menu;
    bool hasToolbar = false;
    RECT toolbarRect = {};
    std::vector<ToolButton> buttons;
    bool hasStatusBar = false;
    RECT statusRect = {};
    std::string status;
    bool progressVisible = false;
    bool hasPageArea = false;
    RECT pageArea = {};
    std::string zoomLabel;
    ComboBoxState zoom;
    ComboBoxState index;
    ScrollBarState vertical;
    ScrollBarState horizontal;

    const ToolButton* button(int id) const;
    // The item of that command in any popup, or null.
    const MenuItem* menuItem(UINT id) const;
};

// Reads the probe's "key=value" lines; false (with the reason) when a field
// is missing or malformed.
bool parseWindowSnapshot(const std::string& text, WindowSnapshot& out, std::string& error);

// Pixels in the region (coordinates of the picture) that are neither white
// nor a shade of gray: ink of coloured page content.
int colouredPixels(const DibPage& shot, const RECT& region);
// Pixels in the region that are black or nearly so.
int darkPixels(const DibPage& shot, const RECT& region);

// Where the page area of s lies in a picture of the whole window
// (captureWindow).
RECT pageAreaInWindowPicture(HWND window, const WindowSnapshot& s);

class MainWindowDriver {
  public:
    // Every wait of the driver (start-up, a message, the end) is limited to this.
    explicit MainWindowDriver(DWORD stepTimeoutMs) : timeoutMs_(stepTimeoutMs) {}
    ~MainWindowDriver();
    MainWindowDriver(const MainWindowDriver&) = delete;
    MainWindowDriver& operator=(const MainWindowDriver&) = delete;

    // Starts the viewer on the document, waits for its main window and loads
    // the probe into it; false with the reason otherwise.
    bool start(const std::string& viewer, const std::string& arguments,
               const std::string& workingDirectory, std::string& error);
    HWND window() const { return window_; }
    ViewerProcess& process() { return process_; }

    bool snapshot(WindowSnapshot& out, std::string& error);
    // The probe's answer to a request, as the "key=value" lines it wrote.
    bool probe(ProbeRequest request, std::string& text, std::string& error);

    // A menu (IDM_*) or toolbar (IDT_*) command, handled when this returns.
    bool command(int id);
    // Text typed into the zoom box, then the box left.
    bool typeZoom(const std::string& text);
    bool chooseZoom(int entry);
    bool chooseIndex(int entry);
    bool click(bool left, POINT clientPoint);
    bool scroll(int barId, int request, int position = 0);
    // Keys pressed and released in order, as the keyboard sends them, with
    // Ctrl and Shift held around them as asked; true once the viewer has
    // handled them all.
    bool pressKeys(const std::vector<WORD>& virtualKeys, bool control = false, bool shift = false);
    // The wheel turned by delta (120 a notch) with the pointer at a point of
    // the main window's client area; horizontal for a tilt.
    bool turnWheel(POINT clientPoint, int delta, bool horizontal = false, bool control = false,
                   bool shift = false);
    // Sets the window's outer size; true once the window keeps it.
    bool resize(int width, int height);
    bool show(int showCommand);
    // Paints the window now, so that the screen shows its current state.
    bool repaint();

    // Close command; true when the viewer then ended with exit code 0.
    bool close(std::string& error) {
        return closeWith(WM_COMMAND, MAKEWPARAM(IDM_CLOSE, 0), error);
    }
    // Posts the message that should close the window (the close command, the
    // system menu's Close); true when the viewer then ended with exit code 0.
    bool closeWith(UINT message, WPARAM wParam, std::string& error);
    // Whether the window still exists, after every message sent so far.
    bool windowAlive();

  private:
    bool send(HWND target, UINT message, WPARAM wParam, LPARAM lParam);
    // Sends input through the system's queue to the viewer, which must be
    // the foreground window, and waits until it is handled.
    bool sendInput(std::vector<INPUT> input, bool control, bool shift);
    // Hooks the probe onto the window's thread; the system loads it into
    // the viewer when the thread next takes a sent message.
    bool hookProbe(std::string& error);
    HWND box(int id) const;
    // The window's size once it has stopped changing.
    SIZE settledSize();

    DWORD timeoutMs_;
    ViewerProcess process_;
    HWND window_ = nullptr;
    HMODULE probe_ = nullptr;
    HHOOK hook_ = nullptr;
    HHOOK inputHook_ = nullptr;
    UINT probeRequest_ = 0;
    uint32_t snapshots_ = 0;
};

}  // namespace zuvo
