// window_probe.dll: loaded into the viewer's process by the end-to-end
// driver, it reads the main window the way only its own process can (menus,
// toolbar buttons, tooltips answered by the window), or counts what the
// process holds, and writes the answer into the driver's shared block as
// "key=value" lines.
//
// It runs as a hook on the window's own thread while that thread takes the
// driver's request message, so the window is between two messages of its own.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "render/win32/gdi_handles.h"
#include "tests/wine/process_resources.h"
#include "tests/wine/window_probe.h"
#include "viewer/viewer_ids.h"
#include "win32/unique_handle.h"

namespace zuvo {
namespace {

constexpr UINT kMessageTimeoutMs = 10000;
constexpr int kTextLimit = 4096;

// A message sent with a time limit through the ANSI or the wide call.
LRESULT askThrough(decltype(&SendMessageTimeoutA) send, HWND window, UINT message, WPARAM wParam,
                   LPARAM lParam) {
    DWORD_PTR result = 0;
    if (!send(window, message, wParam, lParam, SMTO_ABORTIFHUNG | SMTO_BLOCK, kMessageTimeoutMs,
              &result)) {
        return -1;
    }
    return static_cast<LRESULT>(result);
}

LRESULT ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return askThrough(SendMessageTimeoutA, window, message, wParam, lParam);
}

class Lines {
  public:
    void add(const std::string& key, const std::string& value) {
        text_ += key + "=" + escapeProbeValue(value) + "\n";
    }
    void add(const std::string& key, long value) { add(key, std::to_string(value)); }
    void addRect(const std::string& key, const RECT& r) {
        add(key, std::to_string(r.left) + " " + std::to_string(r.top) + " " +
                     std::to_string(r.right) + " " + std::to_string(r.bottom));
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// Texts are read through the wide calls and reported in UTF-8, so that a
// document's texts in any script come across whole.
LRESULT askWide(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return askThrough(SendMessageTimeoutW, window, message, wParam, lParam);
}

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return std::string();
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], size, nullptr, nullptr);
    out.resize(static_cast<size_t>(size) - 1);
    return out;
}

std::string windowText(HWND window) {
    wchar_t text[kTextLimit] = {};
    askWide(window, WM_GETTEXT, kTextLimit, reinterpret_cast<LPARAM>(text));
    text[kTextLimit - 1] = L'\0';
    return utf8(text);
}

