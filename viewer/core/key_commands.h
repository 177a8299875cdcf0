// What the keys do in the main window, and the shortcut each menu item
// shows. Key codes are the platform's virtual-key numbers.
#pragma once

#include <string>

namespace zuvo {

// The virtual keys the viewer answers to.
namespace keys {
constexpr int kPageUp = 0x21;
constexpr int kPageDown = 0x22;
constexpr int kEnd = 0x23;
constexpr int kHome = 0x24;
constexpr int kLeft = 0x25;
constexpr int kUp = 0x26;
constexpr int kRight = 0x27;
constexpr int kDown = 0x28;
constexpr int kDigit0 = '0';
constexpr int kNumpad0 = 0x60;
constexpr int kNumpadAdd = 0x6B;
constexpr int kNumpadSubtract = 0x6D;
constexpr int kF3 = 0x72;
constexpr int kPlus = 0xBB;   // the '=' / '+' key of the main block
constexpr int kMinus = 0xBD;  // the '-' key of the main block
}  // namespace keys

enum class KeyAction {
    None,
    // Steps of the page view, which carry on to the next or previous page.
    ScreenDown,
    ScreenUp,
    LineDown,
    LineUp,
    LineLeft,
    LineRight,
    // Zoom steps, as clicks on the page zoom.
    ZoomIn,
    ZoomOut,
    ZoomActualSize,
    // Everything else runs its menu command, which menuCommand names.
    MenuCommand,
};

struct KeyPress {
    int virtualKey = 0;
    bool control = false;
    bool shift = false;
    bool alt = false;
};

struct KeyBinding {
    KeyAction action = KeyAction::None;
    int menuCommand = 0;  // for KeyAction::MenuCommand
};

// The binding of a key; None for keys the viewer leaves alone (Enter and
// Escape among them).
KeyBinding keyBinding(const KeyPress& key);

// Where the keyboard focus is when a key comes.
enum class KeyFocus {
    Window,           // the main window or a control that takes no keys
    ZoomBoxTyping,    // the zoom box's text, changed by typing and not yet applied
    IndexBox,         // the document index, whose entries the arrows choose
    DroppedDownList,  // a box's list is open
};

// Whether the viewer takes a bound key, or the focused control keeps it for
// its own editing and choosing.
bool viewerTakesKey(const KeyBinding& binding, const KeyPress& key, KeyFocus focus);

// The shortcut text shown beside a menu item ("Ctrl+P"), or "" for none.
std::string menuShortcutText(int menuCommand);

}  // namespace zuvo
