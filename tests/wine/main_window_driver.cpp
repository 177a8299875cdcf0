/*
 * Drives a running viewer from a test process and reads back what its main window shows. start
 * launches the viewer, waits for its main window and hooks a probe DLL into that window's thread,
 * so it has to succeed before snapshots or simulated input can work. A snapshot travels as text
 * lines of key=value through shared memory, and parseWindowSnapshot turns them into a
 * WindowSnapshot. Actions reach the viewer either as messages sent with a time limit or, for keys
 * and the wheel, as real system input followed by an end marker. Helpers count pixels in a window
 * picture, to judge what was painted.
 */
#include "tests/wine/main_window_driver.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "render/win32/gdi_handles.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/window_probe.h"
#include "viewer/viewer_ids.h"
#include "win32/unique_handle.h"

namespace zuvo {

namespace {

using Fields = std::map<std::string, std::string>;

// The base of the other readers: a missing key is an error that names the key, so number, flag and
// rect fail the same way when the probe leaves something out.
bool field(const Fields& fields, const std::string& key, std::string& out, std::string& error) {
    auto found = fields.find(key);
    if (found == fields.end()) {
        error = "snapshot lacks " + key;
        return false;
    }
    out = found->second;
    return true;
}

// Accepts a value only if strtol consumes it to the end. "12" gives 12 and "-1" gives -1, while
// "12x" stops at the x and fails. The empty test is separate because for an empty text the end
// pointer also rests on the terminator. On failure out may already have been overwritten.
bool number(const Fields& fields, const std::string& key, long& out, std::string& error) {
    std::string text;
    if (!field(fields, key, text, error)) return false;
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') {
        error = "snapshot field " + key + " is not a number: " + text;
        return false;
    }
    return true;
}

bool flag(const Fields& fields, const std::string& key, bool& out, std::string& error) {
    long value = 0;
    if (!number(fields, key, value, error)) return false;
    out = value != 0;
    return true;
}

// Reads four numbers in the order left, top, right, bottom: "0 30 800 600" is an area 800 wide and
// 570 high. out is written only once all four have been read.
bool rect(const Fields& fields, const std::string& key, RECT& out, std::string& error) {
    std::string text;
    if (!field(fields, key, text, error)) return false;
    std::istringstream in(text);
    long l = 0, t = 0, r = 0, b = 0;
    if (!(in >> l >> t >> r >> b)) {
        error = "snapshot field " + key + " is not a rectangle: " + text;
        return false;
    }
    out = {l, t, r, b};
    return true;
}

// "<first> <second> <rest>": the rest may hold spaces of its own.
bool splitTwoWords(const std::string& text, std::string& first, std::string& second,
                   std::string& rest) {
    // For "101 g Save as" the spaces found are at 3 and 5, giving "101", "g" and "Save as". A text
    // without any space is refused, but the rest may be absent: "7 s" gives "7", "s" and an empty
    // rest.
    size_t a = text.find(' ');
    if (a == std::string::npos) return false;
    size_t b = text.find(' ', a + 1);
    first = text.substr(0, a);
    second = text.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    rest = b == std::string::npos ? std::string() : text.substr(b + 1);
    return true;
}

// Menu keys are nested by position: menu.0.text and menu.0.count describe the first popup,
// menu.0.0 its first item. Popups and items are appended, so out has to arrive empty.
bool parseMenu(const Fields& fields, WindowSnapshot& out, std::string& error) {
    long popups = 0;
    if (!number(fields, "menu.count", popups, error)) return false;
    // A negative count means the window has no menu, and the loop below then does not run. A count
    // of 0 is a menu without popups.
    out.hasMenu = popups >= 0;
    for (long p = 0; p < popups; ++p) {
        std::string prefix = "menu." + std::to_string(p);
        MenuPopup popup;
        long items = 0;
        if (!field(fields, prefix + ".text", popup.text, error) ||
            !number(fields, prefix + ".count", items, error)) {
            return false;
        }
        for (long i = 0; i < items; ++i) {
            std::string text, id, kind, rest;
            if (!field(fields, prefix + "." + std::to_string(i), text, error)) return false;
            if (!splitTwoWords(text, id, kind, rest)) {
                error = "menu item " + prefix + "." + std::to_string(i) + " malformed: " + text;
                return false;
            }
            MenuItem item;
            item.id = static_cast<UINT>(std::strtoul(id.c_str(), nullptr, 10));
            // The kind is one letter: "s" marks a separator and "g" a grayed item. Any other kind
            // leaves both flags false, so it reads as an ordinary enabled item.
            item.separator = kind == "s";
            item.grayed = kind == "g";
            item.text = rest;
            popup.items.push_back(item);
        }
        out.menu.push_back(popup);
    }
    return true;
}

// A missing toolbar is a valid state, not an error: the function returns true with hasToolbar
// false and reads no further key.
bool parseToolbar(const Fields& fields, WindowSnapshot& out, std::string& error) {
    if (!flag(fields, "toolbar.exists", out.hasToolbar, error)) return false;
    if (!out.hasToolbar) return true;
    long count = 0;
    if (!rect(fields, "toolbar.rect", out.toolbarRect, error) ||
        !number(fields, "button.count", count, error)) {
        return false;
    }
    for (long i = 0; i < count; ++i) {
        std::string text;
        if (!field(fields, "button." + std::to_string(i), text, error)) return false;
        std::istringstream in(text);
        int id = 0, separator = 0, enabled = 0;
        // Each button is written as id, separator flag, enabled flag: "205 0 1" is an enabled
        // button with id 205.
        if (!(in >> id >> separator >> enabled)) {
            error = "button " + std::to_string(i) + " malformed: " + text;
            return false;
        }
        ToolButton button;
        button.id = id;
        button.separator = separator != 0;
        button.enabled = enabled != 0;
        // Tips are keyed by command id while buttons are keyed by position. They are looked up
        // directly instead of through field because a button may lack one, which leaves the tip at
        // its default. A separator gets no tip even if its id matches a key.
        auto tip = fields.find("tip." + std::to_string(id));
        if (!button.separator && tip != fields.end()) button.tip = tip->second;
        auto wide = fields.find("tipw." + std::to_string(id));
        if (!button.separator && wide != fields.end()) button.tipWide = wide->second;
        out.buttons.push_back(button);
    }
    return true;
}

// Serves both boxes through the prefix: with "zoom" it reads zoom.exists, zoom.text, and zoom.0,
// zoom.1 and so on for the entries. A box that does not exist succeeds with its other members
// untouched.
bool parseComboBox(const Fields& fields, const std::string& prefix, ComboBoxState& out,
                   std::string& error) {
    if (!flag(fields, prefix + ".exists", out.exists, error)) return false;
    if (!out.exists) return true;
    long selection = 0, count = 0;
    if (!flag(fields, prefix + ".intoolbar", out.inToolbar, error) ||
        !flag(fields, prefix + ".visible", out.visible, error) ||
        !field(fields, prefix + ".text", out.text, error) ||
        !number(fields, prefix + ".selection", selection, error) ||
        !number(fields, prefix + ".count", count, error)) {
        return false;
    }
    out.selection = static_cast<int>(selection);
    for (long i = 0; i < count; ++i) {
        std::string entry;
        if (!field(fields, prefix + "." + std::to_string(i), entry, error)) return false;
        out.entries.push_back(entry);
    }
    return true;
}

// Follows the same pattern as the combo boxes, but the range is one value holding two numbers: "0
// 500" gives low 0 and high 500.
bool parseScrollBar(const Fields& fields, const std::string& prefix, ScrollBarState& out,
                    std::string& error) {
    if (!flag(fields, prefix + ".exists", out.exists, error)) return false;
    if (!out.exists) return true;
    long position = 0;
    std::string range;
    if (!flag(fields, prefix + ".visible", out.visible, error) ||
        !number(fields, prefix + ".position", position, error) ||
        !field(fields, prefix + ".range", range, error) ||
        !rect(fields, prefix + ".rect", out.rect, error)) {
        return false;
    }
    out.position = static_cast<int>(position);
    std::istringstream in(range);
    if (!(in >> out.low >> out.high)) {
        error = prefix + " range malformed: " + range;
        return false;
    }
    return true;
}

// A view of a named block that is unmapped on every way out.
struct MappedView {
    // Takes over the address MapViewOfFile returned, including null for a failed mapping, which
    // the destructor skips. Copying is deleted because two owners would unmap the same address
    // twice.
    explicit MappedView(void* address) : address(address) {}
    ~MappedView() {
        if (address != nullptr) UnmapViewOfFile(address);
    }
    MappedView(const MappedView&) = delete;
    MappedView& operator=(const MappedView&) = delete;
    void* address;
};

// Judges by the spread between the strongest and weakest channel, so brightness does not matter.
// Channels 100, 110, 124 differ by 24 and count as gray; with 125 instead of 124 the pixel counts
// as coloured. The tolerance also lets slightly tinted pixels pass as gray.
bool isGray(uint8_t b, uint8_t g, uint8_t r) {
    int high = std::max({b, g, r});
    int low = std::min({b, g, r});
    return high - low <= 24;
}

}  // namespace

