/*
 * Converts text between UTF-16, UTF-8 and Latin-1, and cuts it at character boundaries.
 * Conversions out of UTF-16 and the repair share one walk over code points, which joins surrogate
 * pairs and replaces lone halves. Repair and strict UTF-8 decoding share one routine that writes
 * code points back as UTF-16. Decoding UTF-8 gives up at the first malformed sequence and returns
 * no partial text.
 */
#include "format/unicode_text.h"

namespace zuvo {

namespace {

// Calls emit(codePoint) for each code point of text, unpaired surrogates as U+FFFD.
template <typename Emit>
void forEachCodePoint(std::u16string_view text, Emit emit) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // The high half carries the upper ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra step of i skips the low half, which would otherwise be emitted as
            // a lone surrogate.
            emit(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            emit(kReplacementCharacter);
        } else {
            emit(unit);
        }
    }
}

void appendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    // 0x1F600 leaves 0xF600, which splits into 0x3D and 0x200 and so into D83D DE00.
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

}  // namespace

void repairUtf16(std::u16string& text) {
    for (char16_t unit : text) {
        if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            // Even a valid pair leads to a rebuild, which reproduces it. The return is required
            // because the assignment invalidates the loop's iterators.
            text = repairedUtf16(text);
            return;
        }
    }
}

std::u16string repairedUtf16(std::u16string_view text) {
    std::u16string out;
    // The length never changes: a pair stays two units and a lone half becomes one.
    out.reserve(text.size());
    forEachCodePoint(text, [&](char32_t c) { appendUtf16(out, c); });
    return out;
}

std::u16string utf16FromBytes(const uint8_t* bytes, size_t size) {
    std::u16string units(size / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    repairUtf16(units);
    return units;
}

void appendUtf16Bytes(std::vector<uint8_t>& out, std::u16string_view text) {
    for (char16_t unit : text) {
        out.push_back(static_cast<uint8_t>(unit & 0xff));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    }
}

std::u16string utf16FromLatin1(std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    // The unsigned cast keeps 0xE9 as U+00E9; a signed char would widen to U+FFE9.
    for (size_t i = 0; i < bytes.size(); ++i) text[i] = static_cast<unsigned char>(bytes[i]);
    return text;
}

std::optional<std::u16string> utf16FromUtf8(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const uint8_t lead = static_cast<uint8_t>(utf8[i]);
        size_t extra;
        char32_t codePoint;
        // The lowest value that needs this sequence length; C0 80 decodes to 0, below 0x80, and is
        // refused as overlong.
        char32_t smallest;
        if (lead < 0x80) {
            extra = 0, codePoint = lead, smallest = 0;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, codePoint = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, codePoint = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, codePoint = lead & 0x07, smallest = 0x10000;
        } else {
            return std::nullopt;  // a continuation byte or 0xF8..0xFF as a lead
        }
        // The lead and its continuation bytes must all be present before the loop indexes them: E2
        // 82 at the end has 2 bytes left and needs 3.
        if (utf8.size() - i <= extra) return std::nullopt;
        for (size_t k = 1; k <= extra; ++k) {
            const uint8_t next = static_cast<uint8_t>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (codePoint < smallest || codePoint > 0x10FFFF || isHighSurrogate(codePoint) ||
            isLowSurrogate(codePoint))
            return std::nullopt;
        appendUtf16(out, codePoint);
        i += extra + 1;
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    forEachCodePoint(text, [&](char32_t c) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    });
    return out;
}

size_t codePointStart(std::u16string_view text, size_t i) {
    if (i > 0 && i < text.size() && isLowSurrogate(text[i]) && isHighSurrogate(text[i - 1]))
        return i - 1;
    return i;
}

std::string ansiStandIn(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Skipping the low half gives a pair one '?' in total, while a lone half still gets its
        // own.
        if (codePointStart(text, i) != i) continue;  // the second half of a pair
        out.push_back(text[i] < 0x80 ? static_cast<char>(text[i]) : '?');
    }
    return out;
}

namespace {
// Continuation bytes are 10xxxxxx; every other byte starts a character.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
}  // namespace

std::string utf8Prefix(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // text[cut] is the first byte left out. If it continues a character, the cut moves back to
    // that character's lead: 61 C3 A9 with a limit of 2 is cut to 61.
    size_t cut = maxBytes;
    while (cut > 0 && continuesCharacter(text[cut])) --cut;
    return std::string(text.substr(0, cut));
}

std::string utf8FirstCharacters(std::string_view text, size_t count) {
    size_t started = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (continuesCharacter(text[i])) continue;
        // Cutting only when the next character starts keeps the continuation bytes of the last one
        // wanted.
        if (started == count) return std::string(text.substr(0, i));
        ++started;
    }
    return std::string(text);
}

}  // namespace zuvo
