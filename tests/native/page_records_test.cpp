/*
 * Checks the binary form of a page: a series of records, each a 16-bit code, a fixed part, and for
 * some codes data of variable length. Pages are made with pageOf(), which writes the opening
 * record, and are read back through PageRecordReader by readAll() until a step other than Record.
 * Valid records go through encodeRecord(), while damaged ones are built byte by byte. Beyond the
 * records read, the tests watch the step that ended the page, since it tells a normal end from an
 * unknown code or a cut-off record. Page setup and paper sizes are checked last.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "format/byte_cursor.h"
#include "format/document_writer.h"
#include "format/page_records.h"
#include "format/paper.h"
#include "format/record_builder.h"
#include "tests/native/page_bytes.h"

namespace zuvo {
namespace {

// Gives a code without the fixed part that would normally follow, enough for codes that end the
// page or are unknown.
std::vector<uint8_t> codeOnly(int16_t code) {
    RecordBuilder out;
    out.i16(code);
    return out.take();
}

// A text record of either kind with the length field and bytes as given.
std::vector<uint8_t> textWithLength(int16_t code, int16_t length,
                                    const std::vector<uint8_t>& bytes) {
    RecordBuilder out;
    out.i16(code);
    out.f32(1);
    out.f32(2);
    out.i16(ZUVO_LEFT);
    out.i16(length);
    out.raw(bytes);
    return out.take();
}

std::vector<PageRecord> readAll(const std::vector<uint8_t>& page,
                                PageRecordReader::Step* last = nullptr) {
    PageRecordReader reader(page);
    std::vector<PageRecord> records;
    PageRecord record;
    PageRecordReader::Step step;
    // One PageRecord is reused for all steps and copied into the list, so each call to next() must
    // replace the fields of the record before.
    while ((step = reader.next(record)) == PageRecordReader::Step::Record)
        records.push_back(record);
    if (last) *last = step;
    return records;
}

// Every record survives writing and reading unchanged.
TEST(PageRecords, EveryCodeRoundTrips) {
    // Later checks pick records by their place in this list (0, 5, 9 and 14), so a new record
    // belongs at the end.
    std::vector<PageRecord> records = {
        {REC_TEXT, TextRecord{1.25f, 2.5f, ZUVO_DECIMAL, "1,234.56"}},
        {REC_ANGLETEXT, TextRecord{4, 5, -45, "turned"}},
        {REC_PAGENO, NumberRecord{7.5f, 10, ZUVO_RIGHT, 0}},
        {REC_LINE, LineRecord{0.5f, 0.5f, 8, 0.5f, 1.5f, 0x00ff00}},
        {REC_RECT, RectRecord{1, 1, 2, 2, -1, 0xc0c0c0, 0x0000ff}},
        {REC_FONT, FontRecord{15, 10.5f, 0x123456, "Times New Roman"}},
        {REC_GRAPHIC, GraphicRecord{1, 2, 3, 4, "C:\\images\\logo.bmp"}},
        {REC_PAGECOUNT, NumberRecord{1, 1, ZUVO_CENTER, 90}},
        {REC_WORD, WordRecord{3, "&Datei"}},
        {REC_EMBEDGRAPHIC, EmbeddedGraphicRecord{1, 1, 2, 2, 5, {'B', 'M', 0, 1, 2}}},
        {REC_RESERVED, ReservedRecord{}},
        {REC_MAILOPTIONS, SendOptionsRecord{1, 0, {"a", "", "c", "dd", "", "ffffff"}}},
        {REC_FAXOPTIONS, SendOptionsRecord{0, 0, {"", "", "", "", "", ""}}},
        {REC_CLIPTEXT, ClipTextRecord{1, 2, 0.75f, ZUVO_CENTER, "clipped text"}},
        {REC_TEXTW, WideTextRecord{3, 4, ZUVO_DECIMAL, u"\u0417\u0430 1,5 \U0001F600"}},
        {REC_ANGLETEXTW, WideTextRecord{5, 6, 90, u"\u05E9\u05DC\u05D5\u05DD"}},
    };
    std::vector<std::vector<uint8_t>> encoded;
    for (const PageRecord& r : records) {
        encoded.push_back(encodeRecord(r));
        // The 2 is the record's code, which fixedPartSize() doesn't count; strings and bitmap data
        // come on top.
        EXPECT_GE(static_cast<int>(encoded.back().size()), 2 + fixedPartSize(r.code)) << r.code;
    }
    PageRecordReader::Step last;
    std::vector<PageRecord> decoded = readAll(pageOf(encoded), &last);
    // The last step matters as well as the count: a stop at an unknown code or a cut-off record
    // could otherwise pass for a finished page.
    EXPECT_EQ(last, PageRecordReader::Step::End);
    ASSERT_EQ(decoded.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(decoded[i].code, records[i].code);
        // Comparing the bytes after a second encoding checks all fields at once, without a
        // comparison for every record type.
        EXPECT_EQ(encodeRecord(decoded[i]), encoded[i]) << "record " << i;
    }
    const auto& text = std::get<TextRecord>(decoded[0].fields);
    EXPECT_EQ(text.x, 1.25f);
    EXPECT_EQ(text.text, "1,234.56");
    const auto& font = std::get<FontRecord>(decoded[5].fields);
    // The style 15 written above is the four flags together, so each of them has to survive.
    EXPECT_EQ(font.style,
              ZUVO_FONTBOLD + ZUVO_FONTITALIC + ZUVO_FONTUNDERLINE + ZUVO_FONTSTRIKEOUT);
    EXPECT_EQ(font.faceName, "Times New Roman");
    EXPECT_EQ(std::get<EmbeddedGraphicRecord>(decoded[9].fields).data.size(), 5u);
    const auto& wide = std::get<WideTextRecord>(decoded[14].fields);
    EXPECT_EQ(wide.alignmentOrAngle, ZUVO_DECIMAL);
    EXPECT_EQ(wide.text, u"\u0417\u0430 1,5 \U0001F600");
    // The length counts bytes: 9 code units, the emoji's pair among them.
    EXPECT_EQ(loadI16(encoded[14].data() + 12), 18);
}

// Unicode text from damaged or hostile bytes: the length is bounded by the
// page, a lone byte is not half a character, and surrogates that are not a
// pair read as U+FFFD.
TEST(PageRecords, WideTextFromHostileBytes) {
    auto wideWithLength = [](int16_t length, const std::vector<uint8_t>& bytes) {
        return textWithLength(REC_TEXTW, length, bytes);
    };
    std::vector<uint8_t> line = encodeRecord({REC_LINE, LineRecord{0, 0, 1, 1, 0, 0}});
    struct Case {
        const char* name;
        std::vector<uint8_t> record;
        std::u16string text;
        size_t records;
    } cases[] = {
        {"odd count drops the last byte", wideWithLength(3, {'A', 0, 'B'}), u"A", 2},
        {"negative length reads nothing", wideWithLength(-4, {}), u"", 2},
        {"lone high surrogate", wideWithLength(4, {0x3D, 0xD8, 'x', 0}), u"\uFFFDx", 2},
        {"lone low surrogate", wideWithLength(4, {'x', 0, 0x00, 0xDE}), u"x\uFFFD", 2},
        {"pair in the wrong order", wideWithLength(4, {0x00, 0xDE, 0x3D, 0xD8}), u"\uFFFD\uFFFD",
         2},
        {"pair cut by the length", wideWithLength(2, {0x3D, 0xD8}), u"\uFFFD", 1},
        {"length past the page", wideWithLength(600, {'o', 0, 'k', 0, 0xFF}), u"ok", 1},
    };
    for (const Case& c : cases) {
        // Nothing follows a record that claims more than the page holds.
        std::vector<PageRecord> r =
            readAll(c.records == 1 ? pageOf({c.record}) : pageOf({c.record, line}));
        ASSERT_GE(r.size(), 1u) << c.name;
        EXPECT_EQ(std::get<WideTextRecord>(r[0].fields).text, c.text) << c.name;
        // Where the length cuts the record short, the bytes after it are
        // read as the next record; they must not become a line here.
        if (c.records == 2) {
            ASSERT_EQ(r.size(), 2u) << c.name;
            EXPECT_EQ(r[1].code, REC_LINE) << c.name;
        }
    }
}

TEST(PageRecords, FixedPartsHaveTheirSizes) {
    // The index is the record code, and -1 marks 0 and 19 as unknown. The sizes leave out the code
    // itself: code 1 has 10, the three setup numbers and four zeros that pageOf() writes after it.
    const int sizes[] = {-1, 10, 12, 12, 12, 26, 30, 12, 18, 0,
                         12, 4,  20, 20, 20, 20, 16, 12, 12, -1};
    for (int16_t code = 0; code <= 19; ++code) EXPECT_EQ(fixedPartSize(code), sizes[code]) << code;
}

TEST(PageRecords, WhatEndsAPage) {
    std::vector<uint8_t> text = encodeRecord({REC_TEXT, TextRecord{1, 1, 0, "x"}});
    struct Case {
        const char* name;
        std::vector<std::vector<uint8_t>> records;
        size_t recordsRead;
        PageRecordReader::Step last;
    } cases[] = {
        {"only the new-page record", {}, 0, PageRecordReader::Step::End},
        {"a second code 1 ends it",
         {text, codeOnly(REC_NEWPAGE), text},
         1,
         PageRecordReader::Step::End},
        {"code 9 ends it", {text, codeOnly(REC_DOCEND), text}, 1, PageRecordReader::Step::End},
        {"a single stray byte", {text, {0x07}}, 1, PageRecordReader::Step::End},
        {"unknown code 19", {text, codeOnly(19), text}, 1, PageRecordReader::Step::UnknownCode},
        {"unknown code 0", {codeOnly(0)}, 0, PageRecordReader::Step::UnknownCode},
        {"fixed part cut off", {text, {2, 0, 1, 2, 3}}, 1, PageRecordReader::Step::Truncated},
        {"codes 13 to 15 draw nothing but do not stop",
         {encodeRecord({REC_RESERVED, ReservedRecord{}}),
          encodeRecord({REC_MAILOPTIONS, SendOptionsRecord{}}),
          encodeRecord({REC_FAXOPTIONS, SendOptionsRecord{1, 2, {"x"}}}), text},
         4,
         PageRecordReader::Step::End},
    };
    for (const Case& c : cases) {
        PageRecordReader::Step last;
        std::vector<PageRecord> records = readAll(pageOf(c.records), &last);
        EXPECT_EQ(records.size(), c.recordsRead) << c.name;
        EXPECT_EQ(last, c.last) << c.name;
    }
    // Codes are signed, so a negative one must be reported as it is.
    std::vector<uint8_t> unknown = pageOf({codeOnly(-3)});
    PageRecordReader reader(unknown);
    PageRecord record;
    ASSERT_EQ(reader.next(record), PageRecordReader::Step::UnknownCode);
    EXPECT_EQ(reader.unknownCode(), -3);
    // Once stopped, the reader stays stopped.
    EXPECT_NE(reader.next(record), PageRecordReader::Step::Record);
}

TEST(PageRecords, StringLengthsNeverReadPastThePage) {
    auto ansiWithLength = [](int16_t length, const std::string& bytes) {
        return textWithLength(REC_TEXT, length, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    };
    std::vector<uint8_t> line = encodeRecord({REC_LINE, LineRecord{0, 0, 1, 1, 0, 0}});

    // Length 0: the next record follows right after the fixed part.
    std::vector<PageRecord> r = readAll(pageOf({ansiWithLength(0, ""), line}));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(std::get<TextRecord>(r[0].fields).text, "");
    EXPECT_EQ(r[1].code, REC_LINE);

    // A negative length reads nothing.
    r = readAll(pageOf({ansiWithLength(-5, ""), line}));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].code, REC_LINE);

    // A length beyond the page's end takes what is there and ends the page.
    r = readAll(pageOf({ansiWithLength(500, "abc")}));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(std::get<TextRecord>(r[0].fields).text, "abc");

    // An embedded bitmap claiming more data than the page holds.
    RecordBuilder embedded;
    embedded.i16(REC_EMBEDGRAPHIC);
    // The 16 zeros and the 32-bit length make up the fixed part of 20 bytes. Only four bytes of
    // data follow, far fewer than the length claims.
    embedded.zeros(16);
    embedded.i32(INT32_MAX);
    embedded.text("BMxx");
    r = readAll(pageOf({embedded.take()}));
    ASSERT_EQ(r.size(), 1u);
    // The claimed length is kept beside the data actually found, so a caller can tell that the
    // bitmap is incomplete.
    EXPECT_EQ(std::get<EmbeddedGraphicRecord>(r[0].fields).declaredLength, INT32_MAX);
    EXPECT_EQ(std::get<EmbeddedGraphicRecord>(r[0].fields).data.size(), 4u);
}

TEST(PageRecords, ShortPagesReadTheirSetupAsZeros) {
    // The opening record is 12 bytes long with the paper size in bytes 2 and 3, so 4 is the
    // smallest size that still gives the paper. At 13 a stray byte follows the complete record.
    // None of these lengths is an error: the page simply ends.
    for (size_t size : {0u, 1u, 5u, 11u, 12u, 13u}) {
        std::vector<uint8_t> page = pageOf({}, 9, 1, 3);
        page.resize(size);
        PageRecordReader reader(page);
        PageRecord record;
        EXPECT_EQ(reader.next(record), PageRecordReader::Step::End) << size;
        EXPECT_EQ(reader.setup().paperSize, size >= 4 ? 9 : 0) << size;
        // setup() gives the raw value, 0 when it is missing; normalized() turns that into paper 1.
        EXPECT_EQ(reader.setup().normalized().paperSize, size >= 4 ? 9 : 1) << size;
    }
}

TEST(PageRecords, SetupRangeRules) {
    struct Case {
        int16_t paper, orientation, source;
        int16_t expectPaper;
        bool expectLandscape;
        int16_t expectSource;
    } cases[] = {
        {0, 0, 0, 1, false, 7},      {42, 2, 15, 1, false, 7}, {24, 1, 12, 24, true, 12},
        {41, -1, 14, 41, false, 14}, {-5, 1, 1, 1, true, 1},
    };
    for (const Case& c : cases) {
        PageSetup setup = normalizePageSetup(c.paper, c.orientation, c.source);
        EXPECT_EQ(setup.paperSize, c.expectPaper) << c.paper;
        EXPECT_EQ(setup.landscape, c.expectLandscape) << c.orientation;
        EXPECT_EQ(setup.source, c.expectSource) << c.source;
    }
}

TEST(PageRecords, PaperSizes) {
    struct Case {
        int16_t code;
        double width, height;  // portrait, inches
    } cases[] = {
        {1, 8.5, 11},
        {4, 17, 11},
        {7, 7.5, 10},
        {9, 210 / 25.4, 297 / 25.4},
        {12, 250 / 25.4, 354 / 25.4},
        {20, 4.125, 9.5},
        {24, 8.5, 11},
        {26, 8.5, 11},
        {35, 176 / 25.4, 125 / 25.4},
        {39, 14.875, 11},
        {41, 8.5, 13},
        {0, 8.5, 11},
        {42, 8.5, 11},
    };
    for (const Case& c : cases) {
        PageSize size = paperSizeInches(c.code);
        // The comparison is exact, so the metric sizes are divided as doubles and rounded to float
        // once.
        EXPECT_EQ(size.width, static_cast<float>(c.width)) << c.code;
        EXPECT_EQ(size.height, static_cast<float>(c.height)) << c.code;
        // Landscape swaps the sides whatever their proportion, so code 4 turns from 17 by 11 into
        // 11 by 17.
        PageSize turned = pageSizeInches(c.code, true);
        EXPECT_EQ(turned.width, size.height) << c.code;
        EXPECT_EQ(turned.height, size.width) << c.code;
    }
    EXPECT_STREQ(paperName(9), "ZUVO_PAPER_A4");
    // A code without a name gives an empty string, not a null pointer, which EXPECT_STREQ would
    // tell apart.
    EXPECT_STREQ(paperName(25), "");
}

}  // namespace
}  // namespace zuvo
