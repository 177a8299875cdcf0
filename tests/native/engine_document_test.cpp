// The engine's documents as the calls build them, read back through the
// document reader; text is measured at a tenth of an inch per character.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "engine/core/end_options.h"
#include "engine/core/engine_document.h"
#include "engine/core/handle_table.h"
#include "engine/include/zuvo32.h"
#include "format/byte_source.h"
#include "format/document_reader.h"

namespace zuvo {
namespace {

// Both callbacks ignore the font and count code units, so wrap results depend on text length
// alone. A character outside the basic plane is two UTF-16 units and measures 0.2 inch.
const FontMeasures kTenthPerCharacter = {
    [](const FontRecord&, std::string_view text) { return 0.1 * static_cast<double>(text.size()); },
    [](const FontRecord&, std::u16string_view text) {
        return 0.1 * static_cast<double>(text.size());
    }};

// A code page whose characters are U+0000 to U+00FF, as Latin-1.
std::optional<std::string> latin1(const std::u16string& text) {
    // Stands in for the caller's code page as DocumentStart::toAnsi. One unit above 0xFF fails the
    // whole text instead of being replaced, and since surrogates start at 0xD800, a pair fails as
    // well.
    std::string out;
    for (char16_t unit : text) {
        if (unit > 0xFF) return std::nullopt;
        out.push_back(static_cast<char>(unit));
    }
    return out;
}

// Measures are in inches. Three columns by ten rows give 30 labels; label 30 starts at 0.1875 + 2
// * 2.75 = 5.6875 across and 0.5 + 9 * 1 = 9.5 down.
const char kSheet[] =
    "[Sheet]\nPageWidth=8.5\nPageHeight=11\nTopMargin=0.5\nLeftMargin=0.1875\n"
    "Columns=3\nRows=10\nLabelWidth=2.625\nLabelHeight=1\nHorizontalPitch=2.75\n"
    "VerticalPitch=1\n";

// Owns a finished document's bytes and reads them through DocumentReader, so the tests check what
// was stored and not the engine's own state.
struct ReadBack {
    explicit ReadBack(std::vector<uint8_t> bytes) : source(std::move(bytes)), reader(source, 0) {
        // Only the header's result is kept. The page table and bookmarks are loaded whatever it
        // was, so a test that depends on a good header has to assert valid itself.
        valid = reader.readHeader();
        reader.fetchPageTable();
        reader.loadBookmarks();
    }
    StoredPageSetup setup(int page) { return reader.readPageSetup(page); }
    std::vector<PageRecord> records(int page) {
        std::vector<PageRecord> out;
        // The walk ends at the first step that is not a Record, whatever the reason. A page that
        // stops early just yields fewer records, which is why the tests also check sizes.
        PageRecordReader walk(reader.fetchPage(page));
        PageRecord record;
        while (walk.next(record) == PageRecordReader::Step::Record) out.push_back(record);
        return out;
    }
    // Upright and angled wide texts share one record type, so both codes are collected here. The
    // code is checked first because std::get throws when the variant holds another type.
    std::vector<WideTextRecord> wideTexts(int page) {
        std::vector<WideTextRecord> out;
        for (const auto& r : records(page))
            if (r.code == REC_TEXTW || r.code == REC_ANGLETEXTW)
                out.push_back(std::get<WideTextRecord>(r.fields));
        return out;
    }
    // Takes upright texts only. REC_ANGLETEXT carries a TextRecord too but is left out, so counts
    // from here do not include angled text.
    std::vector<TextRecord> texts(int page) {
        std::vector<TextRecord> out;
        for (const auto& r : records(page))
            if (r.code == REC_TEXT) out.push_back(std::get<TextRecord>(r.fields));
        return out;
    }
    // Must stay declared before reader: members are initialised in declaration order, and reader
    // is constructed from source.
    MemorySource source;
    DocumentReader reader;
    bool valid = false;
};

// Paper 5, portrait and bin 1 are what later pages should fall back to, so changing them here also
// changes the values expected in the page test. The options and the unit are the parts the tests
// vary.
DocumentStart startWith(int16_t options = ZV_ZOOM_FIT_WINDOW, int16_t unit = ZV_INCH) {
    DocumentStart start;
    start.title = "Engine Test";
    start.unit = unit;
    start.paper = 5;
    start.orientation = ZUVO_PORTRAIT;
    start.bin = 1;
    start.options = options;
    start.notifyWindow = 4242;
    return start;
}

TEST(EngineDocument, HeaderFromTheStartOptions) {
    // Each row pairs an option set with the header fields it should give. A row without a zoom
    // option expects zoom 0, and the shrink option shows up in viewFlags and leaves the zoom at
    // its own value.
    struct Case {
        int16_t options;
        int32_t zoom, viewFlags;
        int16_t save, mail, fax;
    } cases[] = {
        {ZV_ZOOM_FIT_WINDOW, 128, 0, 1, 1, 1},
        {ZV_ZOOM_100 | ZV_SHRINK_BELOW_100, 512, 2048, 1, 1, 1},
        {ZV_NO_SAVE | ZV_NO_FAX, 0, 0, 0, 1, 0},
        {ZV_NO_EMAIL | ZV_ZOOM_75, 256, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        EngineDocument document(startWith(c.options));
        ReadBack back(document.finish(false));
        const DocumentHeader& h = back.reader.header();
        ASSERT_TRUE(back.valid);
        EXPECT_EQ(h.title(), "Engine Test");
        // The options are streamed into each message so that a failure names its row of the table.
        EXPECT_EQ(h.initialZoom(), c.zoom) << c.options;
        EXPECT_EQ(h.viewFlags(), c.viewFlags) << c.options;
        EXPECT_EQ(h.saveAllowed(), c.save) << c.options;
        EXPECT_EQ(h.mailAllowed(), c.mail) << c.options;
        EXPECT_EQ(h.faxAllowed(), c.fax) << c.options;
        EXPECT_EQ(h.notifyWindow(), 4242);
        EXPECT_EQ(h.deleteOnClose(), 0);
        // A document with no calls between start and finish still has its first page.
        EXPECT_EQ(h.pageCount(), 1);
    }
    // The delete flag comes from the argument to finish, not from the start options, so it is
    // checked apart from the table.
    EngineDocument deleted(startWith());
    EXPECT_EQ(ReadBack(deleted.finish(true)).reader.header().deleteOnClose(), 1);
}

TEST(EngineDocument, PagesTakeTheDocumentsPaperAndBinForZeroAndKeepTheFont) {
    EngineDocument document(startWith());
    // The one font call in this test. Pages 2 and 3 can only get their opening font record from
    // the engine repeating it.
    ASSERT_EQ(document.font(ZUVO_FONTBOLD, 12, 0xFF0000, "Arial"), ZV_OK);
    ASSERT_EQ(document.bookmark("one"), ZV_OK);
    // Zero for paper and bin asks for the document's own, here 5 and 1, while the orientation is
    // used as passed. The later call with 9 and 4 shows that nonzero values are kept.
    ASSERT_EQ(document.newPage(0, ZUVO_LANDSCAPE, 0), ZV_OK);
    ASSERT_EQ(document.bookmark("two"), ZV_OK);
    ASSERT_EQ(document.bookmark("two again"), ZV_OK);
    ASSERT_EQ(document.newPage(9, ZUVO_PORTRAIT, 4), ZV_OK);
    ASSERT_EQ(document.bookmark("three"), ZV_OK);
    EXPECT_EQ(document.pageStart(1), 261);
    ReadBack back(document.finish(false));

    struct Expected {
        int16_t paper, orientation, bin;
    } expected[] = {{5, 0, 1}, {5, 1, 1}, {9, 0, 4}};
    // Pages count from 1 but the table from 0, hence page - 1.
    for (int page = 1; page <= 3; ++page) {
        StoredPageSetup setup = back.setup(page);
        EXPECT_EQ(setup.paperSize, expected[page - 1].paper) << page;
        EXPECT_EQ(setup.orientation, expected[page - 1].orientation) << page;
        EXPECT_EQ(setup.source, expected[page - 1].bin) << page;
        // A font ends with its page: each new page opens with the caller's.
        std::vector<PageRecord> records = back.records(page);
        ASSERT_FALSE(records.empty()) << page;
        ASSERT_EQ(records[0].code, REC_FONT) << page;
        EXPECT_EQ(std::get<FontRecord>(records[0].fields).faceName, "Arial");
    }
    const auto& marks = back.reader.bookmarks();
    ASSERT_EQ(marks.size(), 4u);
    // Two bookmarks on one page are both kept, and the list follows the order of the calls, so
    // index 2 is the second mark made on page 2.
    int pages[] = {1, 2, 2, 3};
    for (size_t i = 0; i < marks.size(); ++i) EXPECT_EQ(marks[i].page, pages[i]);
    EXPECT_EQ(marks[2].title, "two again");
}

TEST(EngineDocument, EveryCallWritesItsRecordInInches) {
    // With centimetres as the unit, 2.54 should be stored as 1 inch and 5.08 as 2, which gives
    // round numbers to compare below.
    EngineDocument document(startWith(ZV_ZOOM_FIT_WINDOW, ZV_CM));
    ASSERT_EQ(document.font(7, 8, 0x123456, "Courier New"), ZV_OK);
    ASSERT_EQ(document.text(2.54f, 5.08f, ZUVO_DECIMAL, "$9.99"), ZV_OK);
    ASSERT_EQ(document.angleText(2.54f, 2.54f, 270, "turned"), ZV_OK);
    ASSERT_EQ(document.pageNumber(2.54f, 0, ZUVO_RIGHT, 0), ZV_OK);
    ASSERT_EQ(document.pageTotal(0, 2.54f, ZUVO_LEFT, 90), ZV_OK);
    ASSERT_EQ(document.line(0, 0, 2.54f, 2.54f, 0.5f, 0xFF), ZV_OK);
    // A border width of -1 is accepted and stored unchanged, unlike a negative width for a line,
    // which is refused.
    ASSERT_EQ(document.rect(0, 0, 5.08f, 2.54f, -1, 0xE0E0E0, 0), ZV_OK);
    ASSERT_EQ(document.graphic(0, 0, 2.54f, 2.54f, {'B', 'M', 1, 2, 3}), ZV_OK);
    // The ReadBack is a temporary, but records returns its vector by value, so r stays usable
    // after the reader is gone. Eight calls should give exactly eight records, in call order.
    std::vector<PageRecord> r = ReadBack(document.finish(false)).records(1);
    ASSERT_EQ(r.size(), 8u);

    const auto& font = std::get<FontRecord>(r[0].fields);
    EXPECT_EQ(font.style, 7);
    EXPECT_EQ(font.size, 8.0f);
    EXPECT_EQ(font.colour, 0x123456u);
    const auto& text = std::get<TextRecord>(r[1].fields);
    EXPECT_EQ(r[1].code, REC_TEXT);
    // Converted positions are compared with EXPECT_FLOAT_EQ because the division by 2.54 may
    // round; values that are passed straight through are compared exactly.
    EXPECT_FLOAT_EQ(text.x, 1.0f);
    EXPECT_FLOAT_EQ(text.y, 2.0f);
    EXPECT_EQ(text.alignmentOrAngle, ZUVO_DECIMAL);
    EXPECT_EQ(r[2].code, REC_ANGLETEXT);
    // One field holds either an alignment or an angle, and the record's code says which: an
    // alignment for REC_TEXT, degrees for REC_ANGLETEXT.
    EXPECT_EQ(std::get<TextRecord>(r[2].fields).alignmentOrAngle, 270);
    EXPECT_EQ(r[3].code, REC_PAGENO);
    EXPECT_EQ(std::get<NumberRecord>(r[3].fields).alignment, ZUVO_RIGHT);
    EXPECT_EQ(r[4].code, REC_PAGECOUNT);
    EXPECT_EQ(std::get<NumberRecord>(r[4].fields).angle, 90);
    const auto& line = std::get<LineRecord>(r[5].fields);
    EXPECT_FLOAT_EQ(line.x2, 1.0f);
    EXPECT_EQ(line.width, 0.5f);  // points stay points
    const auto& rect = std::get<RectRecord>(r[6].fields);
    EXPECT_FLOAT_EQ(rect.x2, 2.0f);
    EXPECT_EQ(rect.borderWidth, -1.0f);
    EXPECT_EQ(r[7].code, REC_EMBEDGRAPHIC);
    const auto& picture = std::get<EmbeddedGraphicRecord>(r[7].fields);
    EXPECT_EQ(picture.data, (std::vector<uint8_t>{'B', 'M', 1, 2, 3}));
    EXPECT_FLOAT_EQ(picture.y2, 1.0f);
}

TEST(EngineDocument, RefusedCallsLeaveTheDocumentAsItWas) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The accepted calls, made identically on both documents. Any difference in the final bytes
    // must then come from the refused calls.
    auto good = [](EngineDocument& d) {
        d.font(0, 10, 0, "Arial");
        d.text(1, 1, 0, "kept");
        d.newPage(0, 0, 0);
        d.line(1, 1, 2, 2, 0, 0);
    };
    EngineDocument plain(startWith());
    good(plain);

    EngineDocument mixed(startWith());
    std::vector<int16_t> results;
    // These come before a font has been set: size zero, a negative size, a style past the accepted
    // range and a size that is not a number. A trace left by one of them would show up in the
    // comparison at the end.
    results.push_back(mixed.font(0, 0, 0, "Arial"));
    results.push_back(mixed.font(0, -3, 0, "Arial"));
    results.push_back(mixed.font(16, 10, 0, "Arial"));
    results.push_back(mixed.font(0, nan, 0, "Arial"));
    good(mixed);
    results.push_back(mixed.text(nan, 1, 0, "x"));
    results.push_back(mixed.text(1, inf, 0, "x"));
    results.push_back(mixed.text(1, 1, 7, "x"));
    // Refused for length alone; the position and alignment are the same as in the accepted text
    // call.
    results.push_back(mixed.text(1, 1, 0, std::string(40000, 'x')));
    results.push_back(mixed.pageNumber(1, 1, -1, 0));
    results.push_back(mixed.line(1, 1, 2, 2, -0.5f, 0));
    results.push_back(mixed.rect(1, 1, inf, 2, 0, 0, 0));
    // The right edge, 1, lies left of the left edge, 2. The next call has good corners but data
    // that does not begin with BM as the accepted picture does.
    results.push_back(mixed.graphic(2, 1, 1, 2, {'B', 'M'}));
    results.push_back(mixed.graphic(1, 1, 2, 2, {'P', 'K', 3, 4}));
    // No sheet has been set up with mailInit, so the label calls have nothing to work on and must
    // fail.
    results.push_back(mixed.setLabel(1));
    results.push_back(mixed.labelText("no sheet"));
    results.push_back(mixed.printTemplate(0));
    // The -1 is a marker: a refused labelX must leave the caller's variable as it was.
    float x = -1;
    results.push_back(mixed.labelX(x));
    // Only the sign is checked, since the codes differ from call to call; a refusal is a negative
    // result.
    for (int16_t result : results) EXPECT_LT(result, 0);
    EXPECT_EQ(x, -1);
    // A refused wrap consumes nothing and writes nothing.
    EXPECT_EQ(mixed.wrapText(3, 1, 1, 2, 0.2f, "backwards box", kTenthPerCharacter), 0);
    EXPECT_EQ(mixed.wrapText(1, 1, 3, 2, 0, "no leading", kTenthPerCharacter), 0);
    EXPECT_EQ(mixed.wrapCount(), 0);

    // Comparing whole files also catches changes that the reader would not show, such as a stray
    // record or a shifted offset.
    EXPECT_EQ(mixed.finish(false), plain.finish(false));
}

TEST(EngineDocument, WrapWritesOneTextPerLineAtTheLeading) {
    EngineDocument document(startWith());
    // Without a font there is nothing to measure with, so no text is consumed.
    EXPECT_EQ(document.wrapText(1, 1, 2, 2, 0.25f, "no font yet", kTenthPerCharacter), 0);
    document.font(0, 10, 0, "Times New Roman");
    // Ten characters to the inch-wide line, four lines to the box.
    const std::string text = "alpha beta gamma delta epsilon zeta eta theta iota";
    // "alpha beta" is exactly ten characters and fits, while "gamma delta" is eleven, so gamma
    // stands alone, as do delta and epsilon. The fourth line fills the box, and the count of 31
    // includes the space after epsilon, so the next call can start right at "zeta".
    int16_t consumed = document.wrapText(1, 2, 2, 3, 0.25f, text, kTenthPerCharacter);
    EXPECT_EQ(document.wrapCount(), 4);
    EXPECT_EQ(text.substr(static_cast<size_t>(consumed)), "zeta eta theta iota");
    std::vector<TextRecord> lines = ReadBack(document.finish(false)).texts(1);
    ASSERT_EQ(lines.size(), 4u);
    const char* expected[] = {"alpha beta", "gamma", "delta", "epsilon"};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i]);
        EXPECT_FLOAT_EQ(lines[i].x, 1.0f);
        // The first line sits at the top of the box, so the four are at 2, 2.25, 2.5 and 2.75.
        EXPECT_FLOAT_EQ(lines[i].y, 2.0f + 0.25f * static_cast<float>(i));
        EXPECT_EQ(lines[i].alignmentOrAngle, ZUVO_LEFT);
    }
}

