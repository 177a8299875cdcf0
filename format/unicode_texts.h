// The table of the document's own texts in UTF-16: the title, bookmark titles
// and interface texts that the header's byte strings cannot hold. The header
// field at offset 228 gives its position; readers that do not know the table
// never look there, and a writer that knows nothing of it leaves zero there.
//
//   4 bytes  "ZUVU"
//   i16      entry count
//   entries  i16 kind, i16 key, i16 byte count, that many bytes of UTF-16LE
//
// Kinds: 1 the title (key 0), 2 a bookmark title (key: its place in the
// bookmark table, from 0), 3 an interface text (key: the text's number).
// Entries of other kinds are skipped.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "format/byte_source.h"

namespace zuvo {

struct UnicodeTexts {
    std::optional<std::u16string> title;
    std::map<int, std::u16string> bookmarks;       // by place in the bookmark table
    std::map<int, std::u16string> interfaceTexts;  // by text number

    bool empty() const { return !title && bookmarks.empty() && interfaceTexts.empty(); }
};

std::vector<uint8_t> encodeUnicodeTexts(const UnicodeTexts& texts);
// Reads the table at offset. A table that does not start with its mark reads
// as empty (another writer may have left anything in the header's field);
// entries and their texts are cut where the file ends.
UnicodeTexts readUnicodeTexts(const ByteSource& source, int64_t offset);

}  // namespace zuvo
