/*
 * Reads and writes registry strings by converting names and text around the wide registry calls.
 * namePointer borrows from the optional that wideName returned, so each caller keeps that optional
 * alive until its call returns. Reading makes one query into a fixed buffer.
 */
#include "win32/registry_text.h"

#include <algorithm>
#include <vector>

#include "win32/wide_text.h"

namespace zuvo {

namespace {

// A value name for the wide calls; null stays null.
std::optional<std::u16string> wideName(const char* valueName) {
    if (valueName == nullptr) return std::nullopt;
    return wideFromUtf8(valueName);
}

const wchar_t* namePointer(const std::optional<std::u16string>& name) {
    return name ? wideChars(*name) : nullptr;
}

}  // namespace

std::optional<std::string> readRegistryText(HKEY key, const char* valueName, size_t maxUnits) {
    const std::optional<std::u16string> name = wideName(valueName);
    std::vector<wchar_t> buffer(maxUnits + 1, L'\0');
    // Leaves out the buffer's last unit: a maxUnits of 4 gives 5 units and a size of 8 bytes.
    DWORD size = static_cast<DWORD>(maxUnits * sizeof(wchar_t));
    DWORD type = 0;
    if (RegQueryValueExW(key, namePointer(name), nullptr, &type,
                         reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS)
        return std::nullopt;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
    size_t units = std::min<size_t>(size / sizeof(wchar_t), maxUnits);
    // Stored data need not end in a NUL; without one, every unit read is text.
    size_t length = std::find(buffer.begin(), buffer.begin() + units, L'\0') - buffer.begin();
    return utf8FromWide(buffer.data(), length);
}

LONG writeRegistryText(HKEY key, const char* valueName, const std::string& text) {
    const std::optional<std::u16string> name = wideName(valueName);
    const std::u16string wide = wideFromUtf8(text);
    // Counts the terminator, so "ab" takes 6 bytes.
    DWORD size = wide.empty() ? 0 : static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, namePointer(name), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(wideChars(wide)), size);
}

}  // namespace zuvo