// UTF-16 texts go into the ANSI records whenever the code page holds every
// character, so a document written through the wide calls with ANSI text is
// byte for byte the one the plain calls write.
TEST(EngineDocument, UnicodeTextsUseAnsiRecordsWhereTheyCan) {
    // Makes the same calls in both runs; only the form of the texts changes with the flag.
    auto build = [](bool wide) {
        DocumentStart start = startWith();
        // Set for both runs, so the two documents start from the same settings. The wide run needs
        // it to find the ANSI form.
        start.toAnsi = latin1;
        auto text = [&](const char* latin, const char16_t* utf16) {
            return wide ? CallerText::unicode(utf16) : CallerText(latin);
        };
        // The byte 0xFC and U+00FC are the same character in Latin-1, so the conversion gives back
        // exactly the bytes of the plain call.
        start.title = text("M\xFCller", u"M\u00FCller");
        EngineDocument document(start);
        document.font(0, 10, 0, text("Arial", u"Arial"));
        document.text(1, 1, ZUVO_DECIMAL, text("1.5 \xE9t\xE9", u"1.5 \u00E9t\u00E9"));
        document.angleText(1, 2, 90, text("up", u"up"));
        document.wrapText(1, 3, 2, 4, 0.25f, text("one two three", u"one two three"),
                          kTenthPerCharacter);
        document.bookmark(text("Summe", u"Summe"));
        return document.finish(false);
    };
    EXPECT_EQ(build(true), build(false));
}

