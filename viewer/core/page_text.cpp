/*
 * Turns a page's records into searchable UTF-16 texts and maps places in them back to bytes.
 * pageTexts walks the records, converts the byte strings through textFromAnsi and keeps each text
 * with its record number and position. ansiByteOffset goes the other way for a string drawn as
 * bytes, and relies on the same converter to arrive at the same units. documentPageTexts wraps
 * this up as a function that reads one page per call.
 */
#include "viewer/core/page_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "format/page_records.h"
#include "format/unicode_text.h"
#include "render/record_text.h"

namespace zuvo {

namespace {

bool isAscii(const std::string& bytes, size_t count) {
    for (size_t i = 0; i < count && i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) return false;
    }
    return true;
}

bool finitePoint(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}

void addText(std::vector<PageText>& texts, int32_t record, float x, float y, std::u16string text) {
    // A dropped text leaves no gap to fill: the others carry their own record numbers.
    if (text.empty() || !finitePoint(x, y)) return;
    texts.push_back(PageText{record, x, y, std::move(text)});
}

}  // namespace

std::u16string textFromAnsi(const std::string& bytes, const AnsiToUtf8& fromAnsi) {
    // Every ANSI code page keeps ASCII as it is; most page text is ASCII, and
    // a search reads thousands of pages.
    if (isAscii(bytes, bytes.size())) return utf16FromLatin1(bytes);
    std::optional<std::u16string> text = utf16FromUtf8(fromAnsi(bytes));
    // When the converter's result is not usable UTF-8, the bytes are read as Latin-1, one unit
    // each, so the text stays searchable.
    return text ? std::move(*text) : utf16FromLatin1(bytes);
}

size_t ansiByteOffset(const std::string& bytes, size_t utf16Offset, const AnsiToUtf8& fromAnsi) {
    const size_t within = std::min(utf16Offset, bytes.size());
    // Only the bytes before the offset matter here: while they are all ASCII, each is one unit and
    // the two offsets agree.
    if (isAscii(bytes, within)) return within;
    const std::u16string whole = textFromAnsi(bytes, fromAnsi);
    if (utf16Offset >= whole.size()) return bytes.size();
    // A double-byte character takes two bytes for one unit, and its lead byte
    // alone may convert to a stand-in: the shortest prefix whose conversion
    // begins with the text's first utf16Offset units.
    auto reaches = [&](size_t count) {
        const std::u16string head = textFromAnsi(bytes.substr(0, count), fromAnsi);
        return head.size() >= utf16Offset &&
               head.compare(0, utf16Offset, whole, 0, utf16Offset) == 0;
    };
    // The search assumes that once a prefix reaches the offset, longer ones do too. For an ASCII
    // letter, a double-byte character and another letter, offset 2 fails at 2 bytes, holds at 3,
    // and gives 3. If no shorter prefix will do, the full length comes out.
    size_t low = 0, high = bytes.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (reaches(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

std::vector<PageText> pageTexts(const std::vector<uint8_t>& pageBytes, const AnsiToUtf8& fromAnsi) {
    std::vector<PageText> texts;
    PageRecordReader reader(pageBytes);
    PageRecord record;
    // The index counts every record, also those without page text, because a match is later found
    // again by its record number. Any step other than Record ends the loop, and the texts gathered
    // so far are returned.
    for (int32_t index = 0; reader.next(record) == PageRecordReader::Step::Record; ++index) {
        switch (record.code) {
            case REC_TEXT:
            case REC_ANGLETEXT: {
                const auto& fields = std::get<TextRecord>(record.fields);
                addText(texts, index, fields.x, fields.y,
                        textFromAnsi(recordText(fields.text), fromAnsi));
                break;
            }
            case REC_TEXTW:
            case REC_ANGLETEXTW: {
                const auto& fields = std::get<WideTextRecord>(record.fields);
                addText(texts, index, fields.x, fields.y, recordText(fields.text));
                break;
            }
            case REC_CLIPTEXT: {
                const auto& fields = std::get<ClipTextRecord>(record.fields);
                // The clip width is not stored, but a record whose width is not finite is passed
                // over like one with a bad position.
                if (!std::isfinite(fields.width)) break;
                addText(texts, index, fields.x, fields.y,
                        textFromAnsi(recordText(fields.text), fromAnsi));
                break;
            }
            default:  // page numbers, interface texts and drawings are not page text
                break;
        }
    }
    return texts;
}

PageTextSource documentPageTexts(const DocumentReader& reader, AnsiToUtf8 fromAnsi) {
    // The reader is held by reference and must outlive the returned function; the converter is
    // kept inside it. Nothing is cached, so asking for a page twice reads it twice.
    return [&reader, fromAnsi = std::move(fromAnsi)](int32_t page) {
        return pageTexts(reader.readPage(page), fromAnsi);
    };
}

}  // namespace zuvo