// A child's window rectangle in the main window's client coordinates.
RECT rectInClient(HWND child, HWND main) {
    RECT r = {};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string boundedCopy(const char* text, size_t limit) {
    return std::string(text, strnlen(text, limit));
}

std::string boundedUtf8(const wchar_t* text, size_t limit) {
    std::wstring bounded(text, wcsnlen(text, limit));
    return utf8(bounded.c_str());
}

void readMenu(HWND main, Lines& lines) {
    HMENU bar = GetMenu(main);
    if (bar == nullptr) {
        lines.add("menu.count", -1L);
        return;
    }
    int popups = GetMenuItemCount(bar);
    lines.add("menu.count", static_cast<long>(popups));
    for (int p = 0; p < popups; ++p) {
        std::string prefix = "menu." + std::to_string(p);
        wchar_t text[kTextLimit] = {};
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = kTextLimit - 1;
        GetMenuItemInfoW(bar, p, TRUE, &info);
        lines.add(prefix + ".text", utf8(text));
        int items = info.hSubMenu != nullptr ? GetMenuItemCount(info.hSubMenu) : 0;
        lines.add(prefix + ".count", static_cast<long>(items));
        for (int i = 0; i < items; ++i) {
            wchar_t itemText[kTextLimit] = {};
            MENUITEMINFOW item = {};
            item.cbSize = sizeof item;
            item.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
            item.dwTypeData = itemText;
            item.cch = kTextLimit - 1;
            GetMenuItemInfoW(info.hSubMenu, i, TRUE, &item);
            // s separator, p popup, g grayed command, i command
            const char* kind = (item.fType & MFT_SEPARATOR) != 0   ? "s"
                               : item.hSubMenu != nullptr          ? "p"
                               : (item.fState & MFS_DISABLED) != 0 ? "g"
                                                                   : "i";
            lines.add(prefix + "." + std::to_string(i),
                      std::to_string(item.wID) + " " + kind + " " + utf8(itemText));
        }
    }
}

// The tooltip text the main window gives for a button, asked the way the
// toolbar's tooltip asks: "none" when it leaves the request as it was.
void readTooltip(HWND main, HWND toolbar, int id, Lines& lines) {
    HWND tips = reinterpret_cast<HWND>(ask(toolbar, TB_GETTOOLTIPS, 0, 0));
    NMTTDISPINFOA a = {};
    a.hdr.hwndFrom = tips;
    a.hdr.idFrom = static_cast<UINT_PTR>(id);
    a.hdr.code = TTN_GETDISPINFOA;
    ask(main, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&a));
    std::string key = std::to_string(id);
    if (a.lpszText != nullptr && a.lpszText != LPSTR_TEXTCALLBACKA) {
        lines.add("tip." + key, IS_INTRESOURCE(a.lpszText)
                                    ? "#" + std::to_string(reinterpret_cast<UINT_PTR>(a.lpszText))
                                    : boundedCopy(a.lpszText, kTextLimit));
    } else if (a.szText[0] != '\0') {
        lines.add("tip." + key, boundedCopy(a.szText, sizeof a.szText));
    }

    NMTTDISPINFOW w = {};
    w.hdr.hwndFrom = tips;
    w.hdr.idFrom = static_cast<UINT_PTR>(id);
    w.hdr.code = TTN_GETDISPINFOW;
    ask(main, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&w));
    if (w.lpszText != nullptr && w.lpszText != LPSTR_TEXTCALLBACKW) {
        lines.add("tipw." + key, IS_INTRESOURCE(w.lpszText)
                                     ? "#" + std::to_string(reinterpret_cast<UINT_PTR>(w.lpszText))
                                     : boundedUtf8(w.lpszText, kTextLimit));
    } else if (w.szText[0] != L'\0') {
        lines.add("tipw." + key, boundedUtf8(w.szText, sizeof w.szText / sizeof w.szText[0]));
    }
}

void readToolbar(HWND main, Lines& lines) {
    HWND toolbar = GetDlgItem(main, IDC_TOOLBAR);
    lines.add("toolbar.exists", toolbar != nullptr ? 1L : 0L);
    if (toolbar == nullptr) return;
    lines.addRect("toolbar.rect", rectInClient(toolbar, main));
    LRESULT count = ask(toolbar, TB_BUTTONCOUNT, 0, 0);
    if (count < 0) count = 0;
    lines.add("button.count", static_cast<long>(count));
    for (LRESULT i = 0; i < count; ++i) {
        TBBUTTON button = {};
        ask(toolbar, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
        bool separator = (button.fsStyle & TBSTYLE_SEP) != 0;
        bool enabled = !separator && ask(toolbar, TB_ISBUTTONENABLED, button.idCommand, 0) > 0;
        lines.add("button." + std::to_string(i), std::to_string(button.idCommand) + " " +
                                                     (separator ? "1" : "0") + " " +
                                                     (enabled ? "1" : "0"));
        if (!separator && button.idCommand >= IDT_CLOSE && button.idCommand <= IDT_SAVE) {
            readTooltip(main, toolbar, button.idCommand, lines);
        }
    }
}

void readStatusBar(HWND main, Lines& lines) {
    HWND status = GetDlgItem(main, IDC_STATUS_BAR);
    lines.add("status.exists", status != nullptr ? 1L : 0L);
    if (status == nullptr) return;
    lines.addRect("status.rect", rectInClient(status, main));
    LRESULT length = askWide(status, SB_GETTEXTLENGTHW, 0, 0);
    int chars = length < 0 ? 0 : LOWORD(length);
    std::vector<wchar_t> text(static_cast<size_t>(chars) + 1, L'\0');
    if (chars > 0) askWide(status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text.data()));
    text.back() = L'\0';
    lines.add("status.text", utf8(text.data()));
    HWND progress = FindWindowExA(status, nullptr, PROGRESS_CLASSA, nullptr);
    lines.add("progress.visible", progress != nullptr && IsWindowVisible(progress) ? 1L : 0L);
}

