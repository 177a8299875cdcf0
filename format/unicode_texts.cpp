/*
 * Packs the document's own texts into one byte table and reads such a table back. The encoder
 * writes the mark, the count and then the entries: title first, then bookmarks and interface
 * texts, each group in ascending key order because the maps are sorted. The reader walks the same
 * layout by each entry's stored length, so entries can be read in another order too. Both
 * directions share the fixed-part sizes, which must change together with the fields.
 */
#include "format/unicode_texts.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "format/byte_cursor.h"
#include "format/record_builder.h"

namespace zuvo {

namespace {

constexpr char kMark[4] = {'Z', 'U', 'V', 'U'};
constexpr int kTableFixedPart = 6;  // mark and entry count
constexpr int kEntryFixedPart = 6;  // kind, key, byte count

enum EntryKind : int16_t { kTitle = 1, kBookmark = 2, kInterfaceText = 3 };

void addEntry(RecordBuilder& out, int16_t kind, int key, const std::u16string& text) {
    out.i16(kind);
    out.i16(static_cast<int16_t>(key));
    out.i16(countedBytes(text));
    out.wideText(text);
}

}  // namespace

std::vector<uint8_t> encodeUnicodeTexts(const UnicodeTexts& texts) {
    std::vector<uint8_t> bytes(std::begin(kMark), std::end(kMark));
    RecordBuilder table(bytes);
    const size_t count =
        (texts.title ? 1 : 0) + texts.bookmarks.size() + texts.interfaceTexts.size();
    // The count stops at 32767, since 32768 cast to i16 would turn negative and the reader's loop
    // would never start.
    table.i16(static_cast<int16_t>(std::min<size_t>(count, 32767)));
    if (texts.title) addEntry(table, kTitle, 0, *texts.title);
    for (const auto& [place, text] : texts.bookmarks) addEntry(table, kBookmark, place, text);
    for (const auto& [number, text] : texts.interfaceTexts)
        addEntry(table, kInterfaceText, number, text);
    return bytes;
}

UnicodeTexts readUnicodeTexts(const ByteSource& source, int64_t offset) {
    UnicodeTexts texts;
    if (offset < 0 || offset >= source.size()) return texts;
    // The mark test and the count below index all six bytes, so the buffer must have that size
    // even where the file ends sooner.
    std::vector<uint8_t> fixed = readZeroFilled(source, offset, kTableFixedPart);
    if (std::memcmp(fixed.data(), kMark, sizeof kMark) != 0) return texts;
    const int16_t count = loadI16(fixed.data() + 4);
    int64_t at = offset + kTableFixedPart;
    for (int16_t i = 0; i < count && at < source.size(); ++i) {
        std::vector<uint8_t> entry = readZeroFilled(source, at, kEntryFixedPart);
        const int16_t kind = loadI16(entry.data());
        const int16_t key = loadI16(entry.data() + 2);
        // A negative length counts as zero, so every round advances by at least six bytes and the
        // walk never goes backwards.
        const int16_t length = std::max<int16_t>(loadI16(entry.data() + 4), 0);
        std::vector<uint8_t> bytes = readBounded(source, at + kEntryFixedPart, length);
        std::u16string text = utf16FromBytes(bytes.data(), bytes.size());
        if (kind == kTitle) {
            texts.title = std::move(text);
        } else if (kind == kBookmark) {
            // A later entry with the same kind and key replaces the earlier one.
            texts.bookmarks[key] = std::move(text);
        } else if (kind == kInterfaceText) {
            texts.interfaceTexts[key] = std::move(text);
        }
        // The step uses the stored length for unknown kinds as well: an entry with 10 bytes of
        // text moves on by 16.
        at += kEntryFixedPart + length;
    }
    return texts;
}

}  // namespace zuvo