// Returns the first match in toolbar order, or null. The pointer leads into this snapshot's own
// vector, so it stops being valid when the snapshot is refilled or destroyed. Separators are
// passed over even if they carry the wanted id.
const ToolButton* WindowSnapshot::button(int id) const {
    for (const ToolButton& b : buttons) {
        if (!b.separator && b.id == id) return &b;
    }
    return nullptr;
}

// Searches the popups in order and gives the first match, with the same lifetime rule as button:
// the pointer lasts as long as the snapshot is left unchanged.
const MenuItem* WindowSnapshot::menuItem(UINT id) const {
    for (const MenuPopup& popup : menu) {
        for (const MenuItem& item : popup.items) {
            if (!item.separator && item.id == id) return &item;
        }
    }
    return nullptr;
}

// Works in two passes: first it collects the lines into a map, then it reads the known keys, so
// the order of lines does not matter. If a line has no '=', out is left as it was; a failure in
// the second pass leaves it partly filled.
bool parseWindowSnapshot(const std::string& text, WindowSnapshot& out, std::string& error) {
    Fields fields;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        size_t equals = line.find('=');
        if (equals == std::string::npos) {
            error = "snapshot line without '=': " + line;
            return false;
        }
        // The split is at the first '=', so "caption=a=b" gives the key caption and the value a=b.
        // Unescaping comes after the splitting, so characters it restores cannot be mistaken for a
        // line end or a separator. A repeated key keeps its last value.
        fields[line.substr(0, equals)] = unescapeProbeValue(line.substr(equals + 1));
    }
    // Resetting here matters because the menu, button and entry parsers append; a reused snapshot
    // would otherwise keep the old lists in front of the new ones.
    out = WindowSnapshot();
    // The key "end" is the sign of a complete text. Without it the snapshot is refused here, with
    // a clearer error than a complaint about whichever key was lost.
    if (fields.count("end") == 0) {
        error = "snapshot cut short";
        return false;
    }
    // The chain stops at the first failure, so error describes that one. Each existence flag is
    // read before the keys that depend on it, which are required only when the part exists.
    return field(fields, "caption", out.caption, error) &&
           flag(fields, "iconic", out.iconic, error) &&
           flag(fields, "visible", out.visible, error) &&
           rect(fields, "client", out.client, error) &&
           field(fields, "cursor.class", out.classCursor, error) && parseMenu(fields, out, error) &&
           parseToolbar(fields, out, error) &&
           flag(fields, "status.exists", out.hasStatusBar, error) &&
           (!out.hasStatusBar || (rect(fields, "status.rect", out.statusRect, error) &&
                                  field(fields, "status.text", out.status, error) &&
                                  flag(fields, "progress.visible", out.progressVisible, error))) &&
           flag(fields, "page.exists", out.hasPageArea, error) &&
           (!out.hasPageArea || rect(fields, "page.rect", out.pageArea, error)) &&
           field(fields, "zoomlabel.text", out.zoomLabel, error) &&
           parseComboBox(fields, "zoom", out.zoom, error) &&
           parseComboBox(fields, "index", out.index, error) &&
           parseScrollBar(fields, "vbar", out.vertical, error) &&
           parseScrollBar(fields, "hbar", out.horizontal, error);
}

