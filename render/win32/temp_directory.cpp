#include "render/win32/temp_directory.h"

#include <windows.h>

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

}  // namespace zuvo
