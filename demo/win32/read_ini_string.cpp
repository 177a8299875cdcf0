/*
 * Reads one profile value through the Windows profile calls, choosing between the main profile and
 * a named file. Names, default and result all pass through buffers of one fixed size, so longer
 * input is cut rather than refused.
 */
#include "demo/win32/read_ini_string.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "demo/core/profile_rules.h"

namespace zuvo::demo {
namespace {

// The terminator is included, which leaves 999 characters for the text.
constexpr std::size_t kBufferSize = 1000;

// A NUL-terminated copy cut to the buffer's size.
std::vector<char> bufferOf(const std::string& text) {
    std::vector<char> buffer(kBufferSize, '\0');
    // Copies at most 999 bytes into a zeroed buffer, so the last byte stays a terminator even for
    // longer text.
    std::memcpy(buffer.data(), text.data(), std::min(text.size(), kBufferSize - 1));
    return buffer;
}

}  // namespace

std::string ReadIniString(const std::string& fileName, const std::string& section,
                          const std::string& key, const std::string& defaultValue) {
    const std::vector<char> file = bufferOf(fileName);
    const std::vector<char> sectionBuffer = bufferOf(section);
    const std::vector<char> keyBuffer = bufferOf(key);
    const std::vector<char> defaultBuffer = bufferOf(defaultValue);
    std::vector<char> result(kBufferSize, '\0');
    if (isMainProfile(file.data())) {
        GetProfileStringA(sectionBuffer.data(), keyBuffer.data(), defaultBuffer.data(),
                          result.data(), static_cast<DWORD>(result.size()));
    } else {
        GetPrivateProfileStringA(sectionBuffer.data(), keyBuffer.data(), defaultBuffer.data(),
                                 result.data(), static_cast<DWORD>(result.size()), file.data());
    }
    // Ends the text inside the buffer whatever the call wrote, since it is read as a C string
    // below.
    result.back() = '\0';
    // A key that is present but empty also gives the default, cut to 999 characters like the other
    // inputs.
    if (result.front() == '\0') return defaultBuffer.data();
    return result.data();
}

}  // namespace zuvo::demo
