/*
 * Reads and edits fields directly in the header's raw byte array, so each setter changes only the
 * bytes of its own fields. Text fields have fixed widths and need no terminator, which is why
 * lengths are bounded by constants here.
 */
#include "format/document_header.h"

#include <algorithm>
#include <cstring>

#include "format/plain_text.h"

namespace zuvo {

bool DocumentHeader::hasValidVersion() const {
    return std::memcmp(bytes_.data() + HeaderOffsets::version, kDocumentVersion, 4) == 0;
}

std::string DocumentHeader::title() const {
    const char* begin = reinterpret_cast<const char*>(bytes_.data() + HeaderOffsets::title);
    const char* end = static_cast<const char*>(std::memchr(begin, 0, kTitleLength));
    // Without a NUL, all 100 bytes belong to the title.
    if (end == nullptr) end = begin + kTitleLength;
    return trimSpaces(std::string(begin, end));
}

void DocumentHeader::setTitle(const std::string& title) {
    uint8_t* field = bytes_.data() + HeaderOffsets::title;
    // Spaces overwrite the old title; a 3-byte title leaves 97 of them, which title() trims.
    // Longer titles are cut at 100 bytes.
    std::memset(field, ' ', kTitleLength);
    std::memcpy(field, title.data(), std::min<size_t>(title.size(), kTitleLength));
}

void DocumentHeader::blankTitle() {
    std::memset(bytes_.data() + HeaderOffsets::title, ' ', kTitleLength);
}

void DocumentHeader::setVersion() {
    std::memcpy(bytes_.data() + HeaderOffsets::version, kDocumentVersion, 4);
}

std::array<uint8_t, kPasswordFieldSize> DocumentHeader::password() const {
    std::array<uint8_t, kPasswordFieldSize> out{};
    std::memcpy(out.data(), bytes_.data() + HeaderOffsets::password, kPasswordFieldSize);
    return out;
}

void DocumentHeader::setPassword(int16_t length,
                                 const std::array<uint8_t, kPasswordFieldSize>& stored) {
    // The length is stored as given, without checking it against the 20-byte field.
    setI16At(HeaderOffsets::passwordLength, length);
    std::memcpy(bytes_.data() + HeaderOffsets::password, stored.data(), kPasswordFieldSize);
}

// Text number 23 gives slot 3. Check for -1 before calling textPos or setTextPos, whose offset
// would then fall on documentOffset.
int headerTextSlot(int textIndex) {
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        if (kHeaderTextIndexes[slot] == textIndex) return slot;
    }
    return -1;
}

}  // namespace zuvo