namespace {

// Counts the pixels of region that accept approves. The region is in picture coordinates, with
// right and bottom excluded, and is clipped to the picture: a left of -5 starts at column 0, and a
// region wholly outside gives 0.
template <typename Accept>
int countPixels(const DibPage& shot, const RECT& region, Accept accept) {
    int count = 0;
    int right = std::min<int>(region.right, shot.width());
    int bottom = std::min<int>(region.bottom, shot.height());
    for (int y = std::max<int>(region.top, 0); y < bottom; ++y) {
        for (int x = std::max<int>(region.left, 0); x < right; ++x) {
            // Pixels take three bytes, passed on as blue, green, red, so column 10 starts at byte
            // 30 of its row.
            const uint8_t* p = shot.rowFromTop(y) + static_cast<size_t>(x) * 3;
            if (accept(p[0], p[1], p[2])) ++count;
        }
    }
    return count;
}

}  // namespace

int colouredPixels(const DibPage& shot, const RECT& region) {
    return countPixels(shot, region,
                       [](uint8_t b, uint8_t g, uint8_t r) { return !isGray(b, g, r); });
}

// All three channels must be below the limit: 95, 95, 95 counts and 96, 96, 96 does not, nor does
// a bright pure red. A dark but tinted pixel can count both here and in colouredPixels.
int darkPixels(const DibPage& shot, const RECT& region) {
    constexpr uint8_t kDark = 96;
    return countPixels(shot, region, [](uint8_t b, uint8_t g, uint8_t r) {
        return b < kDark && g < kDark && r < kDark;
    });
}

