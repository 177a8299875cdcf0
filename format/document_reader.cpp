/*
 * Reads a document's header, page table, bookmarks, texts and page bytes out of a ByteSource.
 * readHeader comes first, since the other loaders take their positions and counts from header_;
 * fetchPageTable comes next, since pageRange and the page reads see no pages while pageTable_ is
 * empty. One page at a time is cached in pageBytes_, with its number in loadedPage_, while
 * readPage works without touching that cache.
 */
#include "format/document_reader.h"

#include <algorithm>

namespace zuvo {

namespace {
constexpr int kOptionsFixedPart = 22;    // code, two option words, six lengths
constexpr int kTextRecordFixedPart = 6;  // code, text index, length
constexpr int kEntrySize = 4;            // a page-table entry
}  // namespace

bool DocumentReader::readHeader() {
    std::vector<uint8_t> bytes = readZeroFilled(source_, base_, kHeaderSize);
    // The bytes are kept even when the version check below fails, so the counts and positions in
    // header_ are then still those of the file.
    std::copy(bytes.begin(), bytes.end(), header_.bytes().begin());
    if (header_.hasValidVersion()) return true;
    header_.blankTitle();
    return false;
}

bool DocumentReader::writeHeader() {
    return source_.writeAt(base_, header_.bytes().data(), kHeaderSize);
}

void DocumentReader::fetchPageTable() {
    const int64_t tableOffset = offsetOf(header_.pageTablePos());
    // Whole entries between the table's start and the end of the file: with 10 bytes left there is
    // room for 2.
    const int64_t entriesInFile = std::max<int64_t>(source_.size() - tableOffset, 0) / kEntrySize;
    const int32_t count = static_cast<int32_t>(std::min<int64_t>(
        std::clamp<int32_t>(header_.pageCount(), 0, kMaxPageCount), entriesInFile));
    static_assert(sizeof(int32_t) == kEntrySize);
    pageTable_.resize(static_cast<size_t>(count));
    readZeroFilled(source_, tableOffset, reinterpret_cast<uint8_t*>(pageTable_.data()),
                   static_cast<size_t>(count) * kEntrySize);
    fromLittleEndian(pageTable_.data(), pageTable_.size());
}

int32_t DocumentReader::pageCount() const {
    return std::clamp<int32_t>(header_.pageCount(), 0, static_cast<int32_t>(pageTable_.size()));
}

void DocumentReader::loadBookmarks() {
    bookmarks_.clear();
    int64_t offset = offsetOf(header_.bookmarkTablePos());
    for (int32_t i = 0; i < header_.bookmarkTotal(); ++i) {
        if (offset < 0 || offset >= source_.size()) break;
        std::vector<uint8_t> fixed = readZeroFilled(source_, offset, 4);
        Bookmark mark;
        mark.page = loadI16(fixed.data());
        int16_t length = loadI16(fixed.data() + 2);
        std::vector<uint8_t> title =
            readBounded(source_, offset + 4, std::min<int64_t>(length, kMaxBookmarkTitle));
        mark.title.assign(title.begin(), title.end());
        bookmarks_.push_back(std::move(mark));
        // The step uses the stored length, not the shortened title: a length of 150 keeps 100
        // bytes but moves on by 154. A negative length still moves on by 4, so the loop always
        // gets nearer to the end of the file.
        offset += 4 + std::max<int16_t>(length, 0);
    }
}

std::pair<int32_t, int32_t> DocumentReader::pageRange(int32_t page) const {
    const int32_t count = pageCount();
    if (page < 1 || page > count) return {0, 0};
    int32_t start = pageTable_[page - 1];
    // A page ends where the next one starts, and the last one at the page table. With starts 300
    // and 450 and the table at 900, page 1 is {300, 450} and page 2 is {450, 900}.
    int32_t end = page == count ? header_.pageTablePos() : pageTable_[page];
    return {start, end};
}

std::vector<uint8_t> DocumentReader::readPage(int32_t page) const {
    auto [start, end] = pageRange(page);
    // A damaged table entry below position 1 (zero where the table was cut
    // off) names no bytes of the document: the page has no data.
    if (start < 1) return {};
    // Widened before subtracting, because both positions come from the file and their difference
    // may not fit in 32 bits.
    return readBounded(source_, offsetOf(start), static_cast<int64_t>(end) - start);
}

const std::vector<uint8_t>& DocumentReader::fetchPage(int32_t page) {
    auto [start, end] = pageRange(page);
    pageBytes_ = readPage(page);
    // A page in the table that turns out to have no bytes still counts as loaded, so
    // currentPageBytes does not read it again.
    loadedPage_ = start == 0 && end == 0 ? 0 : page;
    return pageBytes_;
}

const std::vector<uint8_t>& DocumentReader::currentPageBytes(int32_t page) {
    if (page != 0 && page == loadedPage_) return pageBytes_;
    return fetchPage(page);
}

StoredPageSetup DocumentReader::readPageSetup(int32_t page) const {
    int32_t start = pageRange(page).first;
    std::vector<uint8_t> bytes(12, 0);
    if (start != 0) bytes = readZeroFilled(source_, offsetOf(start), bytes.size());
    return decodePageSetup(bytes.data(), bytes.size());
}

std::vector<uint8_t> DocumentReader::readRecordAt(int32_t position) const {
    std::vector<uint8_t> fixed = readZeroFilled(source_, offsetOf(position), kOptionsFixedPart);
    int64_t total = kOptionsFixedPart;
    // The lengths start at byte 10, after the 2-byte code and two 4-byte words. Negative ones add
    // nothing: 5, 0, -1, 0, 3, 0 gives 22 + 8 = 30.
    for (int i = 0; i < 6; ++i) total += std::max<int16_t>(loadI16(fixed.data() + 10 + 2 * i), 0);
    std::vector<uint8_t> record = readBounded(source_, offsetOf(position), total);
    // Keep the fixed part whole even at the end of the file.
    if (record.size() < fixed.size()) record = fixed;
    return record;
}

void DocumentReader::readOptionRecords() {
    if (header_.mailOptionsPos() > 0) {
        mailOptions_ = decodeMailOptions(readRecordAt(header_.mailOptionsPos()));
        header_.setMailAllowed(1);
    }
    if (header_.faxOptionsPos() > 0) {
        faxOptions_ = decodeFaxOptions(readRecordAt(header_.faxOptionsPos()));
        header_.setFaxAllowed(1);
    }
}

void DocumentReader::loadUnicodeTexts() {
    const int32_t position = header_.unicodeTextsPos();
    // Assigning an empty set drops the texts of an earlier load.
    unicodeTexts_ = position > 0 ? readUnicodeTexts(source_, offsetOf(position)) : UnicodeTexts{};
}

std::optional<std::string> DocumentReader::readTextRecord(int textIndex) const {
    int slot = headerTextSlot(textIndex);
    if (slot < 0) return std::nullopt;
    int32_t position = header_.textPos(slot);
    if (position <= kTextSlotNone) return std::nullopt;
    std::vector<uint8_t> fixed = readZeroFilled(source_, offsetOf(position), kTextRecordFixedPart);
    // The length follows the code and the text index, 2 bytes each. The stored index is not
    // consulted; the header's slot decides which text this is.
    int16_t length = loadI16(fixed.data() + 4);
    std::vector<uint8_t> text =
        readBounded(source_, offsetOf(position) + kTextRecordFixedPart, length);
    return std::string(text.begin(), text.end());
}

}  // namespace zuvo
