// The system's save dialog with the settings saving uses.
#pragma once

#include <windows.h>

#include <string>

namespace zuvo {

// Texts are UTF-8. fileName presets the name and receives the chosen one; flags go in and
// come back as the dialog left them. filter uses "|" between its parts.
// True when the user chose a name.
bool showSaveDialog(HWND owner, const std::string& title, std::string& fileName,
                    const std::string& initialDirectory, const std::string& filter,
                    const std::string& defaultExtension, DWORD& flags);

}  // namespace zuvo
