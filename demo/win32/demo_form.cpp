/*
 * Registers and shows the demo's single window and turns clicks on its buttons into sample
 * documents. The controls come from one table, which is walked while the window is being created.
 * The form's state, its fonts and the context handed to each sample, is allocated at that moment
 * and kept in the window's user data. Button clicks read it from there, and the window's last
 * message frees it. Creation fails as a whole if any control cannot be made.
 */
#include "demo/win32/demo_form.h"

#include <memory>
#include <string>

#include "demo/core/profile_rules.h"
#include "demo/demo_ids.h"
#include "demo/win32/form_fonts.h"
#include "demo/win32/read_ini_string.h"
#include "demo/win32/sample_documents.h"

namespace zuvo::demo {
namespace {

// Client area in pixels, leaving a margin of 8 around the large group box: 8 + 397 + 8 = 413
// across and 48 + 283 + 8 = 339 down.
constexpr int kClientWidth = 413;
constexpr int kClientHeight = 339;
// A dialog border: neither resizable nor maximisable.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
// WS_EX_CONTROLPARENT lets keyboard navigation with Tab move among the child controls.
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

enum class FontKind { Form, FormBold, Buttons, ButtonsBold };

// What one control of the form is made from: its class, text, style and place.
struct ControlTemplate {
    int id;
    const char* windowClass;
    const char* caption;
    DWORD style;
    int x, y, width, height;
    FontKind font;
};

// SS_NOPREFIX shows an ampersand in a label as it is, not as an underlined shortcut letter.
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;
constexpr DWORD kGroupBox = BS_GROUPBOX;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
// The automatic style clears the other radio button of the group when one is chosen, so no code
// here has to.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;

// GroupBox1 spans the form below the labels; the document buttons stand in
// one column at its left, 40 pixels apart, and Quit at its bottom right, level
// with the last of them. In creation order, which is also the tab order.
constexpr int kButtonX = 20;
// The sixth row starts at 72 + 5 * 40 = 272 and ends at 305, inside the group box that ends at
// 331.
constexpr int kFirstButtonY = 72;
constexpr int kButtonPitch = 40;
// With a width of 169, Quit ends at 393, 12 pixels from the group box's right edge at 405. The
// left column keeps the same 12 pixels on its side.
constexpr int kQuitX = 224;

// A group runs from one WS_GROUP control to the next, so moving an entry can change which controls
// the arrow keys cycle through as well as the tab order.
const ControlTemplate kControls[] = {
    {IDC_LABEL1, "STATIC", "zuvo Print and Preview Engine", kLabel | WS_GROUP, 8, 8, 397, 16,
     FontKind::ButtonsBold},
    {IDC_LABEL2, "STATIC", "Each button builds a sample document with " ZUVO_ENGINE_DLL ".", kLabel,
     8, 26, 397, 16, FontKind::Buttons},
    {IDC_GROUPBOX1, "BUTTON", "Click on the buttons below to demonstrate features", kGroupBox, 8,
     48, 397, 283, FontKind::FormBold},
    {IDC_BTN_BASIC, "BUTTON", "The Basics", kButton | WS_GROUP, kButtonX, kFirstButtonY, 171, 33,
     FontKind::Buttons},
    {IDC_BTN_FANCY, "BUTTON", "Fancy Text", kButton, kButtonX, kFirstButtonY + kButtonPitch, 171,
     33, FontKind::Buttons},
    {IDC_BTN_WRAP, "BUTTON", "Wrapping Text", kButton, kButtonX, kFirstButtonY + 2 * kButtonPitch,
     171, 33, FontKind::Buttons},
    {IDC_BTN_GRAPHIC, "BUTTON", "Lines, Rectangles, and Bitmaps", kButton, kButtonX,
     kFirstButtonY + 3 * kButtonPitch, 171, 33, FontKind::Buttons},
    {IDC_BTN_BOOKMARK, "BUTTON", "Bookmarks and other fun", kButton, kButtonX,
     kFirstButtonY + 4 * kButtonPitch, 171, 33, FontKind::Buttons},
    {IDC_BTN_LABEL, "BUTTON", "Mailing Labels", kButton, kButtonX, kFirstButtonY + 5 * kButtonPitch,
     171, 33, FontKind::Buttons},
    {IDC_BTN_QUIT, "BUTTON", "&Quit", kButton, kQuitX, kFirstButtonY + 5 * kButtonPitch, 169, 33,
     FontKind::Buttons},
    {IDC_GROUPBOX2, "BUTTON", "Print or Preview ?", kGroupBox | WS_GROUP, kQuitX, 64, 169, 72,
     FontKind::Form},
    // The two radio buttons are the group that Tab enters and the arrows cycle.
    {IDC_OPRINT, "BUTTON", "Print", kRadio | WS_GROUP | WS_TABSTOP, kQuitX + 14, 84, 140, 20,
     FontKind::Form},
    {IDC_OPREVIEW, "BUTTON", "Preview", kRadio, kQuitX + 14, 106, 140, 20, FontKind::Form},
};

// Owns the fonts the controls draw with, so it must live as long as they do.
struct DemoForm {
    FormFonts fonts = createFormFonts();
    SampleContext context;

