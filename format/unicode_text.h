// Conversions between the document's UTF-16LE texts, UTF-8 and bytes. Text
// that comes from a file is repaired, never refused: an unpaired surrogate
// becomes U+FFFD. Text that comes from a caller as UTF-8 is checked strictly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

constexpr char16_t kReplacementCharacter = 0xFFFD;

inline bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The text with every surrogate that is not part of a pair replaced.
std::u16string repairedUtf16(std::u16string_view text);
// The same in place; text without surrogates is left as it is, uncopied.
void repairUtf16(std::u16string& text);
// UTF-16LE bytes as text: an odd last byte is dropped, unpaired surrogates
// are repaired.
std::u16string utf16FromBytes(const uint8_t* bytes, size_t size);
// The UTF-16LE bytes of text, appended to out.
void appendUtf16Bytes(std::vector<uint8_t>& out, std::u16string_view text);

// Bytes read as Latin-1, every byte the character of its value: the reading
// of ANSI bytes when no code page can be asked.
std::u16string utf16FromLatin1(std::string_view bytes);

// Strict UTF-8: nothing when the bytes are not well-formed (overlong forms,
// surrogates, values past U+10FFFF, cut-off sequences, stray continuation bytes).
std::optional<std::u16string> utf16FromUtf8(std::string_view utf8);
// UTF-8 of text; unpaired surrogates come out as U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

// Where the code point that covers position i starts: i itself, or i - 1
// when i is the low half of a pair.
size_t codePointStart(std::u16string_view text, size_t i);
// ANSI text to show for a text without an exact ANSI form (where an older
// viewer shows no Unicode, or a call takes ANSI alone): ASCII kept, '?' for
// every other character.
std::string ansiStandIn(std::u16string_view text);
// At most maxBytes of UTF-8 text, cut before a character rather than inside
// one.
std::string utf8Prefix(std::string_view text, size_t maxBytes);
// The first count characters (code points) of UTF-8 text.
std::string utf8FirstCharacters(std::string_view text, size_t count);

}  // namespace zuvo
