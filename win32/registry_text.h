// Registry text values in UTF-8, read and written through the wide calls so
// that a path in any script (the registered open command) survives.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace zuvo {

// The text of a string value (REG_SZ or REG_EXPAND_SZ) up to its first NUL;
// nothing when the value is missing, not text, or longer than maxUnits
// UTF-16 units. A null name is the key's default value.
std::optional<std::string> readRegistryText(HKEY key, const char* valueName, size_t maxUnits);

// Sets a REG_SZ value; an empty text is stored with no bytes at all.
LONG writeRegistryText(HKEY key, const char* valueName, const std::string& text);

}  // namespace zuvo
