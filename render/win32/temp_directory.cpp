#include "render/win32/temp_directory.h"

#include <windows.h>

#include "format/unicode_text.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {
constexpr DWORD kMaxTempDirectory = 300;
}

std::string systemTempDirectory() {
    char path[kMaxTempDirectory + 1] = {};
    DWORD length = GetTempPathA(sizeof path, path);
    // A longer path does not fit: the answer is then the size it needs.
    if (length == 0 || length > kMaxTempDirectory) return {};
    return std::string(path, length);
}

std::string systemTempDirectoryUtf8() {
    wchar_t path[kMaxTempDirectory + 1] = {};
    DWORD length = GetTempPathW(kMaxTempDirectory + 1, path);
    if (length == 0 || length > kMaxTempDirectory) return {};
    return utf8FromUtf16(fromWide(path, length));
}

}  // namespace zuvo
