#include "viewer/core/key_commands.h"

#include <cstddef>

#include "viewer/viewer_ids.h"

namespace zuvo {
namespace {

struct CommandKey {
    int virtualKey;
    bool control;
    bool shift;
    int menuCommand;
    const char* shortcut;  // what the menu shows, for the first key of a command
};

// One table for the keys and the shortcut texts, so that the menu never
// names a key that does something else.
constexpr CommandKey kCommandKeys[] = {
    {'P', true, false, IDM_PRINT, "Ctrl+P"},
    {'S', true, false, IDM_SAVE, "Ctrl+S"},
    {'G', true, false, IDM_JUMP_TO_PAGE, "Ctrl+G"},
    {'F', true, false, IDM_FIND, "Ctrl+F"},
    {keys::kF3, false, false, IDM_FIND_NEXT, "F3"},
    {keys::kF3, false, true, IDM_FIND_PREVIOUS, "Shift+F3"},
    {'C', true, false, IDM_COPY_PAGE, "Ctrl+C"},
    {keys::kHome, false, false, IDM_FIRST_PAGE, "Home"},
    {keys::kEnd, false, false, IDM_LAST_PAGE, "End"},
};

// Page Down and Page Up step a screen before they turn the page; the menu
// items turn it at once, so they show these keys with Ctrl.
constexpr CommandKey kPageKeys[] = {
    {keys::kPageDown, true, false, IDM_NEXT_PAGE, "Ctrl+PgDn"},
    {keys::kPageUp, true, false, IDM_PREVIOUS_PAGE, "Ctrl+PgUp"},
};

template <size_t N>
const CommandKey* findCommandKey(const CommandKey (&table)[N], const KeyPress& key) {
    for (const CommandKey& entry : table)
        if (entry.virtualKey == key.virtualKey && entry.control == key.control &&
            entry.shift == key.shift)
            return &entry;
    return nullptr;
}

template <size_t N>
const char* findShortcut(const CommandKey (&table)[N], int menuCommand) {
    for (const CommandKey& entry : table)
        if (entry.menuCommand == menuCommand) return entry.shortcut;
    return nullptr;
}

KeyAction plainKeyAction(int virtualKey) {
    switch (virtualKey) {
        case keys::kPageDown:
            return KeyAction::ScreenDown;
        case keys::kPageUp:
            return KeyAction::ScreenUp;
        case keys::kDown:
            return KeyAction::LineDown;
        case keys::kUp:
            return KeyAction::LineUp;
        case keys::kLeft:
            return KeyAction::LineLeft;
        case keys::kRight:
            return KeyAction::LineRight;
        default:
            return KeyAction::None;
    }
}

KeyAction zoomKeyAction(int virtualKey) {
    switch (virtualKey) {
        case keys::kPlus:
        case keys::kNumpadAdd:
            return KeyAction::ZoomIn;
        case keys::kMinus:
        case keys::kNumpadSubtract:
            return KeyAction::ZoomOut;
        case keys::kDigit0:
        case keys::kNumpad0:
            return KeyAction::ZoomActualSize;
        default:
            return KeyAction::None;
    }
}

}  // namespace

KeyBinding keyBinding(const KeyPress& key) {
    if (key.alt) return {};  // Alt belongs to the menu bar
    const CommandKey* command = findCommandKey(kCommandKeys, key);
    if (command == nullptr) command = findCommandKey(kPageKeys, key);
    if (command != nullptr) return {KeyAction::MenuCommand, command->menuCommand};
    if (key.control && !key.shift) return {zoomKeyAction(key.virtualKey), 0};
    if (!key.control && !key.shift) return {plainKeyAction(key.virtualKey), 0};
    return {};
}

bool viewerTakesKey(const KeyBinding& binding, const KeyPress& key, KeyFocus focus) {
    if (binding.action == KeyAction::None) return false;
    // Keys without Ctrl move a box's choice or its caret; F3 means nothing
    // to either.
    bool plainKey = !key.control && key.virtualKey != keys::kF3;
    switch (focus) {
        case KeyFocus::Window:
            return true;
        case KeyFocus::DroppedDownList:
            return false;
        case KeyFocus::IndexBox:
            return !plainKey;
        case KeyFocus::ZoomBoxTyping:
            // The text being typed can be copied.
            return !plainKey && binding.menuCommand != IDM_COPY_PAGE;
    }
    return false;
}

std::string menuShortcutText(int menuCommand) {
    const char* shortcut = findShortcut(kCommandKeys, menuCommand);
    if (shortcut == nullptr) shortcut = findShortcut(kPageKeys, menuCommand);
    return shortcut != nullptr ? shortcut : "";
}

}  // namespace zuvo