// The zoom and index boxes live in the toolbar; a box found among the main
// window's own children instead is reported as such.
HWND findBox(HWND main, int id, bool& inToolbar) {
    HWND toolbar = GetDlgItem(main, IDC_TOOLBAR);
    HWND box = toolbar != nullptr ? GetDlgItem(toolbar, id) : nullptr;
    inToolbar = box != nullptr;
    return box != nullptr ? box : GetDlgItem(main, id);
}

void readComboBox(HWND main, int id, const std::string& prefix, Lines& lines) {
    bool inToolbar = false;
    HWND box = findBox(main, id, inToolbar);
    lines.add(prefix + ".exists", box != nullptr ? 1L : 0L);
    if (box == nullptr) return;
    lines.add(prefix + ".intoolbar", inToolbar ? 1L : 0L);
    lines.add(prefix + ".visible", IsWindowVisible(box) ? 1L : 0L);
    lines.add(prefix + ".text", windowText(box));
    lines.add(prefix + ".selection", static_cast<long>(ask(box, CB_GETCURSEL, 0, 0)));
    LRESULT count = ask(box, CB_GETCOUNT, 0, 0);
    if (count < 0) count = 0;
    lines.add(prefix + ".count", static_cast<long>(count));
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = askWide(box, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::vector<wchar_t> entry(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
        if (length > 0) {
            askWide(box, CB_GETLBTEXT, static_cast<WPARAM>(i),
                    reinterpret_cast<LPARAM>(entry.data()));
        }
        entry.back() = L'\0';
        lines.add(prefix + "." + std::to_string(i), utf8(entry.data()));
    }
}

void readScrollBar(HWND main, int id, const std::string& prefix, Lines& lines) {
    HWND bar = GetDlgItem(main, id);
    lines.add(prefix + ".exists", bar != nullptr ? 1L : 0L);
    if (bar == nullptr) return;
    lines.add(prefix + ".visible", IsWindowVisible(bar) ? 1L : 0L);
    lines.add(prefix + ".position", static_cast<long>(ask(bar, SBM_GETPOS, 0, 0)));
    INT low = 0, high = 0;
    ask(bar, SBM_GETRANGE, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    lines.add(prefix + ".range", std::to_string(low) + " " + std::to_string(high));
    lines.addRect(prefix + ".rect", rectInClient(bar, main));
}

std::string snapshot(HWND main) {
    Lines lines;
    lines.add("caption", windowText(main));
    lines.add("iconic", IsIconic(main) ? 1L : 0L);
    lines.add("visible", IsWindowVisible(main) ? 1L : 0L);
    RECT client = {};
    GetClientRect(main, &client);
    lines.addRect("client", client);
    // The pointer the window's class shows over it.
    auto cursor = reinterpret_cast<HCURSOR>(GetClassLongPtrA(main, GCLP_HCURSOR));
    lines.add("cursor.class", cursor == LoadCursor(nullptr, IDC_ARROW) ? "arrow"
                              : cursor == nullptr                      ? "none"
                                                                       : "other");
    readMenu(main, lines);
    readToolbar(main, lines);
    readStatusBar(main, lines);
    HWND page = GetDlgItem(main, IDC_PAGE_AREA);
    lines.add("page.exists", page != nullptr ? 1L : 0L);
    if (page != nullptr) lines.addRect("page.rect", rectInClient(page, main));
    bool inToolbar = false;
    HWND label = findBox(main, IDC_ZOOM_LABEL, inToolbar);
    lines.add("zoomlabel.text", label != nullptr ? windowText(label) : std::string());
    readComboBox(main, IDC_ZOOM_BOX, "zoom", lines);
    readComboBox(main, IDC_INDEX_BOX, "index", lines);
    readScrollBar(main, IDC_VERTICAL_BAR, "vbar", lines);
    readScrollBar(main, IDC_HORIZONTAL_BAR, "hbar", lines);
    lines.add("end", 1L);
    return lines.text();
}

// Wine keeps the window DCs it hands out for reuse, as many as were ever out
// at once (measured: 150 held at once left 150 DCs, each with a region and a
// surface of its own, and the print dialog then made no more), and the
// print dialog's first showings need up to about 60 at once, reached over
// one to nine showings. So the count of GDI objects jumps whenever the
// viewer happens to need more at once than before. Holding kDcsToStore at
// once takes the store past that; a DC that is never given back still shows
// among the window DCs in use.
constexpr int kDcsToStore = 128;

struct WindowTraits {
    using Handle = HWND;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return DestroyWindow(h) != FALSE; }
};

void fillWindowDcStore() {
    UniqueHandle<WindowTraits> parent(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, kDcsToStore,
                                                      1, nullptr, nullptr, nullptr, nullptr));
    if (!parent) return;
    std::vector<std::unique_ptr<WindowDc>> held;
    for (int i = 0; i < kDcsToStore; ++i) {
        // The children go with their parent.
        HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, i, 0, 1, 1,
                                     parent.get(), nullptr, nullptr, nullptr);
        if (child != nullptr) held.push_back(std::make_unique<WindowDc>(child));
    }
}

