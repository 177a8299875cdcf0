// Ties the .zuv extension to this program in the classes root of the
// registry: opening a document starts the viewer with it, printing one
// starts it with the print-all switch.
#pragma once

#include <windows.h>

#include <string>

#include "win32/unique_handle.h"

namespace zuvo {

// Key paths and texts are UTF-8.
// Creates the key, or opens it when it exists, with full access; no key
// when neither works. The key is closed when its owner goes.
UniqueRegKey CreateRegKey(HKEY parent, const std::string& path);
// Closes the key before its owner goes; closing no key does nothing.
void CloseRegKey(UniqueRegKey& key);
// A REG_SZ value, its NUL counted; an empty text is written with size 0.
LONG SetRegString(const UniqueRegKey& key, const char* valueName, const std::string& text);

// The four keys for programPath; false as soon as a key cannot be had
// (what was written before stays).
bool RegisterFileType(const std::string& programPath);
// Whether .zuv has a non-blank default value. Looking creates an empty
// .zuv key when there is none.
bool IsFileTypeRegistered();
// What -SHOWREG shows: the report, or why there is none.
std::string registrySettingsText();

}  // namespace zuvo