// Shifts the page area from client coordinates to those of a picture of the whole window, frame
// included. With the window at (100, 50) and its client origin at (104, 73) the shift is 4 and 23,
// so a page at {0, 30, 800, 600} becomes {4, 53, 804, 623}. The positions come from the live
// window, while the page area is as old as the snapshot.
RECT pageAreaInWindowPicture(HWND window, const WindowSnapshot& s) {
    RECT outer = {};
    GetWindowRect(window, &outer);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    RECT page = s.pageArea;
    OffsetRect(&page, origin.x - outer.left, origin.y - outer.top);
    return page;
}

bool MainWindowDriver::start(const std::string& viewer, const std::string& arguments,
                             const std::string& workingDirectory, std::string& error) {
    if (!process_.start(viewer, arguments, workingDirectory)) {
        error = "cannot start " + viewer + " (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    // Failing to get a main window is reported in one of three ways: the texts of a dialog that is
    // up instead, the exit code of a viewer that has ended, or a plain timeout if it is still
    // running.
    window_ = process_.waitForMainWindow(timeoutMs_);
    if (window_ == nullptr) {
        HWND other = process_.waitForDialog(0);
        if (other != nullptr) {
            DialogTexts seen = ViewerProcess::messageBoxTexts(other);
            error = "no main window; dialog \"" + seen.caption + "\": " + seen.text;
        } else {
            error = process_.waitForEnd(0) ? "viewer ended without a main window (exit code " +
                                                 std::to_string(process_.exitCode()) + ")"
                                           : "no main window within the wait";
        }
        return false;
    }
    return hookProbe(error);
}

// Both hooks were installed with the module in probe_, so they are removed before that module is
// released.
MainWindowDriver::~MainWindowDriver() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    if (inputHook_ != nullptr) UnhookWindowsHookEx(inputHook_);
    if (probe_ != nullptr) FreeLibrary(probe_);
}

