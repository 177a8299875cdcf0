// Shared pieces of the Find tests: code pages that stand in for the system's
// ANSI one, and page records built from short descriptions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/page_records.h"
#include "format/unicode_text.h"
#include "tests/native/render_fixture.h"

namespace zuvo {

// A code page whose characters are U+0000 to U+00FF, as Latin-1.
inline std::string latin1ToUtf8(const std::string& bytes) {
    return utf8FromUtf16(utf16FromLatin1(bytes));
}

// A double-byte code page: 0x81 and the byte after it are one character,
// U+3000 plus that byte (a lone 0x81 at the end is '?'); other bytes as
// Latin-1.
inline std::string doubleByteToUtf8(const std::string& bytes) {
    std::u16string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        if (byte != 0x81) {
            text += static_cast<char16_t>(byte);
        } else if (i + 1 < bytes.size()) {
            text += static_cast<char16_t>(0x3000 + static_cast<unsigned char>(bytes[++i]));
        } else {
            text += u'?';
        }
    }
    return utf8FromUtf16(text);
}

inline PageRecord wideTextAt(float x, float y, const std::u16string& text, int16_t alignment = 0) {
    return {REC_TEXTW, WideTextRecord{x, y, alignment, text}};
}
inline PageRecord turnedTextAt(float x, float y, const std::string& text, int16_t angle) {
    return {REC_ANGLETEXT, TextRecord{x, y, angle, text}};
}
inline PageRecord turnedWideTextAt(float x, float y, const std::u16string& text, int16_t angle) {
    return {REC_ANGLETEXTW, WideTextRecord{x, y, angle, text}};
}
inline PageRecord clipTextAt(float x, float y, float width, const std::string& text,
                             int16_t alignment = 0) {
    return {REC_CLIPTEXT, ClipTextRecord{x, y, width, alignment, text}};
}
inline PageRecord pageNumberAt(float x, float y) {
    return {REC_PAGENO, NumberRecord{x, y, 0, 0}};
}
inline PageRecord pageCountAt(float x, float y) {
    return {REC_PAGECOUNT, NumberRecord{x, y, 0, 0}};
}
inline PageRecord lineOf(float x1, float y1, float x2, float y2) {
    return {REC_LINE, LineRecord{x1, y1, x2, y2, 1, 0}};
}

}  // namespace zuvo