    HFONT font(FontKind kind) const {
        switch (kind) {
            case FontKind::FormBold:
                return fonts.formBold.get();
            case FontKind::Buttons:
                return fonts.buttons.get();
            case FontKind::ButtonsBold:
                return fonts.buttonsBold.get();
            // Leaves the switch for the return below, which also covers a value outside the enum.
            case FontKind::Form:
                break;
        }
        return fonts.form.get();
    }
};

// Stops at the first control that fails. Those already made are children of the form and go when
// it is destroyed.
bool createControls(HWND form, const DemoForm& state, HINSTANCE instance) {
    for (const ControlTemplate& control : kControls) {
        // For a child window the menu argument carries the control id, which GetDlgItem and
        // WM_COMMAND use later.
        HWND window = CreateWindowExA(
            0, control.windowClass, control.caption, WS_CHILD | WS_VISIBLE | control.style,
            control.x, control.y, control.width, control.height, form,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
        if (!window) return false;
        // No redraw is asked for, since the form is not on screen yet.
        SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(state.font(control.font)), FALSE);
    }
    return true;
}

// Where the sample bitmap and label definitions are, read once at start.
void FormCreate(HWND form, DemoForm& state) {
    state.context.form = form;
    // Needs the controls to exist already, so this function runs after createControls.
    state.context.printRadio = GetDlgItem(form, IDC_OPRINT);
    state.context.samplesDir = withTrailingBackslash(
        ReadIniString(kSamplesProfileFile, kSamplesSection, kSamplesKey, kDefaultSamplesDir));
    // The form starts with Preview chosen.
    CheckRadioButton(form, IDC_OPRINT, IDC_OPREVIEW, IDC_OPREVIEW);
}

void onButton(HWND form, const DemoForm& state, int id) {
    switch (id) {
        case IDC_BTN_BASIC:
            buildBasicsSample(state.context);
            break;
        case IDC_BTN_FANCY:
            buildFancyTextSample(state.context);
            break;
        case IDC_BTN_WRAP:
            buildWrappingSample(state.context);
            break;
        case IDC_BTN_GRAPHIC:
            buildInvoiceSample(state.context);
            break;
        case IDC_BTN_BOOKMARK:
            buildBookmarksSample(state.context);
            break;
        case IDC_BTN_LABEL:
            buildLabelsSample(state.context);
            break;
        case IDC_BTN_QUIT:
            // Destruction runs before this call returns and frees the state that was passed in
            // here, so nothing after it may use that state.
            DestroyWindow(form);
            break;
        default:
            break;
    }
}

LRESULT CALLBACK formProc(HWND form, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_CREATE has finished and again after WM_NCDESTROY, so handlers must allow for
    // that.
    auto* state = reinterpret_cast<DemoForm*>(GetWindowLongPtrA(form, GWLP_USERDATA));
    switch (message) {
        case WM_CREATE: {
            // Held by a local owner until setup succeeds, so the early return below frees it. That
            // -1 makes CreateWindowExA return null.
            auto owned = std::make_unique<DemoForm>();
            SendMessageA(form, WM_SETFONT, reinterpret_cast<WPARAM>(owned->fonts.form.get()),
                         FALSE);
            if (!createControls(form, *owned, reinterpret_cast<CREATESTRUCTA*>(lParam)->hInstance))
                return -1;
            FormCreate(form, *owned);
            // From here the window owns the state. Storing it last means no other message sees a
            // half-built form.
            SetWindowLongPtrA(form, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owned.release()));
            return 0;
        }
        case WM_COMMAND:
            // The high word holds the notification and the low word the control id. Other
            // notifications are ignored.
            if (state && HIWORD(wParam) == BN_CLICKED) onButton(form, *state, LOWORD(wParam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            // Labels, group boxes and radio buttons on the form's own face colour.
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
            // A system brush, owned by Windows and never deleted here.
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_DESTROY:
            // Puts WM_QUIT in the queue, which ends the thread's message loop.
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY: {
            // The controls are gone by now, so their fonts can go too.
            const std::unique_ptr<DemoForm> owned(state);
            SetWindowLongPtrA(form, GWLP_USERDATA, 0);
            break;
        }
        default:
            break;
    }
    return DefWindowProcA(form, message, wParam, lParam);
}

}  // namespace

HWND createDemoForm(HINSTANCE instance, int showCommand) {
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = formProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    // Windows expects a system colour given as a brush to be its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ZUVO_DEMO_CLASS;
    // A class name can be registered only once per process and module, so a second call to this
    // function would return null here.
    if (!RegisterClassExA(&windowClass)) return nullptr;

    RECT frame = {0, 0, kClientWidth, kClientHeight};
    // Grows the client size by the borders and caption. Left and top become negative, hence the
    // subtractions for width and height below.
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
    // WM_CREATE is handled inside this call, so on success all controls exist and the state is
    // stored when it returns.
    HWND form = CreateWindowExA(kFormExStyle, ZUVO_DEMO_CLASS, ZUVO_DEMO_CAPTION, kFormStyle,
                                CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (!form) return nullptr;
    ShowWindow(form, showCommand);
    // Paints at once, without waiting for the message loop.
    UpdateWindow(form);
    return form;
}

}  // namespace zuvo::demo
