/*
 * Converts text among UTF-16, UTF-8 and the ANSI code page. The ANSI conversions ask the system
 * twice, first for the size and then for the characters, while the UTF-8 ones rest on the portable
 * Unicode functions. exactAnsi accepts a result only if it converts back to the same text, and
 * ansiOrStandIn falls back when it refuses.
 */
#include "win32/wide_text.h"

#include <shellapi.h>

#include <climits>

#include "format/unicode_text.h"

namespace zuvo {

std::optional<std::string> exactAnsi(const std::u16string& text) {
    if (text.empty()) return std::string();
    // The halved limit leaves the int size room for two bytes per unit.
    if (text.size() > INT_MAX / 2) return std::nullopt;
    const int units = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wideChars(text), units,
                                         nullptr, 0, nullptr, &usedDefault);
    // Empty text has already returned, so a size of zero means the call failed.
    if (size <= 0 || usedDefault) return std::nullopt;
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wideChars(text), units, out.data(), size,
                        nullptr, &usedDefault);
    if (usedDefault) return std::nullopt;
    // A code page that maps a character one way only (no round trip) is
    // not exact either.
    if (wideFromAnsi(out) != text) return std::nullopt;
    return out;
}

std::string ansiOrStandIn(const std::u16string& text) {
    std::optional<std::string> exact = exactAnsi(text);
    return exact ? *exact : ansiStandIn(text);
}

std::u16string wideFromAnsi(const std::string& text) {
    // The call fails on a zero length, and its count is an int.
    if (text.empty() || text.size() > INT_MAX) return {};
    const int bytes = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, nullptr, 0);
    if (units <= 0) return {};
    std::wstring out(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, out.data(), units);
    return fromWide(out.data(), out.size());
}

std::string utf8FromAnsi(const std::string& text) {
    return utf8FromUtf16(wideFromAnsi(text));
}

std::u16string wideFromUtf8(const std::string& text) {
    // Malformed and empty input both come out empty, so callers that need a file name test for
    // that.
    return utf16FromUtf8(text).value_or(std::u16string());
}

std::string utf8FromWide(const wchar_t* text) {
    return utf8FromUtf16(fromWide(text));
}

std::string utf8FromWide(const wchar_t* text, size_t length) {
    return utf8FromUtf16(fromWide(text, length));
}

std::vector<std::string> utf8CommandArguments() {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (words == nullptr) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(utf8FromWide(words[i]));
    // The words and their pointer array are one block, freed at once; the arguments are copies.
    LocalFree(words);
    return arguments;
}

}  // namespace zuvo
