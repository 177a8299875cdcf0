/*
 * Takes a finished document file apart so that tests can compare its contents with what they
 * wrote, and builds two kinds of input for the engine. The path overload only opens the file; the
 * ByteSource one reads header, page table and bookmarks, then walks each page's records. A file
 * that cannot be opened or has no readable header gives an empty document with wellFormed false.
 */
#include "tests/wine/engine_test_files.h"

#include <algorithm>
#include <memory>

#include "format/std_file_access.h"

namespace zuvo::engine_test {

std::vector<PageRecord> WrittenDocument::records(size_t page, int16_t code) const {
    std::vector<PageRecord> out;
    // Page 0 must be turned away here, or the unsigned page - 1 below would wrap.
    if (page < 1 || page > pages.size()) return out;
    for (const PageRecord& record : pages[page - 1].records)
        if (record.code == code) out.push_back(record);
    return out;
}

WrittenDocument readWrittenDocument(const std::string& path) {
    std::unique_ptr<StdFileSource> file = StdFileSource::open(path);
    if (!file) return WrittenDocument();
    return readWrittenDocument(*file);
}

WrittenDocument readWrittenDocument(ByteSource& file, UnicodeTexts* unicode) {
    WrittenDocument document;
    DocumentReader reader(file, 0);
    if (!reader.readHeader()) return document;
    if (unicode) {
        reader.loadUnicodeTexts();
        *unicode = reader.unicodeTexts();
    }
    document.header = reader.header();
    reader.fetchPageTable();
    reader.loadBookmarks();
    document.bookmarks = reader.bookmarks();

    // Without this start value a document of no pages would skip the loop and pass as intact.
    bool intact = document.header.pageCount() >= 1;
    for (int32_t number = 1; number <= document.header.pageCount(); ++number) {
        const std::vector<uint8_t>& bytes = reader.fetchPage(number);
        PageRecordReader records(bytes);
        WrittenPage page;
        page.setup = records.setup();
        // Once false, intact stays false, but the loop goes on, so later pages are still stored
        // for inspection.
        intact = intact && bytes.size() >= 12 && page.setup.openingCode == REC_NEWPAGE;
        PageRecord record;
        PageRecordReader::Step step;
        while ((step = records.next(record)) == PageRecordReader::Step::Record)
            page.records.push_back(record);
        // The loop also stops at a record it cannot read; the records before it are kept.
        intact = intact && step == PageRecordReader::Step::End;
        // Only the last page has bytes after its end: the bookmark table.
        if (number < document.header.pageCount())
            intact = intact && records.position() == bytes.size();
        document.pages.push_back(std::move(page));
    }
    document.wellFormed = intact;
    return document;
}

std::vector<uint8_t> smallBitmapFile() {
    constexpr uint32_t kPixelOffset = 14 + 40;
    constexpr uint32_t kRowBytes = 12;  // 3 pixels of 3 bytes, padded to 4
    // Two rows make 24 bytes, so the whole file is 54 + 24 = 78 bytes.
    constexpr uint32_t kPixelBytes = 2 * kRowBytes;
    std::vector<uint8_t> file;
    // Low byte first, as bitmap files require on any host.
    auto u16 = [&](uint32_t v) {
        file.push_back(static_cast<uint8_t>(v));
        file.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    file.push_back('B');
    file.push_back('M');
    u32(kPixelOffset + kPixelBytes);
    u32(0);
    u32(kPixelOffset);
    u32(40);  // BITMAPINFOHEADER
    u32(3);
    u32(2);
    u16(1);
    u16(24);
    u32(0);  // BI_RGB
    u32(kPixelBytes);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    // The positive height means the bottom row comes first; each row is 9 colour bytes and 3 of
    // padding.
    const uint8_t pixels[kPixelBytes] = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00,
                                         0x00, 0,    0,    0,    0xFF, 0xFF, 0xFF, 0x00,
                                         0x00, 0x00, 0x80, 0x80, 0x80, 0,    0,    0};
    file.insert(file.end(), pixels, pixels + kPixelBytes);
    return file;
}

std::string sourceTreePath(const std::string& relative) {
    std::string path = std::string("Z:") + ZUVO_SOURCE_DIR + "/" + relative;
    // Runs over the joined path, so /src/zuvo and tests/a.ini give Z:\src\zuvo\tests\a.ini.
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

}  // namespace zuvo::engine_test
