/*
 * Pins down the conversions between UTF-8, Latin-1, UTF-16 and UTF-16 stored as bytes. Malformed
 * UTF-8 is refused as a whole, whereas unpaired halves in UTF-16 are replaced and the rest is
 * kept. Valid UTF-8 is also converted back and must give the same bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/unicode_text.h"

namespace zuvo {
namespace {

TEST(UnicodeText, Utf8IsCheckedStrictly) {
    // The literal "\xC5" "A" is split because a hex escape takes in the hex digits that follow it,
    // and 'A' is one.
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
        std::u16string text;
    } cases[] = {
        {"empty", "", true, u""},
        {"ASCII", "Total 12", true, u"Total 12"},
        {"Polish", "\xC5\x81ukasz", true, u"\u0141ukasz"},
        {"Chinese", "\xE4\xB8\xAD\xE6\x96\x87", true, u"\u4E2D\u6587"},
        {"emoji as a pair", "\xF0\x9F\x98\x80", true, u"\U0001F600"},
        {"last code point", "\xF4\x8F\xBF\xBF", true, u"\U0010FFFF"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, u""},
        {"overlong slash", "\xC0\xAF", false, u""},
        {"overlong three bytes", "\xE0\x80\xAF", false, u""},
        {"encoded surrogate", "\xED\xA0\x80", false, u""},
        {"stray continuation byte", "a\x80", false, u""},
        {"cut-off sequence", "\xE4\xB8", false, u""},
        {"lead byte then ASCII",
         "\xC5"
         "A",
         false, u""},
        {"0xFF", "\xFF", false, u""},
        {"Latin-1 byte as in ANSI text",
         "M\xFC"
         "nchen",
         false, u""},
    };
    for (const Case& c : cases) {
        std::optional<std::u16string> text = utf16FromUtf8(c.bytes);
        // Stops the test here on a mismatch, so that an empty optional is not read below.
        ASSERT_EQ(text.has_value(), c.valid) << c.name;
        if (c.valid) {
            EXPECT_EQ(*text, c.text) << c.name;
            EXPECT_EQ(utf8FromUtf16(*text), c.bytes) << c.name;
        }
    }
}

TEST(UnicodeText, Latin1BytesAreTheCharactersOfTheirValues) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    const std::u16string text = utf16FromLatin1(bytes);
    ASSERT_EQ(text.size(), 256u);
    // Bytes from 128 up may be negative as char. Widened with their sign, 0x80 would become
    // 0xFF80.
    for (int value = 0; value < 256; ++value) EXPECT_EQ(text[value], value) << value;
    EXPECT_EQ(utf16FromLatin1(""), u"");
}

TEST(UnicodeText, UnpairedSurrogatesBecomeTheReplacementCharacter) {
    EXPECT_EQ(repairedUtf16(u"a\xD83D"
                            u"b"),
              u"a\uFFFDb");
    // A low half followed by a high half is no pair, so each is replaced separately.
    EXPECT_EQ(repairedUtf16(u"\xDE00\xD83D"), u"\uFFFD\uFFFD");
    EXPECT_EQ(repairedUtf16(u"\U0001F600"), u"\U0001F600");
    EXPECT_EQ(utf8FromUtf16(u"x\xD800"), "x\xEF\xBF\xBD");

    // The low byte comes first: 3D D8 is 0xD83D and 00 DE is 0xDE00, together U+1F600. The seventh
    // byte has no partner and is dropped, so one byte fewer is written back.
    const std::vector<uint8_t> bytes = {'h', 0, 0x3D, 0xD8, 0x00, 0xDE, 'i'};
    EXPECT_EQ(utf16FromBytes(bytes.data(), bytes.size()), u"h\U0001F600");
    std::vector<uint8_t> written;
    appendUtf16Bytes(written, u"h\U0001F600");
    EXPECT_EQ(written, std::vector<uint8_t>(bytes.begin(), bytes.end() - 1));
}

TEST(UnicodeText, CodePointStartNeverPointsInsideAPair) {
    // Units: 'a' at 0, the pair at 1 and 2, 'b' at 3, a lone low half at 4. Index 5, the end of
    // the text, is accepted too.
    const std::u16string text = u"a\U0001F600b\xDE00";
    EXPECT_EQ(codePointStart(text, 0), 0u);
    EXPECT_EQ(codePointStart(text, 1), 1u);
    EXPECT_EQ(codePointStart(text, 2), 1u);  // the low half belongs to the pair at 1
    EXPECT_EQ(codePointStart(text, 3), 3u);
    EXPECT_EQ(codePointStart(text, 4), 4u);  // a lone low half stands alone
    EXPECT_EQ(codePointStart(text, 5), 5u);
}

}  // namespace
}  // namespace zuvo