bool MainWindowDriver::hookProbe(std::string& error) {
    // The DLL is loaded here too because SetWindowsHookExA needs both the module and the address
    // of its routine. The system then maps the same DLL into the viewer's process when the hook is
    // due to run there.
    std::string dll = programFolder() + "\\" + kProbeDllName;
    probe_ = LoadLibraryA(dll.c_str());
    if (probe_ == nullptr) {
        error = "cannot load " + dll + " (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    auto routine = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(probe_, kProbeHookExport)));
    if (routine == nullptr) {
        error = dll + " has no " + kProbeHookExport;
        return false;
    }
    // A registered message has the same number in every process that registers the same string, so
    // both sides can agree on it without passing it along.
    probeRequest_ = RegisterWindowMessageA(kProbeMessage);
    DWORD thread = GetWindowThreadProcessId(window_, nullptr);
    // This hook type sees messages that are sent, not posted, which is why probe uses a send.
    // Naming the thread keeps the hook off other threads on the desktop.
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, routine, probe_, thread);
    if (hook_ == nullptr || probeRequest_ == 0) {
        error =
            "cannot hook the viewer's window thread (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    return true;
}

bool MainWindowDriver::snapshot(WindowSnapshot& out, std::string& error) {
    std::string text;
    return probe(kProbeSnapshot, text, error) && parseWindowSnapshot(text, out, error);
}

// Makes a named shared block, tells the viewer's side of it by a sent message, and copies the text
// out once the send returns. Mapping and view are released on every return, so text has to be a
// copy.
bool MainWindowDriver::probe(ProbeRequest request, std::string& text, std::string& error) {
    if (hook_ == nullptr) {
        error = "no probe in the viewer";
        return false;
    }
    // The token identifies the block: the name is built from it and the message carries it. It
    // mixes the process id with a counter, so each request has its own: process 300 gives 1228800,
    // and its first request 1228801.
    uint32_t token = (GetCurrentProcessId() << 12) ^ ++snapshots_;
    std::string name = probeExchangeName(token);
    UniqueKernelHandle mapping(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                  sizeof(ProbeExchange), name.c_str()));
    if (!mapping) {
        error = "cannot make " + name;
        return false;
    }
    MappedView view(
        MapViewOfFile(mapping.get(), FILE_MAP_WRITE | FILE_MAP_READ, 0, 0, sizeof(ProbeExchange)));
    if (view.address == nullptr) {
        error = "cannot map " + name;
        return false;
    }
    auto* exchange = static_cast<ProbeExchange*>(view.address);
    // Set before the request, because a window that does not know the message still answers the
    // send. If this value is still there afterwards, the probe did not handle it.
    exchange->result = kProbeNotRun;
    exchange->length = 0;
    // Waits while the viewer is busy (its first page, a slow printer query at
    // start): a viewer that does not pump messages for a few seconds would
    // count as hung and fail the request at once. A real hang still fails
    // when the step's time is up.
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutA(window_, probeRequest_, token, request, SMTO_NORMAL, timeoutMs_,
                            &answer) == 0) {
        error = "the viewer did not take the probe's request (error " +
                std::to_string(GetLastError()) + ")";
        return false;
    }
    if (exchange->result != kProbeOk) {
        error = exchange->result == kProbeNotRun
                    ? "the probe did not run in the viewer"
                    : "the probe failed with " + std::to_string(exchange->result);
        return false;
    }
    // The length comes from the other process, so it is limited to the capacity before the copy.
    // The text is taken by length and needs no terminator.
    uint32_t length = std::min(exchange->length, kProbeTextCapacity);
    text.assign(exchange->text, length);
    return true;
}

// True means the target handled the message within the time limit; the answer it gave is dropped.
// A null target returns false, so callers can pass the result of a failed window lookup straight
// in.
bool MainWindowDriver::send(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    return target != nullptr && SendMessageTimeoutA(target, message, wParam, lParam,
                                                    SMTO_ABORTIFHUNG, timeoutMs_, &result) != 0;
}

// GetDlgItem finds direct children only, so a box may have to be looked for in two places: inside
// the toolbar first, then in the main window.
HWND MainWindowDriver::box(int id) const {
    HWND toolbar = GetDlgItem(window_, IDC_TOOLBAR);
    HWND found = toolbar != nullptr ? GetDlgItem(toolbar, id) : nullptr;
    return found != nullptr ? found : GetDlgItem(window_, id);
}

bool MainWindowDriver::command(int id) {
    // A toolbar button's command comes from the toolbar, a menu's from no window.
    HWND from = id >= IDT_CLOSE ? GetDlgItem(window_, IDC_TOOLBAR) : nullptr;
    return send(window_, WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(from));
}

// Uses the edit control inside the combo box, so it fails for a box without one. An empty text
// sends no character and leaves the old text standing.
bool MainWindowDriver::typeZoom(const std::string& text) {
    HWND zoom = box(IDC_ZOOM_BOX);
    HWND field = zoom != nullptr ? FindWindowExA(zoom, nullptr, "Edit", nullptr) : nullptr;
    if (field == nullptr) return false;
    // Keys typed over the whole text, as a person does: the box then drops
    // its chosen entry itself (setting the text alone would keep it).
    if (!send(field, EM_SETSEL, 0, -1)) return false;
    for (char c : text) {
        // The cast keeps characters above 127 positive; sign extension would otherwise turn them
        // into huge character codes.
        if (!send(field, WM_CHAR, static_cast<unsigned char>(c), 1)) return false;
    }
    // The characters went to the edit control without any focus change, so the notice that the box
    // lost focus is sent to the window by hand.
    return send(window_, WM_COMMAND, MAKEWPARAM(IDC_ZOOM_BOX, CBN_KILLFOCUS),
                reinterpret_cast<LPARAM>(zoom));
}

