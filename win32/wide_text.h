// UTF-16 text between the portable code (std::u16string) and the wide Win32
// calls (wchar_t, 16 bits on Windows), and text in the ANSI code page.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace zuvo {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wchar_t is UTF-16");

inline const wchar_t* wideChars(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}
inline std::u16string fromWide(const wchar_t* text) {
    return text ? std::u16string(reinterpret_cast<const char16_t*>(text)) : std::u16string();
}
inline std::u16string fromWide(const wchar_t* text, size_t length) {
    return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

// The text in the ANSI code page, or nothing when a character has no exact
// form there (no best-fit letters, no default character put in its place).
std::optional<std::string> exactAnsi(const std::u16string& text);
// ANSI text as UTF-16, as the system reads it.
std::u16string wideFromAnsi(const std::string& text);
// ANSI text as UTF-8.
std::string utf8FromAnsi(const std::string& text);
// UTF-8 for a wide call (text that is not UTF-8 gives nothing).
std::u16string wideFromUtf8(const std::string& text);

}  // namespace zuvo
