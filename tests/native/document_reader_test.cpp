#include <gtest/gtest.h>

#include <cstring>

#include "format/byte_cursor.h"
#include "format/document_reader.h"
#include "format/document_writer.h"
#include "tools/sample_documents.h"

namespace zuvo {
namespace {

// A three-page document with bookmarks, both option records and header texts.
std::vector<uint8_t> sampleDocument() {
    DocumentWriter writer;
    writer.header().setTitle("Quarterly report");
    writer.header().setInitialZoom(kZoomFitWindow);
    writer.header().setDeleteOnClose(1);
    writer.header().setSaveAllowed(1);
    for (int page = 1; page <= 3; ++page) {
        writer.newPage(page == 2 ? 9 : 1, page == 3 ? ZUVO_LANDSCAPE : ZUVO_PORTRAIT, 2);
        writer.font("Arial", 12);
        writer.text(1.0f, 1.0f + page, "Page text " + std::to_string(page));
    }
    writer.bookmark(1, "Summary");
    writer.bookmark(3, std::string(120, 'b'));
    writer.bookmark(2, "");
    writer.mailOptions(sampleMailOptions());
    writer.faxOptions(sampleFaxOptions());
    writer.headerText(20, "Kennwort");
    writer.headerText(12, "Ganze Seite");
    return writer.finish();
}

TEST(DocumentReader, ReadsWhatTheWriterWrote) {
    MemorySource file(sampleDocument());
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    const DocumentHeader& h = reader.header();
    EXPECT_EQ(h.title(), "Quarterly report");
    EXPECT_EQ(h.pageCount(), 3);
    EXPECT_EQ(h.initialZoom(), kZoomFitWindow);
    EXPECT_EQ(h.deleteOnClose(), 1);

    reader.fetchPageTable();
    ASSERT_EQ(reader.pageTable().size(), 3u);
    EXPECT_EQ(reader.pageTable()[0], 261);  // page 1 starts right after the header

    for (int page = 1; page <= 3; ++page) {
        const std::vector<uint8_t>& bytes = reader.fetchPage(page);
        EXPECT_EQ(reader.loadedPage(), page);
        PageRecordReader records(bytes);
        PageRecord record;
        ASSERT_EQ(records.next(record), PageRecordReader::Step::Record);
        EXPECT_EQ(record.code, REC_FONT);
        ASSERT_EQ(records.next(record), PageRecordReader::Step::Record);
        EXPECT_EQ(std::get<TextRecord>(record.fields).text, "Page text " + std::to_string(page));
        EXPECT_EQ(records.next(record), PageRecordReader::Step::End);
        EXPECT_EQ(reader.readPageSetup(page).paperSize, page == 2 ? 9 : 1);
        EXPECT_EQ(reader.readPageSetup(page).normalized().landscape, page == 3);
    }

    reader.loadBookmarks();
    ASSERT_EQ(reader.bookmarks().size(), 3u);
    EXPECT_EQ(reader.bookmarks()[0].page, 1);
    EXPECT_EQ(reader.bookmarks()[0].title, "Summary");
    EXPECT_EQ(reader.bookmarks()[1].title, std::string(100, 'b'));  // cut to 100 characters
    EXPECT_EQ(reader.bookmarks()[2].page, 2);
    EXPECT_EQ(reader.bookmarks()[2].title, "");

    EXPECT_EQ(h.mailAllowed(), 0);
    reader.readOptionRecords();
    EXPECT_EQ(reader.header().mailAllowed(), 1);
    EXPECT_EQ(reader.header().faxAllowed(), 1);
    ASSERT_TRUE(reader.mailOptions().has_value());
    EXPECT_EQ(reader.mailOptions()->attachViewer, 1);
    EXPECT_EQ(reader.mailOptions()->recipientAddresses, "ann@example.com;bob@example.com");
    EXPECT_EQ(reader.mailOptions()->note, "See attached.");
    ASSERT_TRUE(reader.faxOptions().has_value());
    EXPECT_EQ(reader.faxOptions()->recipients, "Ann@555-0100");
    EXPECT_EQ(reader.faxOptions()->subject, "Fax report");

    EXPECT_EQ(reader.readTextRecord(20), "Kennwort");
    EXPECT_EQ(reader.readTextRecord(12), "Ganze Seite");
    EXPECT_FALSE(reader.readTextRecord(21).has_value());  // slot not set
    EXPECT_FALSE(reader.readTextRecord(5).has_value());   // no slot for this text
}

TEST(DocumentReader, HeaderFieldsSitAtTheirOffsets) {
    DocumentWriter writer;
    writer.header().setTitle("T");
    writer.header().setDeleteOnClose(1);
    writer.header().setInitialZoom(kZoom125);
    writer.header().setViewFlags(kViewShrinkBelow100);
    writer.header().setSavedCopy(1);
    writer.header().setNotifyWindow(-5);
    writer.newPage();
    writer.bookmark(1, "x");
    writer.headerText(11, "Seitenbreite");
    std::vector<uint8_t> bytes = writer.finish();

    EXPECT_EQ(std::memcmp(bytes.data(), "300A", 4), 0);
    EXPECT_EQ(bytes[10], 'T');
    EXPECT_EQ(bytes[11], ' ');  // titles are space-padded
    EXPECT_EQ(loadI16(&bytes[114]), 1);
    EXPECT_EQ(loadI32(&bytes[136]), kZoom125);
    EXPECT_EQ(loadI32(&bytes[140]), 1);
    EXPECT_EQ(loadI32(&bytes[144]), 1);
    EXPECT_EQ(loadI32(&bytes[216]), kViewShrinkBelow100);
    EXPECT_EQ(loadI32(&bytes[232]), 1);
    EXPECT_EQ(loadI32(&bytes[236]), -5);
    // The text for number 11 lives in the seventh slot; its record starts with
    // code 11 and the text index, then the counted text.
    int32_t textPos = loadI32(&bytes[184 + 6 * 4]);
    ASSERT_GT(textPos, 32);
    EXPECT_EQ(loadI16(&bytes[textPos - 1]), REC_WORD);
    EXPECT_EQ(loadI16(&bytes[textPos + 1]), 11);
    EXPECT_EQ(loadI16(&bytes[textPos + 3]), 12);
    // The page table follows the bookmark table, which follows the last page.
    int32_t bookmarks = loadI32(&bytes[152]);
    int32_t pageTable = loadI32(&bytes[148]);
    EXPECT_EQ(pageTable, bookmarks + 4 + 1);
    EXPECT_EQ(loadI32(&bytes[pageTable - 1]), 261);
}

TEST(DocumentReader, VersionMustBeExactly300A) {
    struct Case {
        const char* version;
        bool valid;
    } cases[] = {{"300A", true},  {"300a", false}, {"300B", false},
                 {"200A", false}, {" 300", false}, {"\0\0\0\0", false}};
    for (const Case& c : cases) {
        DocumentWriter writer;
        writer.header().setTitle("Named");
        writer.newPage();
        std::vector<uint8_t> bytes = writer.finish();
        std::memcpy(bytes.data(), c.version, 4);
        MemorySource file(bytes);
        DocumentReader reader(file, 0);
        EXPECT_EQ(reader.readHeader(), c.valid) << c.version;
        // An invalid header loses its title, so messages fall back to the default caption.
        EXPECT_EQ(reader.header().title(), c.valid ? "Named" : "") << c.version;
    }
}

TEST(DocumentReader, TitleEndsAtNulAndLosesSurroundingSpaces) {
    DocumentHeader header;
    header.setTitle("  Annual report  ");
    EXPECT_EQ(header.title(), "Annual report");
    header.bytes()[HeaderOffsets::title + 8] = 0;
    EXPECT_EQ(header.title(), "Annual");
}

TEST(DocumentReader, LastPageRunsToThePageTableAcrossTheBookmarks) {
    DocumentWriter writer;
    writer.newPage();
    writer.text(1, 1, "only");
    writer.bookmark(1, "A bookmark whose bytes lie inside the last page's range");
    MemorySource file(writer.finish());
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    reader.fetchPageTable();
    const std::vector<uint8_t>& page = reader.fetchPage(1);
    EXPECT_EQ(static_cast<int32_t>(page.size()),
              reader.header().pageTablePos() - reader.pageTable()[0]);
    EXPECT_GT(reader.header().pageTablePos(), reader.header().bookmarkTablePos());
    // The records still end at the end-of-document record.
    PageRecordReader records(page);
    PageRecord record;
    ASSERT_EQ(records.next(record), PageRecordReader::Step::Record);
    EXPECT_EQ(records.next(record), PageRecordReader::Step::End);
    EXPECT_LT(records.position(), page.size());
}

TEST(DocumentReader, EmbeddedDocumentReadsLikeThePlainFile) {
    std::vector<uint8_t> plain = sampleDocument();
    std::vector<uint8_t> embedded = plain;
    embedded.insert(embedded.begin(), 777, 0x5a);  // stands in for a viewer stub

    MemorySource plainFile(plain), embeddedFile(embedded);
    DocumentReader a(plainFile, 0), b(embeddedFile, 777);
    ASSERT_TRUE(a.readHeader());
    ASSERT_TRUE(b.readHeader());
    EXPECT_EQ(a.header().bytes(), b.header().bytes());
    a.fetchPageTable();
    b.fetchPageTable();
    EXPECT_EQ(a.pageTable(), b.pageTable());
    for (int page = 1; page <= 3; ++page) EXPECT_EQ(a.fetchPage(page), b.fetchPage(page));
    a.loadBookmarks();
    b.loadBookmarks();
    ASSERT_EQ(a.bookmarks().size(), b.bookmarks().size());
    a.readOptionRecords();
    b.readOptionRecords();
    EXPECT_EQ(a.mailOptions()->note, b.mailOptions()->note);
    EXPECT_EQ(a.readTextRecord(20), b.readTextRecord(20));
}

TEST(DocumentReader, PagesOutsideTheDocumentAreEmptyAndForgetTheLoadedPage) {
    MemorySource file(sampleDocument());
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    reader.fetchPageTable();
    reader.fetchPage(2);
    const std::vector<uint8_t>* held = &reader.currentPageBytes(2);
    EXPECT_EQ(held, &reader.loadedPageBytes());
    for (int32_t page : {0, -1, 4, 40000}) {
        reader.fetchPage(2);
        EXPECT_TRUE(reader.fetchPage(page).empty()) << page;
        EXPECT_EQ(reader.loadedPage(), 0) << page;
    }
    EXPECT_FALSE(reader.currentPageBytes(3).empty());
    EXPECT_EQ(reader.loadedPage(), 3);
}

TEST(DocumentReader, NoPagesMeansAnEmptyTable) {
    DocumentWriter writer;
    MemorySource file(writer.finish());
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    reader.fetchPageTable();
    EXPECT_TRUE(reader.pageTable().empty());
    EXPECT_TRUE(reader.fetchPage(1).empty());
}

// Damaged files: lengths, counts and positions from the file never cause a
// read or allocation beyond what the file holds, and missing bytes read as zero.
TEST(DocumentReader, DamagedCountsAndPositionsStayWithinTheFile) {
    std::vector<uint8_t> bytes = sampleDocument();
    DocumentHeader header;
    std::memcpy(header.bytes().data(), bytes.data(), kHeaderSize);

    struct Case {
        const char* name;
        void (*damage)(DocumentHeader&);
    } cases[] = {
        {"huge page count", [](DocumentHeader& h) { h.setPageCount(INT32_MAX); }},
        {"negative page count", [](DocumentHeader& h) { h.setPageCount(-7); }},
        {"page table past the end", [](DocumentHeader& h) { h.setPageTablePos(1 << 30); }},
        {"page table before the start", [](DocumentHeader& h) { h.setPageTablePos(-100); }},
        {"huge bookmark count", [](DocumentHeader& h) { h.setBookmarkTotal(INT32_MAX); }},
        {"bookmarks past the end", [](DocumentHeader& h) { h.setBookmarkTablePos(INT32_MAX); }},
        {"options past the end", [](DocumentHeader& h) { h.setMailOptionsPos(INT32_MAX); }},
        {"text slot past the end", [](DocumentHeader& h) { h.setTextPos(0, INT32_MAX); }},
    };
    for (const Case& c : cases) {
        DocumentHeader damaged = header;
        c.damage(damaged);
        std::vector<uint8_t> file = bytes;
        std::memcpy(file.data(), damaged.bytes().data(), kHeaderSize);
        MemorySource source(file);
        DocumentReader reader(source, 0);
        ASSERT_TRUE(reader.readHeader()) << c.name;
        reader.fetchPageTable();
        EXPECT_LE(reader.pageTable().size(), static_cast<size_t>(kMaxPageCount)) << c.name;
        EXPECT_LE(reader.pageTable().size() * 4, file.size()) << c.name;
        EXPECT_GE(reader.pageCount(), 0) << c.name;
        reader.loadBookmarks();
        EXPECT_LE(reader.bookmarks().size(), file.size()) << c.name;
        for (int32_t page = 1; page <= 5; ++page) {
            EXPECT_LE(reader.fetchPage(page).size(), file.size()) << c.name;
        }
        reader.readOptionRecords();
        reader.readTextRecord(20);
    }
}

// A two-page document whose page table ends the file, with its header's page
// count replaced.
std::vector<uint8_t> twoPagesClaiming(int32_t pageCount) {
    DocumentWriter writer;
    writer.newPage();
    writer.text(1, 1, "one");
    writer.newPage();
    writer.text(1, 1, "two");
    std::vector<uint8_t> bytes = writer.finish();
    storeI32(&bytes[HeaderOffsets::pageCount], pageCount);
    return bytes;
}

// The pages a reader believes in are the ones whose table entries the file
// holds: a count of 32,767 in a file of a few hundred bytes is no reason to
// print 32,767 blank pages, and a negative count is no pages at all.
TEST(DocumentReader, PageCountIsBoundedByTheTableTheFileHolds) {
    struct Case {
        const char* name;
        int32_t claimed;
        int extraBytes;  // after the table
        int32_t pages;
    } cases[] = {
        {"the writer's own count", 2, 0, 2},
        {"the most pages a document may claim", kMaxPageCount, 0, 2},
        {"a count past the most", INT32_MAX, 0, 2},
        {"bytes short of a third entry", 3, 3, 2},
        {"a count below the entries held", 1, 8, 1},
        {"no pages", 0, 0, 0},
        {"a negative count", -1, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = twoPagesClaiming(c.claimed);
        bytes.resize(bytes.size() + static_cast<size_t>(c.extraBytes), 0x7F);
        MemorySource file(bytes);
        DocumentReader reader(file, 0);
        ASSERT_TRUE(reader.readHeader()) << c.name;
        reader.fetchPageTable();
        EXPECT_EQ(reader.pageCount(), c.pages) << c.name;
        EXPECT_EQ(reader.pageTable().size(), static_cast<size_t>(c.pages)) << c.name;
        // The stored header keeps what the file says: it is written back as it was.
        EXPECT_EQ(reader.header().pageCount(), c.claimed) << c.name;
        EXPECT_TRUE(reader.fetchPage(c.pages + 1).empty()) << c.name;
        EXPECT_EQ(reader.loadedPage(), 0) << c.name;
        if (c.pages > 0) {
            EXPECT_FALSE(reader.fetchPage(c.pages).empty()) << c.name;
        }
    }
}

TEST(DocumentReader, PageTableEntriesBeyondTheFileDoNotExist) {
    DocumentWriter writer;
    writer.newPage();
    std::vector<uint8_t> bytes = writer.finish();
    // Claim a second page whose table entry lies beyond the end of the file.
    storeI32(&bytes[HeaderOffsets::pageCount], 2);
    MemorySource file(bytes);
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    reader.fetchPageTable();
    ASSERT_EQ(reader.pageTable().size(), 1u);
    EXPECT_EQ(reader.pageCount(), 1);
    EXPECT_TRUE(reader.fetchPage(2).empty());

    // A table that starts past the end of the file holds no page.
    storeI32(&bytes[HeaderOffsets::pageTablePos], static_cast<int32_t>(bytes.size()) + 1);
    MemorySource moved(bytes);
    DocumentReader movedReader(moved, 0);
    ASSERT_TRUE(movedReader.readHeader());
    movedReader.fetchPageTable();
    EXPECT_EQ(movedReader.pageCount(), 0);
    EXPECT_TRUE(movedReader.fetchPage(1).empty());
}

// At either end of the file: an entry that ends past the last byte does not
// exist; those before it keep the bytes inside the file and read zero for the
// rest.
TEST(DocumentReader, PageTableEntriesAcrossTheFileEdgesKeepTheirBytesInside) {
    DocumentWriter writer;
    writer.newPage();
    std::vector<uint8_t> bytes = writer.finish();
    const int32_t size = static_cast<int32_t>(bytes.size());
    // The entry at byte offset `at` of file, zero where the file has no byte.
    auto entryAt = [](const std::vector<uint8_t>& file, int64_t at) {
        uint8_t four[4] = {};
        for (int64_t i = 0; i < 4; ++i)
            if (at + i >= 0 && at + i < static_cast<int64_t>(file.size()))
                four[i] = file[static_cast<size_t>(at + i)];
        return loadI32(four);
    };
    struct Case {
        const char* name;
        int32_t pageTablePos;
        size_t entries;
    };
    const Case cases[] = {
        {"two entries wholly before the file", -7, 4},
        {"first entry three bytes before the file", -2, 4},
        {"first entry one byte before the file", 0, 4},
        {"third entry two bytes past the end", size - 9, 2},
        {"first entry at the last byte", size, 0},
        {"wholly beyond the end", size + 5, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> damaged = bytes;
        storeI32(&damaged[HeaderOffsets::pageCount], 4);
        storeI32(&damaged[HeaderOffsets::pageTablePos], c.pageTablePos);
        MemorySource file(damaged);
        DocumentReader reader(file, 0);
        ASSERT_TRUE(reader.readHeader());
        reader.fetchPageTable();
        ASSERT_EQ(reader.pageTable().size(), c.entries) << c.name;
        for (size_t i = 0; i < c.entries; ++i) {
            int64_t at = int64_t{c.pageTablePos} - 1 + 4 * static_cast<int64_t>(i);
            EXPECT_EQ(reader.pageTable()[i], entryAt(damaged, at)) << c.name << ", entry " << i;
        }
    }
}

TEST(DocumentReader, ShortFileReadsAsZeroBytes) {
    MemorySource file(std::vector<uint8_t>{'3', '0', '0', 'A'});
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    EXPECT_EQ(reader.header().pageCount(), 0);
    EXPECT_EQ(reader.header().title(), "");
    reader.fetchPageTable();
    reader.loadBookmarks();
    EXPECT_TRUE(reader.pageTable().empty());
    EXPECT_TRUE(reader.bookmarks().empty());
}

TEST(DocumentReader, WriteHeaderKeepsReservedFields) {
    std::vector<uint8_t> bytes = sampleDocument();
    for (int offset : {4, 6, 8, 110, 112, 118, 126, 178, 228, 240, 259}) {
        bytes[offset] = static_cast<uint8_t>(0xA0 + offset % 16);
    }
    MemorySource file(bytes);
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    reader.header().setDeleteOnClose(0);
    reader.header().setSavedCopy(1);
    ASSERT_TRUE(reader.writeHeader());

    std::vector<uint8_t> expected = bytes;
    storeI16(&expected[HeaderOffsets::deleteOnClose], 0);
    storeI32(&expected[HeaderOffsets::savedCopy], 1);
    EXPECT_EQ(file.bytes(), expected);
}

// The UTF-16 texts ride in a table only the header's field at 228 leads to:
// a document without them keeps zero there and has no table.
TEST(DocumentReader, UnicodeTextsRoundTripBehindTheHeader) {
    std::vector<uint8_t> plain = sampleDocument();
    EXPECT_EQ(loadI32(plain.data() + HeaderOffsets::unicodeTextsPos), 0);

    DocumentWriter writer;
    writer.header().setTitle("Rapport ?");
    writer.newPage();
    writer.bookmark(1, "???");
    writer.unicodeTexts().title = u"Rapport été 中";
    writer.unicodeTexts().bookmarks[0] = u"Отчёт 😀";
    writer.unicodeTexts().interfaceTexts[20] = u"סיסמה";
    std::vector<uint8_t> bytes = writer.finish();
    MemorySource file(bytes);
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    reader.loadUnicodeTexts();
    const UnicodeTexts& texts = reader.unicodeTexts();
    EXPECT_EQ(texts.title, u"Rapport été 中");
    EXPECT_EQ(texts.bookmarks.at(0), u"Отчёт 😀");
    EXPECT_EQ(texts.interfaceTexts.at(20), u"סיסמה");
    // The byte strings are still there for readers that know no table.
    EXPECT_EQ(reader.header().title(), "Rapport ?");
    reader.fetchPageTable();
    EXPECT_EQ(reader.pageCount(), 1);

    // Cut anywhere inside the table, it reads what is left and no more: the
    // title (the first entry, all in the basic plane) is a beginning of itself.
    const size_t tableAt =
        static_cast<size_t>(loadI32(bytes.data() + HeaderOffsets::unicodeTextsPos) - 1);
    for (size_t cut = tableAt; cut < bytes.size(); ++cut) {
        MemorySource shortFile(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
        DocumentReader shortReader(shortFile, 0);
        shortReader.readHeader();
        shortReader.loadUnicodeTexts();
        const std::optional<std::u16string>& title = shortReader.unicodeTexts().title;
        EXPECT_EQ(title.has_value(), cut > tableAt + 6) << cut;
        if (title) {
            EXPECT_EQ(texts.title->substr(0, title->size()), *title) << cut;
        }
    }
}

// Another writer may leave anything in the reserved field; only a table with
// its mark is read.
TEST(DocumentReader, ReservedFieldThatLeadsToNoTableGivesNoTexts) {
    std::vector<uint8_t> bytes = sampleDocument();
    for (int32_t position : {-7, 1, 40, 261, static_cast<int32_t>(bytes.size()), INT32_MAX}) {
        storeI32(&bytes[HeaderOffsets::unicodeTextsPos], position);
        MemorySource file(bytes);
        DocumentReader reader(file, 0);
        ASSERT_TRUE(reader.readHeader());
        reader.loadUnicodeTexts();
        EXPECT_TRUE(reader.unicodeTexts().empty()) << position;
    }
}

TEST(DocumentReader, FaxRecordStoresNoFourthText) {
    // A fax options record whose unused fourth length is not zero: the subject
    // and note still follow the recipients directly.
    std::vector<uint8_t> record = encodeFaxOptions({0, "p", "", "555", "Subject", "Note"}, 15);
    storeI16(&record[16], 9);
    FaxOptions fax = decodeFaxOptions(record);
    EXPECT_EQ(fax.recipients, "555");
    EXPECT_EQ(fax.subject, "Subject");
    EXPECT_EQ(fax.note, "Note");
}

TEST(DocumentReader, BuildModeTableFollowsTheAnnouncedPages) {
    DocumentWriter writer;
    writer.header().setTitle("Growing");
    writer.newPage();
    writer.text(1, 1, "first");
    int32_t second = 0;
    writer.newPage();
    second = writer.currentPagePosition();
    writer.text(1, 1, "second, still being written");
    MemorySource file(writer.bytesSoFar());
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    // What the viewer does for two announced pages: table grows, pageCount follows.
    reader.pageTable() = {261, second};
    reader.header().setPageCount(2);
    EXPECT_EQ(reader.pageCount(), 2);
    PageRecordReader records(reader.fetchPage(2));
    PageRecord record;
    ASSERT_EQ(records.next(record), PageRecordReader::Step::Record);
    EXPECT_EQ(std::get<TextRecord>(record.fields).text, "second, still being written");
    EXPECT_EQ(records.next(record), PageRecordReader::Step::End);
}

}  // namespace
}  // namespace zuvo
