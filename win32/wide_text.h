// UTF-16 text between the portable code (std::u16string) and the wide Win32
// calls (wchar_t, 16 bits on Windows), and text in the ANSI code page.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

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
// The text in the ANSI code page for a call that takes nothing else: exact
// where it can be, else ASCII kept and '?' for every other character.
std::string ansiOrStandIn(const std::u16string& text);
// ANSI text as UTF-16, as the system reads it.
std::u16string wideFromAnsi(const std::string& text);
// ANSI text as UTF-8.
std::string utf8FromAnsi(const std::string& text);
// UTF-8 for a wide call (text that is not UTF-8 gives nothing). The
// programs hold file names in UTF-8 and hand them to the wide file calls
// through this, so that a name in any script survives.
std::u16string wideFromUtf8(const std::string& text);
// What a wide call answered, as UTF-8.
std::string utf8FromWide(const wchar_t* text);
std::string utf8FromWide(const wchar_t* text, size_t length);

// The program's arguments after its name, split into words as the system
// splits them, in UTF-8 (whatever the ANSI code page could hold).
std::vector<std::string> utf8CommandArguments();

}  // namespace zuvo