// CB_SETCURSEL changes the selection without notifying the parent, so the CBN_SELCHANGE a user's
// choice would cause is sent separately. The order matters: the window must find the new selection
// when the notice arrives.
bool MainWindowDriver::chooseZoom(int entry) {
    HWND zoom = box(IDC_ZOOM_BOX);
    return send(zoom, CB_SETCURSEL, static_cast<WPARAM>(entry), 0) &&
           send(window_, WM_COMMAND, MAKEWPARAM(IDC_ZOOM_BOX, CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(zoom));
}

bool MainWindowDriver::chooseIndex(int entry) {
    HWND index = box(IDC_INDEX_BOX);
    return send(index, CB_SETCURSEL, static_cast<WPARAM>(entry), 0) &&
           send(window_, WM_COMMAND, MAKEWPARAM(IDC_INDEX_BOX, CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(index));
}

// p is in client coordinates, packed into one parameter as mouse messages expect. The move comes
// first, so the window has seen the pointer at p before the button goes down; a failed step stops
// the rest.
bool MainWindowDriver::click(bool left, POINT p) {
    LPARAM at = MAKELPARAM(p.x, p.y);
    UINT down = left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    UINT up = left ? WM_LBUTTONUP : WM_RBUTTONUP;
    return send(window_, WM_MOUSEMOVE, 0, at) &&
           send(window_, down, left ? MK_LBUTTON : MK_RBUTTON, at) && send(window_, up, 0, at);
}

namespace {

INPUT keyInput(WORD key, bool release) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
    return input;
}

}  // namespace

// Injects the events and waits until the viewer signals that it has reached the end marker. The
// input hook is installed at the first call and kept for later ones; it is of the type that sees
// messages as they are taken from the thread's queue, where real input arrives.
bool MainWindowDriver::sendInput(std::vector<INPUT> input, bool control, bool shift) {
    DWORD thread = GetWindowThreadProcessId(window_, nullptr);
    if (inputHook_ == nullptr) {
        auto routine = reinterpret_cast<HOOKPROC>(
            reinterpret_cast<void*>(GetProcAddress(probe_, kProbeInputHookExport)));
        if (routine != nullptr)
            inputHook_ = SetWindowsHookExA(WH_GETMESSAGE, routine, probe_, thread);
        if (inputHook_ == nullptr) return false;
    }
    // Created before any input is sent, so a quick viewer cannot reach the end marker before there
    // is an event to signal. Its name comes from the window's thread id.
    UniqueKernelHandle done(
        CreateEventA(nullptr, TRUE, FALSE, probeInputEventName(thread).c_str()));
    if (!done) return false;
    // Injected keys go to whichever window has the focus, so the viewer is brought to the front
    // first.
    SetForegroundWindow(window_);
    std::vector<INPUT> all;
    // Modifiers enclose the input and are released in reverse order, before the end key, so that
    // key arrives unmodified. One key with control makes six events: control down, key down, key
    // up, control up, end key down, end key up.
    if (control) all.push_back(keyInput(VK_CONTROL, false));
    if (shift) all.push_back(keyInput(VK_SHIFT, false));
    all.insert(all.end(), input.begin(), input.end());
    if (shift) all.push_back(keyInput(VK_SHIFT, true));
    if (control) all.push_back(keyInput(VK_CONTROL, true));
    all.push_back(keyInput(kProbeInputEndKey, false));
    all.push_back(keyInput(kProbeInputEndKey, true));
    UINT sent = SendInput(static_cast<UINT>(all.size()), all.data(), sizeof(INPUT));
    return sent == all.size() && WaitForSingleObject(done.get(), timeoutMs_) == WAIT_OBJECT_0;
}

bool MainWindowDriver::pressKeys(const std::vector<WORD>& virtualKeys, bool control, bool shift) {
    std::vector<INPUT> input;
    for (WORD key : virtualKeys) {
        input.push_back(keyInput(key, false));
        input.push_back(keyInput(key, true));
    }
    return sendInput(input, control, shift);
}

bool MainWindowDriver::turnWheel(POINT clientPoint, int delta, bool horizontal, bool control,
                                 bool shift) {
    POINT screen = clientPoint;
    // A wheel event carries no position of its own, so the real cursor is moved to the point
    // first, in screen coordinates.
    if (!ClientToScreen(window_, &screen) || !SetCursorPos(screen.x, screen.y)) return false;
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = horizontal ? MOUSEEVENTF_HWHEEL : MOUSEEVENTF_WHEEL;
    // The field is unsigned, but the cast keeps the bit pattern, so a delta of -120, one notch
    // back, reaches the window as negative.
    wheel.mi.mouseData = static_cast<DWORD>(delta);
    return sendInput({wheel}, control, shift);
}

bool MainWindowDriver::scroll(int barId, int request, int position) {
    HWND bar = GetDlgItem(window_, barId);
    UINT message = barId == IDC_VERTICAL_BAR ? WM_VSCROLL : WM_HSCROLL;
    // The bar's handle marks the message as coming from a scroll bar control rather than the
    // window's own bars. The position travels in the high word, which has room for 16 bits.
    return bar != nullptr &&
           send(window_, message, MAKEWPARAM(request, position), reinterpret_cast<LPARAM>(bar));
}

SIZE MainWindowDriver::settledSize() {
    // Without a window manager, the X server's answer to the window's own
    // maximising at set-up reaches Wine a moment later and sizes the window
    // again; wait until the size holds for a while.
    constexpr DWORD kPollMs = 100;
    constexpr int kStablePolls = 5;
    SIZE last = {-1, -1};
    int stable = 0;
    DWORD started = GetTickCount();
    // The first poll compares with -1, -1 and so cannot count as stable; five equal polls must
    // follow, about 600 ms at the least. The tick difference is unsigned and survives the
    // counter's wraparound. When time runs out, the last size seen is returned.
    while (stable < kStablePolls && GetTickCount() - started < timeoutMs_) {
        send(window_, WM_NULL, 0, 0);
        RECT r = {};
        GetWindowRect(window_, &r);
        SIZE now = {r.right - r.left, r.bottom - r.top};
        stable = now.cx == last.cx && now.cy == last.cy ? stable + 1 : 0;
        last = now;
        Sleep(kPollMs);
    }
    return last;
}

// Sizes the outer window and also moves it to 0, 0. A later change may undo the request, so the
// size counts only once it has settled, and it is asked for again up to five times in all.
bool MainWindowDriver::resize(int width, int height) {
    constexpr int kAttempts = 5;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE)) {
            return false;
        }
        SIZE now = settledSize();
        if (now.cx == width && now.cy == height) return true;
    }
    return false;
}