// The driver's shared block, unmapped and closed on every way out.
class Exchange {
  public:
    explicit Exchange(uint32_t token)
        : mapping_(OpenFileMappingA(FILE_MAP_WRITE | FILE_MAP_READ, FALSE,
                                    probeExchangeName(token).c_str())) {
        if (mapping_) {
            view_ = static_cast<ProbeExchange*>(MapViewOfFile(
                mapping_.get(), FILE_MAP_WRITE | FILE_MAP_READ, 0, 0, sizeof(ProbeExchange)));
        }
    }
    ~Exchange() {
        if (view_ != nullptr) UnmapViewOfFile(view_);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    ProbeExchange* get() const { return view_; }

  private:
    UniqueKernelHandle mapping_;
    ProbeExchange* view_ = nullptr;
};

// Without the block the driver finds the result it left there and knows.
void writeAnswer(HWND main, uint32_t token, ProbeRequest request) {
    Exchange exchange(token);
    ProbeExchange* block = exchange.get();
    if (block == nullptr) return;
    if (request == kProbeFillDcStore) fillWindowDcStore();
    std::string text =
        request == kProbeSnapshot ? snapshot(main) : resourceLines(measureThisProcess());
    if (text.size() > kProbeTextCapacity) {
        block->result = kProbeTooLong;
        return;
    }
    std::memcpy(block->text, text.data(), text.size());
    block->length = static_cast<uint32_t>(text.size());
    block->result = kProbeOk;
}

}  // namespace
}  // namespace zuvo

extern "C" __declspec(dllexport) LRESULT CALLBACK
    zuvoProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT request = RegisterWindowMessageA(zuvo::kProbeMessage);
    if (code == HC_ACTION && lParam != 0) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (request != 0 && sent->message == request) {
            zuvo::writeAnswer(sent->hwnd, static_cast<uint32_t>(sent->wParam),
                              static_cast<zuvo::ProbeRequest>(sent->lParam));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

extern "C" __declspec(dllexport) LRESULT CALLBACK
    zuvoProbeInputHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && wParam == PM_REMOVE && lParam != 0) {
        const auto* taken = reinterpret_cast<const MSG*>(lParam);
        if (taken->message == WM_KEYUP && taken->wParam == zuvo::kProbeInputEndKey) {
            HANDLE done = OpenEventA(EVENT_MODIFY_STATE, FALSE,
                                     zuvo::probeInputEventName(GetCurrentThreadId()).c_str());
            if (done != nullptr) {
                SetEvent(done);
                CloseHandle(done);
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
