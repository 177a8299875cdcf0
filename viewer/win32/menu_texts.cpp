/*
 * Puts the interface texts into the menu and the zoom label. setMainMenuTexts fills the whole menu
 * at set-up, showInterfaceText replaces a single text later, and both go through setMenuText,
 * which adds the shortcut key to command items. Items are addressed by command, the menu bar's
 * titles by position.
 */
#include "viewer/win32/menu_texts.h"

#include <cstddef>
#include <cwchar>

#include "viewer/core/key_commands.h"
#include "viewer/core/main_window_rules.h"
#include "viewer/win32/viewer_state.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

// The size of the item description before the bitmap field, which every
// version of the menu functions accepts.
constexpr UINT kMenuItemInfoSize = offsetof(MENUITEMINFOW, hbmpItem);
// Counts the terminating null, so at most 255 characters of a resource text are read.
constexpr int kMenuTextUnits = 256;

// Items that no interface text names keep the resource's words; they get
// their keys here.
void addShortcutsToResourceTexts(HMENU menu) {
    // Visits the items directly inside each popup, not those of deeper menus; an item that opens
    // such a menu has the id UINT(-1) and is passed over. A tab in the text means that a key is
    // already shown, so no item gets it twice.
    for (int popup = 0; popup < GetMenuItemCount(menu); ++popup) {
        HMENU items = GetSubMenu(menu, popup);
        for (int item = 0; items != nullptr && item < GetMenuItemCount(items); ++item) {
            UINT command = GetMenuItemID(items, item);
            wchar_t text[kMenuTextUnits] = {};
            if (command == UINT(-1) || menuShortcutText(int(command)).empty() ||
                GetMenuStringW(items, command, text, kMenuTextUnits, MF_BYCOMMAND) <= 0 ||
                wcschr(text, L'\t') != nullptr)
                continue;
            setMenuText(items, command, utf8FromWide(text), false);
        }
    }
}

}  // namespace

void setMenuText(HMENU menu, UINT item, const std::string& text, bool byPosition) {
    if (menu == nullptr) return;
    // The text is trimmed and cut before the key is added, so a long text cannot push its shortcut
    // out.
    std::string withShortcut = displayedInterfaceText(text);
    // Items show the key that runs them, right-aligned after a tab.
    const std::string shortcut = byPosition ? std::string() : menuShortcutText(int(item));
    if (!shortcut.empty()) withShortcut += "\t" + shortcut;
    std::u16string shown = wideFromUtf8(withShortcut);
    // The terminator is part of the buffer but not of the count: "Open" without a key makes
    // shown.size() 5 and cch 4.
    shown.push_back(u'\0');
    MENUITEMINFOW info{};
    info.cbSize = kMenuItemInfoSize;
    info.fMask = MIIM_TYPE;
    info.fType = MFT_STRING;
    info.dwTypeData = reinterpret_cast<wchar_t*>(shown.data());
    info.cch = static_cast<UINT>(shown.size() - 1);
    SetMenuItemInfoW(menu, item, byPosition ? TRUE : FALSE, &info);
}

void setControlText(HWND window, const std::string& text) {
    if (window != nullptr)
        SetWindowTextW(window, wideChars(wideFromUtf8(displayedInterfaceText(text))));
}

void setMainMenuTexts(HMENU menu) {
    const InterfaceTexts& texts = viewerState().interfaceTexts;
    // Texts 1 and 2 title the menu bar's positions 0 and 1; being positions, they must not be
    // looked up as commands.
    for (int number : {1, 2})
        setMenuText(menu, static_cast<UINT>(number - 1), texts.interfaceText(number), true);
    for (int number = 1; number <= kInterfaceTextCount; ++number) {
        int command = interfaceTextCommand(number);
        if (command != 0) setMenuText(menu, command, texts.interfaceText(number), false);
    }
    // Comes last, so that items already given a text and key above are recognized by their tab.
    addShortcutsToResourceTexts(menu);
}

void showInterfaceText(int number, InterfaceTextEffect effect) {
    const ViewerState& state = viewerState();
    HWND window = state.windows.mainWindow;
    if (window == nullptr) return;
    const std::string& text = state.interfaceTexts.interfaceText(number);
    switch (effect) {
        case InterfaceTextEffect::RetitleMenuBar:
            setMenuText(GetMenu(window), static_cast<UINT>(number - 1), text, true);
            // A changed title on the bar shows only after a redraw, whereas popup items are drawn
            // when their popup opens.
            DrawMenuBar(window);
            break;
        case InterfaceTextEffect::RetitleMenuItem:
            setMenuText(GetMenu(window), interfaceTextCommand(number), text, false);
            break;
        case InterfaceTextEffect::RetitleZoomLabel:
            setControlText(state.windows.zoomLabel, text);
            break;
        default:
            break;
    }
}

void pruneMenu() {
    const ViewerState& state = viewerState();
    if (state.startup.requests.buildMode || !state.document.isOpen()) return;
    HMENU menu = GetMenu(state.windows.mainWindow);
    if (menu == nullptr) return;
    const DocumentHeader& header = state.document.reader->header();
    // Removal by command also reaches items in submenus and does not depend on positions, which
    // shift with each deletion.
    for (int command : prunedCommands(header.mailAllowed(), header.faxAllowed(),
                                      header.saveAllowed(), state.startup.selfExtracting()))
        DeleteMenu(menu, static_cast<UINT>(command), MF_BYCOMMAND);
}

}  // namespace zuvo