TEST(EngineDocument, TextsOutsideTheCodePageUseTheUnicodeRecordsAndTable) {
    DocumentStart start = startWith();
    start.toAnsi = latin1;
    start.title = CallerText::unicode(u"\u041E\u0442\u0447\u0451\u0442");
    EngineDocument document(start);
    ASSERT_EQ(document.font(0, 10, 0, "Arial"), ZV_OK);
    // One character outside the code page is enough to make the whole text wide; the other letters
    // here have ANSI forms.
    EXPECT_EQ(document.text(1, 1, ZUVO_RIGHT, CallerText::unicode(u"\u0141ukasz")), ZV_OK);
    EXPECT_EQ(document.angleText(1, 2, 45, CallerText::unicode(u"\U0001F600")), ZV_OK);
    // Inside Latin-1 throughout, so this should land in a plain REC_TEXT even though it came in as
    // UTF-16 between wide texts.
    EXPECT_EQ(document.text(1, 3, ZUVO_LEFT, CallerText::unicode(u"caf\u00E9")), ZV_OK);
    EXPECT_EQ(document.bookmark(CallerText::unicode(u"\u4E2D\u6587 A")), ZV_OK);
    EXPECT_EQ(document.bookmark(CallerText::unicode(u"plain")), ZV_OK);
    // A font name is stored in ANSI: one without an ANSI form is refused.
    const int64_t before = document.writer().writtenSize();
    EXPECT_EQ(document.font(0, 10, 0, CallerText::unicode(u"\u5B8B\u4F53")), ZV_BAD_ARGUMENT);
    EXPECT_EQ(document.writer().writtenSize(), before);
    // Too long for a Unicode record's byte count.
    EXPECT_EQ(document.text(1, 1, 0, CallerText::unicode(std::u16string(16384, u'\u0416'))),
              ZV_BAD_ARGUMENT);

    ReadBack back(document.finish(false));
    std::vector<PageRecord> records = back.records(1);
    std::vector<int16_t> codes;
    for (const PageRecord& r : records) codes.push_back(r.code);
    // The refused font and the overlong text leave no record, so four remain from the six font and
    // text calls.
    EXPECT_EQ(codes, (std::vector<int16_t>{REC_FONT, REC_TEXTW, REC_ANGLETEXTW, REC_TEXT}));
    const auto& polish = std::get<WideTextRecord>(records[1].fields);
    EXPECT_EQ(polish.text, u"\u0141ukasz");
    EXPECT_EQ(polish.alignmentOrAngle, ZUVO_RIGHT);
    EXPECT_FLOAT_EQ(polish.x, 1.0f);
    EXPECT_EQ(std::get<WideTextRecord>(records[2].fields).alignmentOrAngle, 45);
    EXPECT_EQ(std::get<TextRecord>(records[3].fields).text, "caf\xE9");

    // Older viewers see stand-ins; the table has the real texts.
    EXPECT_EQ(back.reader.header().title(), "?????");
    ASSERT_EQ(back.reader.bookmarks().size(), 2u);
    // Just the characters without an ANSI form become question marks; the space and the A are
    // kept.
    EXPECT_EQ(back.reader.bookmarks()[0].title, "?? A");
    EXPECT_EQ(back.reader.bookmarks()[1].title, "plain");
    // The Unicode table is loaded by a call of its own; the title and bookmarks above were read
    // without it.
    back.reader.loadUnicodeTexts();
    const UnicodeTexts& unicode = back.reader.unicodeTexts();
    EXPECT_EQ(unicode.title, u"\u041E\u0442\u0447\u0451\u0442");
    // The keys are bookmark positions counted from 0. "plain" has an exact ANSI form, so position
    // 1 has no entry.
    EXPECT_EQ(unicode.bookmarks, (std::map<int, std::u16string>{{0, u"\u4E2D\u6587 A"}}));
}

