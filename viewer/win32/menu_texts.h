// Showing the interface texts in the main window: the menu bar, its items
// and the zoom label, and removing the commands a document does not allow.
#pragma once

#include <windows.h>

#include <string>

#include "viewer/core/interface_texts.h"

namespace zuvo {

// Texts are UTF-8, shown without surrounding spaces and cut to 199
// characters.
// A text that cannot be set leaves what the menu showed before.
void setMenuText(HMENU menu, UINT item, const std::string& text, bool byPosition);
void setControlText(HWND window, const std::string& text);

// At window set-up: both menus and every command item get their texts.
void setMainMenuTexts(HMENU menu);

// Shows entry number where it is shown permanently, as effect says.
void showInterfaceText(int number, InterfaceTextEffect effect);

// Removes E-Mail, Fax and Save from the menu when the document does not
// allow them (not while a document is being built).
void pruneMenu();

}  // namespace zuvo
