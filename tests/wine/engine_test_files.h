// What the engine tests hand the engine and read back from it: a document
// file taken apart into header, pages of records and bookmarks, a small
// bitmap file, and the paths of files in the source tree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/byte_source.h"
#include "format/document_header.h"
#include "format/document_reader.h"
#include "format/page_records.h"

namespace zuvo::engine_test {

struct WrittenPage {
    StoredPageSetup setup;
    std::vector<PageRecord> records;
};

struct WrittenDocument {
    // The file opened, its version is right, and every page's records run
    // from its setup to its end without a damaged or unknown record.
    bool wellFormed = false;
    DocumentHeader header;
    std::vector<WrittenPage> pages;
    std::vector<Bookmark> bookmarks;

    // The records of one code on page `page` (1-based), in order.
    std::vector<PageRecord> records(size_t page, int16_t code) const;
    // Their fields, for the codes whose fields are one type.
    template <typename Fields>
    std::vector<Fields> fields(size_t page, int16_t code) const {
        std::vector<Fields> out;
        for (const PageRecord& record : records(page, code))
            out.push_back(std::get<Fields>(record.fields));
        return out;
    }
};

WrittenDocument readWrittenDocument(const std::string& path);
// The same from bytes read by the caller (a file a narrow path cannot name).
// The document's Unicode texts are read into `unicode` when it has any.
WrittenDocument readWrittenDocument(ByteSource& file, UnicodeTexts* unicode = nullptr);

// A 24-bit bitmap file of 3 by 2 pixels (rows padded to 4 bytes).
std::vector<uint8_t> smallBitmapFile();

// A file of the source tree as the engine sees it under Wine: on drive Z:,
// with backslashes.
std::string sourceTreePath(const std::string& relative);

}  // namespace zuvo::engine_test