// Each wrapped line is stored on its own: ANSI where it can be. The count
// consumed is in UTF-16 code units, for the caller's next call.
TEST(EngineDocument, UnicodeWrapStoresEachLineAsItCanAndCountsCodeUnits) {
    DocumentStart start = startWith();
    start.toAnsi = latin1;
    EngineDocument document(start);
    document.font(0, 10, 0, "Arial");
    // The first two words with their spaces take units 0 to 11, and the six pairs take units 12 to
    // 23.
    const std::u16string text =
        u"M\u00FCller \u0141\u00F3d\u017A "
        u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600 rest";
    // A line of ten units, two lines to the box.
    int16_t consumed =
        document.wrapText(1, 1, 2, 1.5f, 0.25f, CallerText::unicode(text), kTenthPerCharacter);
    EXPECT_EQ(document.wrapCount(), 2);
    EXPECT_EQ(text.substr(static_cast<size_t>(consumed)),
              u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600 rest");
    ReadBack back(document.finish(false));
    ASSERT_EQ(back.texts(1).size(), 1u);
    EXPECT_EQ(back.texts(1)[0].text, "M\xFCller");
    ASSERT_EQ(back.wideTexts(1).size(), 1u);
    EXPECT_EQ(back.wideTexts(1)[0].text, u"\u0141\u00F3d\u017A");

    // A word of pairs wider than the line breaks between pairs: nine units
    // would end inside the fifth, so the line takes four.
    EngineDocument pairs(start);
    pairs.font(0, 10, 0, "Arial");
    // Just the six pairs, twelve units, with no space where a line could break.
    const std::u16string emoji = text.substr(12, 12);
    // The box is 0.9 inch wide and one line high, so the word has to be split and only its first
    // part is taken.
    consumed =
        pairs.wrapText(1, 1, 1.9f, 1.25f, 0.25f, CallerText::unicode(emoji), kTenthPerCharacter);
    EXPECT_EQ(consumed, 8);
    ReadBack pairBack(pairs.finish(false));
    ASSERT_EQ(pairBack.wideTexts(1).size(), 1u);
    EXPECT_EQ(pairBack.wideTexts(1)[0].text, emoji.substr(0, 8));
}

TEST(EngineDocument, LabelsFollowTheSheetAndStartNewSheets) {
    EngineDocument document(startWith(ZV_ZOOM_FIT_WINDOW, ZV_CM));
    // An absent text stands for a labels file that could not be read. These three failures come
    // first and must not prevent the good mailInit that follows.
    EXPECT_EQ(document.mailInit(std::nullopt, "Sheet", 1), ZV_LABELS_FILE_MISSING);
    EXPECT_EQ(document.mailInit(std::string(kSheet), "Sheet", 3), ZV_LABELS_BAD_ALIGNMENT);
    EXPECT_EQ(document.mailInit(std::string(kSheet), "Other", 1), ZV_LABELS_SECTION_MISSING);
    // The section is [Sheet] in the text, so the match ignores case.
    ASSERT_EQ(document.mailInit(std::string(kSheet), "sheet", ZUVO_CENTER), 0);
    document.font(0, 12, 0, "Arial");

    float x = 0, y = 0;
    ASSERT_EQ(document.setLabel(30), ZV_OK);
    // Labels run from 1 to 30. The refused 31 must leave label 30 current, which the position read
    // next confirms.
    EXPECT_EQ(document.setLabel(31), ZV_BAD_ARGUMENT);
    document.labelX(x);
    document.labelY(y);
    EXPECT_FLOAT_EQ(x, (0.1875f + 2 * 2.75f) * 2.54f);  // the document counts centimetres
    EXPECT_FLOAT_EQ(y, (0.5f + 9) * 2.54f);
    document.labelText("first");
    document.labelText("second");
    ASSERT_EQ(document.nextLabel(), ZV_OK);  // past the sheet: label 1 of a new page
    EXPECT_EQ(document.pageCount(), 2);
    document.labelX(x);
    document.labelY(y);
    EXPECT_FLOAT_EQ(x, 0.1875f * 2.54f);
    EXPECT_FLOAT_EQ(y, 0.5f * 2.54f);
    document.labelText("on the new sheet");

    ReadBack back(document.finish(false));
    // Stored positions are in inches although this document counts in centimetres, so the checks
    // below use the sheet's own figures.
    std::vector<TextRecord> last = back.texts(1);
    ASSERT_EQ(last.size(), 2u);
    for (const TextRecord& line : last) {
        // Centred in label 30, one under the other, inside the label.
        EXPECT_FLOAT_EQ(line.x, 0.1875f + 2 * 2.75f + 2.625f / 2);
        // Centred text is stored with the label's midpoint as its x, 5.6875 + 1.3125 = 7 inches,
        // and the alignment tells the viewer to centre on it.
        EXPECT_EQ(line.alignmentOrAngle, ZUVO_CENTER);
        EXPECT_GT(line.y, 9.5f);
        // Twelve points are 12 / 72, about 0.17 inch. The bottom of each line must stay above
        // 10.5, where label 30 ends.
        EXPECT_LT(line.y + 12.0f / 72, 10.5f);
    }
    EXPECT_GT(last[1].y, last[0].y);
    std::vector<PageRecord> sheet2 = back.records(2);
    // The font is repeated when nextLabel starts the page, so it comes before the one label text.
    ASSERT_EQ(sheet2.size(), 2u);
    EXPECT_EQ(sheet2[0].code, REC_FONT);
    // The line position starts afresh with the new label: 0.08 inch below its top edge, at 0.58,
    // and not below the lines of the label before.
    EXPECT_FLOAT_EQ(std::get<TextRecord>(sheet2[1].fields).y, 0.5f + 0.08f);
}

TEST(EngineDocument, TemplateOutlinesAndNumbersEveryLabel) {
    EngineDocument document(startWith());
    ASSERT_EQ(document.mailInit(std::string(kSheet), "Sheet", 0), 0);
    // No font call is made first, yet the template still writes its label texts.
    ASSERT_EQ(document.printTemplate(ZUVO_RIGHT), ZV_OK);
    int lines = 0;
    std::vector<std::string> numbers;
    ReadBack back(document.finish(false));
    for (const PageRecord& r : back.records(1)) {
        if (r.code == REC_LINE) ++lines;
        if (r.code == REC_TEXT) numbers.push_back(std::get<TextRecord>(r.fields).text);
    }
    // Each outline is four separate line records and not one rectangle, so 30 labels give 120.
    EXPECT_EQ(lines, 4 * 30);
    ASSERT_EQ(numbers.size(), 30u);
    EXPECT_EQ(numbers.front(), "Label 1");
    EXPECT_EQ(numbers.back(), "Label 30");
}

TEST(EngineDocument, WrittenInPiecesItIsTheSameDocument) {
    auto build = [](EngineDocument& d) {
        d.font(0, 10, 0, "Arial");
        d.bookmark("start");
        // Each round ends with newPage, so there are six pages and the last has no text. The
        // orientation alternates, so the page setups differ too.
        for (int page = 0; page < 5; ++page) {
            d.text(1, 1, 0, "page " + std::to_string(page));
            d.newPage(0, page % 2, 0);
        }
    };
    EngineDocument whole(startWith());
    build(whole);
    std::vector<uint8_t> expected = whole.finish(true);

    EngineDocument pieces(startWith());
    // Taken before the first call, so the start of the file leaves the writer before any content
    // exists and later offsets must still count those bytes.
    std::vector<uint8_t> file = pieces.writer().takeBytes();
    build(pieces);
    std::vector<uint8_t> more = pieces.writer().takeBytes();
    file.insert(file.end(), more.begin(), more.end());
    // After bytes have been taken, finish returns only what was written since, so the pieces have
    // to be joined in this order.
    std::vector<uint8_t> rest = pieces.finish(true);
    file.insert(file.end(), rest.begin(), rest.end());
    // The header must be fetched after finish, which is what supplies the delete flag. The copy at
    // the front of the file was taken earlier, so it is overwritten in place and nothing moves.
    const auto& header = pieces.writer().header().bytes();
    std::copy(header.begin(), header.end(), file.begin());
    EXPECT_EQ(file, expected);
}

TEST(EngineEndOptions, TheFirstRequestWinsAndFourDeletes) {
    // The options are bits: 5 is 4 + 1, printing and then deleting, and 9 is 8 + 1. Where two
    // actions are asked for, 16 + 32 faxes and does not mail, and 2 + 1 prints and does not just
    // close.
    struct Case {
        int16_t options;
        EndAction action;
        bool deleted;
        const char* viewerSwitch;
    } cases[] = {
        {0, EndAction::View, false, ""},         {4, EndAction::View, true, ""},
        {5, EndAction::Print, true, "/P "},      {9, EndAction::PrintWithoutDialog, false, "/PA "},
        {16 + 32, EndAction::Fax, false, "/F "}, {32 + 4, EndAction::EMail, true, "/E "},
        {2, EndAction::CloseOnly, false, ""},    {2 + 1, EndAction::Print, false, "/P "},
    };
    for (const Case& c : cases) {
        EndRequest request = readEndOptions(c.options);
        EXPECT_EQ(request.action, c.action) << c.options;
        EXPECT_EQ(request.deleteAfterwards, c.deleted) << c.options;
        // A switch carries its own trailing space and is empty for plain viewing, so it can be put
        // straight before the document's name.
        EXPECT_EQ(viewerSwitch(request.action), c.viewerSwitch) << c.options;
    }
}

TEST(EngineEndOptions, ViewerCommands) {
    const std::string doc = "C:\\Temp\\my doc.zuv";
    // The switch goes in where %1 stands, ahead of the name; the quotes around the program are
    // kept.
    EXPECT_EQ(
        commandFromOpenCommand("\"C:\\zuvo\\zuvo.exe\" %1", EndAction::PrintWithoutDialog, doc),
        "\"C:\\zuvo\\zuvo.exe\" /PA C:\\Temp\\my doc.zuv");
    // The viewer takes its whole command line as the name: no quotes around it.
    EXPECT_EQ(commandFromOpenCommand("viewer.exe \"%1\" -x", EndAction::View, doc),
              "viewer.exe C:\\Temp\\my doc.zuv -x");
    // Without a %1 to replace, the switch and the name are added at the end.
    EXPECT_EQ(commandFromOpenCommand("viewer.exe", EndAction::BuildView, doc),
              "viewer.exe /BV C:\\Temp\\my doc.zuv");
    // Here the program is a bare path, so it is quoted because of its space, while the document's
    // name again is not.
    EXPECT_EQ(commandForProgram("D:\\a b\\zuvo.exe", EndAction::EMail, doc),
              "\"D:\\a b\\zuvo.exe\" /E C:\\Temp\\my doc.zuv");
}

TEST(EngineHandles, HandlesAreNotGivenAgainSoon) {
    HandleTable<int> table(2);
    int16_t first = table.add(std::make_unique<int>(1));
    int16_t second = table.add(std::make_unique<int>(2));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(table.full());
    // A full table answers 0, which is never a handle. The failed call uses up no number either,
    // as the next handle given is 3.
    EXPECT_EQ(table.add(std::make_unique<int>(3)), 0);
    EXPECT_NE(table.remove(first), nullptr);
    EXPECT_EQ(table.find(first), nullptr);
    EXPECT_EQ(table.remove(first), nullptr);
    // There is room because handle 1 was removed, but its number is not reused at once, so a stale
    // 1 cannot find the new value.
    int16_t third = table.add(std::make_unique<int>(3));
    EXPECT_EQ(third, 3);
    EXPECT_EQ(*table.find(third), 3);
    EXPECT_EQ(table.find(0), nullptr);
    EXPECT_EQ(table.find(-4), nullptr);

    // Round the counter: 32767 is followed by 1, and a handle in use is skipped.
    HandleTable<int> wrapping(3);
    int16_t kept = wrapping.add(std::make_unique<int>(0));
    // Adds and removes 32766 values, using up handles 2 to 32767. At most two are held at a time,
    // so the table never fills.
    for (int i = 2; i <= 32767; ++i) wrapping.remove(wrapping.add(std::make_unique<int>(i)));
    // The counter has come round to 1, which kept still holds, so the next free handle is 2.
    int16_t next = wrapping.add(std::make_unique<int>(9));
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(next, 2);
}

}  // namespace
}  // namespace zuvo
