// Reads a document file (or the document inside a self-extracting viewer) from
// an open byte source. Every position in the file is 1-based and counted from
// the document's first byte; the base is where that first byte lies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/byte_source.h"
#include "format/document_header.h"
#include "format/option_records.h"
#include "format/page_records.h"
#include "format/unicode_texts.h"

namespace zuvo {

constexpr size_t kMaxBookmarkTitle = 100;

struct Bookmark {
    int16_t page = 0;
    std::string title;
};

class DocumentReader {
  public:
    DocumentReader(ByteSource& source, int64_t base) : source_(source), base_(base) {}

    int64_t base() const { return base_; }
    // Byte offset in the file of a 1-based document position.
    int64_t offsetOf(int64_t position) const { return base_ + position - 1; }

    // Reads the header; false when its version is not exactly "300A", in which
    // case the in-memory title is blanked.
    bool readHeader();
    const DocumentHeader& header() const { return header_; }
    DocumentHeader& header() { return header_; }
    // Writes the in-memory header back at position 1.
    bool writeHeader();

    // Reads pageCount entries (at most kMaxPageCount) from pageTablePos. An
    // entry that would lie past the end of the file does not exist: a count
    // larger than the file can hold makes no blank pages.
    void fetchPageTable();
    // The pages the document has: the header's count, never below 0 and
    // never more than the page table holds. (In build mode the table grows
    // with the announced pages and the header's count follows it.)
    int32_t pageCount() const;
    const std::vector<int32_t>& pageTable() const { return pageTable_; }
    // Build mode: the table grows one announced page at a time.
    std::vector<int32_t>& pageTable() { return pageTable_; }

    // Reads bookmarkTotal entries from bookmarkTablePos. Entries can only start
    // inside the file, so a huge count in a damaged file costs nothing.
    void loadBookmarks();
    const std::vector<Bookmark>& bookmarks() const { return bookmarks_; }

    // The bytes of page i (1-based) and remembers it as the loaded page; for a
    // number outside 1..pageCount, empty data and no loaded page. A range that
    // runs past the end of the file is cut there.
    const std::vector<uint8_t>& fetchPage(int32_t page);
    int32_t loadedPage() const { return loadedPage_; }
    const std::vector<uint8_t>& loadedPageBytes() const { return pageBytes_; }
    // Lets go of the loaded page's bytes; the next fetch reads it again.
    void forgetLoadedPage() {
        pageBytes_ = std::vector<uint8_t>();
        loadedPage_ = 0;
    }
    // The bytes of page i as fetchPage reads them, leaving the loaded page
    // alone (for a pass over many pages, such as a search).
    std::vector<uint8_t> readPage(int32_t page) const;
    // The loaded page's bytes when it is the one asked for, else fetchPage.
    const std::vector<uint8_t>& currentPageBytes(int32_t page);
    // Start and end (exclusive) positions of page i, or {0, 0} outside 1..pageCount.
    std::pair<int32_t, int32_t> pageRange(int32_t page) const;

    // The 12 bytes that open page i, read straight from the file without
    // loading the page (zero bytes for a page outside the table).
    StoredPageSetup readPageSetup(int32_t page) const;

    // Reads the mail and fax options records the header points at and marks
    // the matching command as allowed (in memory only).
    void readOptionRecords();
    const std::optional<MailOptions>& mailOptions() const { return mailOptions_; }
    const std::optional<FaxOptions>& faxOptions() const { return faxOptions_; }

    // The interface text the header holds for textIndex, if its slot is set.
    std::optional<std::string> readTextRecord(int textIndex) const;

    // Reads the UTF-16 texts the header points at (none when it points at
    // nothing that is such a table).
    void loadUnicodeTexts();
    const UnicodeTexts& unicodeTexts() const { return unicodeTexts_; }

  private:
    std::vector<uint8_t> readRecordAt(int32_t position) const;

    ByteSource& source_;
    int64_t base_;
    DocumentHeader header_;
    std::vector<int32_t> pageTable_;
    std::vector<Bookmark> bookmarks_;
    std::vector<uint8_t> pageBytes_;
    int32_t loadedPage_ = 0;
    std::optional<MailOptions> mailOptions_;
    std::optional<FaxOptions> faxOptions_;
    UnicodeTexts unicodeTexts_;
};

}  // namespace zuvo
