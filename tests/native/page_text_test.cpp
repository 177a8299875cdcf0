/*
 * Tests how readable text is pulled out of encoded pages. Most cases build page bytes in memory,
 * hand them to pageTexts with a converter for ANSI bytes, and compare the record indexes and
 * UTF-16 strings that come back. The converter cases call textFromAnsi and ansiByteOffset
 * directly, one case reads pages through a DocumentReader, and the last two join already extracted
 * texts into lines with readingOrderLines.
 */
#include <gtest/gtest.h>

#include <limits>

#include "format/byte_source.h"
#include "format/document_writer.h"
#include "tests/native/search_fixture.h"
#include "viewer/core/page_text.h"
#include "viewer/core/page_text_lines.h"

namespace zuvo {
namespace {

std::vector<int32_t> recordsOf(const std::vector<PageText>& texts) {
    std::vector<int32_t> records;
    for (const PageText& text : texts) records.push_back(text.record);
    return records;
}

std::vector<std::u16string> textsOf(const std::vector<PageText>& texts) {
    std::vector<std::u16string> out;
    for (const PageText& text : texts) out.push_back(text.text);
    return out;
}

TEST(PageText, EveryKindOfTextRecordInRecordOrderWithItsIndex) {
    const std::vector<uint8_t> page = pageBytes({
        fontOf("Arial", 10),                      // 0
        textAt(1, 1, "plain"),                    // 1
        pageNumberAt(2, 1),                       // 2
        turnedTextAt(1, 2, "turned", 90),         // 3
        {REC_WORD, WordRecord{3, "interface"}},   // 4
        wideTextAt(1, 3, u"\u041C\u0438\u0440"),  // 5
        pageCountAt(3, 1),                        // 6
        lineOf(0, 0, 1, 1),                       // 7
        turnedWideTextAt(1, 4, u"\u03A9", 45),    // 8
        clipTextAt(1, 5, 0.5f, "clipped"),        // 9
    });
    const std::vector<PageText> texts = pageTexts(page, latin1ToUtf8);
    // Every record after the page's opening one is counted, with or without text, so 0, 2, 4, 6
    // and 7 show up as gaps.
    EXPECT_EQ(recordsOf(texts), (std::vector<int32_t>{1, 3, 5, 8, 9}));
    EXPECT_EQ(textsOf(texts),
              (std::vector<std::u16string>{u"plain", u"turned", u"\u041C\u0438\u0440", u"\u03A9",
                                           u"clipped"}));
    EXPECT_EQ(texts[0].x, 1);
    EXPECT_EQ(texts[4].y, 5);
}

TEST(PageText, TextsAreCutAndLeftOutAsTheRendererDrawsThem) {
    const float inf = std::numeric_limits<float>::infinity();
    // The explicit length 12 keeps the embedded zero byte in the string; built from the literal
    // alone it would stop at "before" and there would be nothing to cut.
    const std::vector<uint8_t> page = pageBytes({
        textAt(1, 1, std::string("before\0after", 12)),  // 0: cut at the zero byte
        textAt(1, 2, ""),                                // 1: empty
        textAt(inf, 3, "nowhere"),                       // 2: drawn nowhere
        wideTextAt(1, 4, u"wide\0rest"),                 // 3
        clipTextAt(1, 5, inf, "no width"),               // 4
        textAt(1, 6, std::string(5000, 'x')),            // 5: cut to the drawn length
    });
    const std::vector<PageText> texts = pageTexts(page, latin1ToUtf8);
    EXPECT_EQ(recordsOf(texts), (std::vector<int32_t>{0, 3, 5}));
    EXPECT_EQ(texts[0].text, u"before");
    EXPECT_EQ(texts[1].text, u"wide");
    // texts[2] is record 5, because the three skipped records leave no empty entries behind; 3999
    // of its 5000 characters are kept.
    EXPECT_EQ(texts[2].text.size(), 3999u);
}

TEST(PageText, ADamagedPageGivesTheTextsBeforeTheDamage) {
    const std::vector<uint8_t> whole = pageBytes({textAt(1, 1, "first"), textAt(1, 2, "second")});
    // Cut inside the second record's fixed part.
    const std::vector<uint8_t> cut(whole.begin(), whole.end() - 12);
    EXPECT_EQ(textsOf(pageTexts(cut, latin1ToUtf8)), std::vector<std::u16string>{u"first"});

    // Reading stops for good at a code it does not know, so the intact record behind it is lost as
    // well.
    RecordBuilder unknown;
    unknown.i16(99);
    unknown.zeros(20);
    const std::vector<uint8_t> stopped = pageOf(
        {encodeRecord(textAt(1, 1, "kept")), unknown.take(), encodeRecord(textAt(1, 2, "x"))});
    EXPECT_EQ(textsOf(pageTexts(stopped, latin1ToUtf8)), std::vector<std::u16string>{u"kept"});

    EXPECT_TRUE(pageTexts({}, latin1ToUtf8).empty());
    EXPECT_TRUE(pageTexts({1, 0, 1}, latin1ToUtf8).empty());
}

TEST(PageText, AnsiTextGoesThroughTheConverter) {
    int calls = 0;
    // The counter also shows that a mixed text is converted whole, in one call, and not byte by
    // byte.
    AnsiToUtf8 counted = [&](const std::string& bytes) {
        ++calls;
        return doubleByteToUtf8(bytes);
    };
    const std::vector<uint8_t> page =
        pageBytes({textAt(1, 1, "ascii only"), textAt(1, 2, "M\xFCller \x81\x42!")});
    const std::vector<PageText> texts = pageTexts(page, counted);
    EXPECT_EQ(texts[0].text, u"ascii only");
    // The single byte FC becomes one character and the pair 81 42 becomes one character too, so
    // both widths are covered by one string.
    EXPECT_EQ(texts[1].text, u"M\u00FCller \u3042!");
    EXPECT_EQ(calls, 1);  // ASCII is the same in every code page
}

TEST(PageText, ConverterOutputThatIsNotUtf8IsReadAsLatin1) {
    // C3 opens a two-byte UTF-8 sequence that never ends. The converter's answer is dropped and
    // the original bytes are mapped one to one: E9 74 E9 gives U+00E9, t, U+00E9.
    AnsiToUtf8 broken = [](const std::string&) { return std::string("\xC3"); };
    EXPECT_EQ(textFromAnsi("\xE9t\xE9", broken), u"\u00E9t\u00E9");
}

TEST(PageText, AnsiByteOffsetOfUtf16Offsets) {
    // In a 81 42 z the characters start at bytes 0, 1 and 3, so UTF-16 offset 2 gives byte 3.
    // Offsets past the end stop at the byte length, 4 for that string.
    struct Case {
        const char* name;
        std::string bytes;
        size_t utf16Offset;
        size_t bytesExpected;
    } cases[] = {
        {"ascii", "hello", 3, 3},
        {"ascii, past the end", "hello", 9, 5},
        {"single-byte characters", "\xE4\xF6\xFC", 2, 2},
        {"before a double-byte character", "a\x81\x42z", 1, 1},
        {"after a double-byte character", "a\x81\x42z", 2, 3},
        {"end of text", "a\x81\x42z", 3, 4},
        {"past the end of a mixed text", "a\x81\x42z", 7, 4},
        {"two double-byte characters", "\x81\x41\x81\x42", 1, 2},
        {"zero", "\x81\x41", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ansiByteOffset(c.bytes, c.utf16Offset, doubleByteToUtf8), c.bytesExpected)
            << c.name;
    }
}

TEST(PageText, DocumentPagesAreReadWithoutChangingTheLoadedPage) {
    DocumentWriter writer;
    writer.newPage();
    writer.text(1, 1, "page one");
    writer.newPage();
    writer.text(1, 1, "page two");
    MemorySource file(writer.finish());
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    reader.fetchPageTable();
    // Page 1 is loaded first so that a side effect of reading page 2 as text would be visible
    // afterwards.
    reader.fetchPage(1);

    PageTextSource texts = documentPageTexts(reader, latin1ToUtf8);
    EXPECT_EQ(textsOf(texts(2)), std::vector<std::u16string>{u"page two"});
    EXPECT_TRUE(texts(3).empty());
    EXPECT_EQ(reader.loadedPage(), 1);
    // The page number alone would not reveal page 2's bytes left in the reader, so the loaded
    // bytes are read again too.
    EXPECT_EQ(textsOf(pageTexts(reader.loadedPageBytes(), latin1ToUtf8)),
              std::vector<std::u16string>{u"page one"});
}

PageText at(float x, float y, std::u16string text) {
    return PageText{0, x, y, std::move(text)};
}

TEST(PageTextLines, TopToBottomThenLeftToRightJoinedByTabs) {
    // The heights 1.99, 2.0 and 2.02 count as one line, which is then ordered by x: 0.8, 1.6, 5.3,
    // 6.0. Ordering by y alone would put Price ahead of Item.
    const std::vector<PageText> texts = {
        at(5.3f, 2.0f, u"Qty"),   at(0.8f, 2.0f, u"Item"),   at(0.8f, 1.0f, u"Title"),
        at(1.6f, 2.02f, u"Desc"), at(0.8f, 3.0f, u"Footer"), at(6.0f, 1.99f, u"Price"),
    };
    EXPECT_EQ(readingOrderLines(texts),
              (std::vector<std::u16string>{u"Title", u"Item\tDesc\tQty\tPrice", u"Footer"}));
}

TEST(PageTextLines, TextsFartherApartThanALineStartANewLine) {
    // b lies further left but two tolerances lower, so its height decides and it comes second.
    const std::vector<PageText> texts = {at(1, 1.0f, u"a"),
                                         at(0.5f, 1.0f + 2 * kSameLineInches, u"b")};
    EXPECT_EQ(readingOrderLines(texts), (std::vector<std::u16string>{u"a", u"b"}));
    EXPECT_TRUE(readingOrderLines({}).empty());
}

}  // namespace
}  // namespace zuvo
