// Writes complete documents: header, the pages' records, the end-of-document
// record, the bookmark table, the page table, then the option and
// interface-text records the header points at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "format/document_header.h"
#include "format/option_records.h"
#include "format/page_records.h"
#include "format/unicode_texts.h"

namespace zuvo {

// The bytes of one record, code first.
std::vector<uint8_t> encodeRecord(const PageRecord& record);
// The same, appended to out.
void encodeRecordInto(const PageRecord& record, std::vector<uint8_t>& out);

class DocumentWriter {
  public:
    DocumentWriter();

    // Fields the caller chooses (title, flags, zoom, password, ...). Version,
    // counts and positions are filled in by finish().
    DocumentHeader& header() { return header_; }

    void newPage(int16_t paperSize = ZUVO_PAPER_LETTER, int16_t orientation = ZUVO_PORTRAIT,
                 int16_t source = ZUVO_BIN_AUTO);
    void add(const PageRecord& record);
    // Bytes placed into the current page as they are (tests of damaged pages).
    void addRaw(const std::vector<uint8_t>& bytes);

    void font(const std::string& face, float points, int16_t style = ZUVO_FONTNORMAL,
              uint32_t colour = 0);
    void text(float x, float y, const std::string& text, int16_t alignment = ZUVO_LEFT);
    void line(float x1, float y1, float x2, float y2, float points = 0, uint32_t colour = 0);
    void rect(float x1, float y1, float x2, float y2, float borderPoints, uint32_t fill,
              uint32_t border);

    void bookmark(int16_t page, const std::string& title);
    void mailOptions(const MailOptions& options) { mail_ = options; }
    void faxOptions(const FaxOptions& options) { fax_ = options; }
    // Protects the document with a password (enciphered in the header); at
    // most the field's 20 bytes are kept, and an empty one removes it.
    void password(const std::string& password);
    // A text the header itself carries (only the eight numbers with a slot).
    bool headerText(int textIndex, const std::string& text);
    // Texts in UTF-16 for the title, bookmarks and interface texts whose
    // byte strings cannot hold them; written after everything else, and only
    // when there are any.
    UnicodeTexts& unicodeTexts() { return unicodeTexts_; }
    // Bookmarks added so far (the place the next one takes).
    int bookmarkCount() const { return static_cast<int>(bookmarks_.size()); }

    int32_t pageCount() const { return static_cast<int32_t>(pageStarts_.size()); }
    // Everything written so far: the header as the viewer of a growing
    // document needs it (version, and pageTablePos at the end of the data).
    // Only while nothing has been taken.
    std::vector<uint8_t> bytesSoFar() const;
    // That header alone.
    DocumentHeader growingHeader() const;
    // Writing as the document grows: the bytes added since the last take
    // (the first take starts with the header's place, still zeros). The
    // writer keeps nothing of what was taken; after finish() the caller
    // writes header() over the file's first bytes.
    std::vector<uint8_t> takeBytes();
    // Bytes of the document so far, taken or not.
    int64_t writtenSize() const { return takenBytes_ + static_cast<int64_t>(body_.size()); }
    // Position where the current page starts (0 before the first page).
    int32_t currentPagePosition() const { return pageStarts_.empty() ? 0 : pageStarts_.back(); }
    // Position where page (1-based) starts, or 0 for a page not begun.
    int32_t pageStart(int32_t page) const {
        return page < 1 || page > pageCount() ? 0 : pageStarts_[static_cast<size_t>(page - 1)];
    }

    // Closes the last page and returns the whole document, or when bytes
    // were taken before, the rest of it (the header then stands in header()).
    std::vector<uint8_t> finish();

  private:
    int32_t nextPosition() const { return static_cast<int32_t>(writtenSize()) + 1; }
    void append(const std::vector<uint8_t>& bytes);

    DocumentHeader header_;
    std::vector<uint8_t> body_;  // the file from takenBytes_ on; at first the whole of it
    int64_t takenBytes_ = 0;
    std::vector<int32_t> pageStarts_;
    std::vector<std::pair<int16_t, std::string>> bookmarks_;
    std::optional<MailOptions> mail_;
    std::optional<FaxOptions> fax_;
    std::vector<std::pair<int, std::string>> headerTexts_;
    UnicodeTexts unicodeTexts_;
};

}  // namespace zuvo
