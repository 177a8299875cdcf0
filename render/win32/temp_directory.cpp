/*
 * Asks Windows for the temporary folder and converts it to UTF-8.
 */
#include "render/win32/temp_directory.h"

#include <windows.h>

#include "win32/wide_text.h"

namespace zuvo {

namespace {
constexpr DWORD kMaxTempDirectory = 300;
}

std::string systemTempDirectory() {
    wchar_t path[kMaxTempDirectory + 1] = {};
    DWORD length = GetTempPathW(kMaxTempDirectory + 1, path);
    // For a path that does not fit, the call returns the size needed, which is above 300.
    if (length == 0 || length > kMaxTempDirectory) return {};
    return utf8FromWide(path, length);
}

}  // namespace zuvo