bool MainWindowDriver::show(int showCommand) {
    // ShowWindow returns whether the window was visible before, not whether it succeeded, so
    // success is judged by the round trip.
    ShowWindow(window_, showCommand);
    return send(window_, WM_NULL, 0, 0);
}

bool MainWindowDriver::repaint() {
    bool ok = RedrawWindow(window_, nullptr, nullptr,
                           RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN |
                               RDW_UPDATENOW) != FALSE &&
              send(window_, WM_NULL, 0, 0);
    // The X server shows the painted pixels a moment after Wine hands them over.
    Sleep(500);
    return ok;
}

bool MainWindowDriver::windowAlive() {
    // The round trip lets the window finish whatever it was sent before.
    return send(window_, WM_NULL, 0, 0) && IsWindow(window_) && !process_.waitForEnd(0);
}

// Posts rather than sends, since the message is meant to end the viewer and a send would wait for
// an answer from a window being destroyed. Success needs both an end within the time limit and
// exit code 0. A viewer that stays is terminated, so it does not outlive the failed step.
bool MainWindowDriver::closeWith(UINT message, WPARAM wParam, std::string& error) {
    std::string what = "message " + std::to_string(message) + "/" + std::to_string(wParam);
    if (!PostMessageA(window_, message, wParam, 0)) {
        error = "cannot post " + what;
        return false;
    }
    if (!process_.waitForEnd(timeoutMs_)) {
        process_.terminate();
        error = "viewer did not end after " + what + "; terminated";
        return false;
    }
    if (process_.exitCode() != 0) {
        error = "viewer ended with exit code " + std::to_string(process_.exitCode());
        return false;
    }
    return true;
}

}  // namespace zuvo
