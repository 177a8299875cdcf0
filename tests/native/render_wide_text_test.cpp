// Unicode text records (codes 17 and 18) on the recording device.
#include <gtest/gtest.h>

#include "format/unicode_text.h"
#include "tests/native/render_fixture.h"

namespace zuvo {
namespace {

PageRecord wideAt(float x, float y, const std::u16string& text, int16_t alignment = 0) {
    return {REC_TEXTW, WideTextRecord{x, y, alignment, text}};
}

// A UTF-16 text aligns exactly as the same text in ANSI does: the shift
// counts characters (a surrogate pair is one) in the same way.
TEST(RenderWideText, AlignsLikeTheAnsiRecord) {
    struct Case {
        const char* name;
        std::u16string wide;
        std::string sameWidthAnsi;  // as many characters and spaces
        int16_t alignment;
    } cases[] = {
        {"left", u"\u0416\u0436", "ab", ZUVO_LEFT},
        {"right ignores trailing spaces", u"\u05E9\u05DC  ", "ab  ", ZUVO_RIGHT},
        {"right with leading spaces", u"  \u4E2D", "  a", ZUVO_RIGHT},
        {"centre", u"\U0001F600\U0001F600x", "abc", ZUVO_CENTER},
        {"decimal, Arabic-Indic digits", u"\u0661\u0662.\u0665", "12.5", ZUVO_DECIMAL},
        {"decimal after an emoji", u"\U0001F600 1234.75", "x 1234.75", ZUVO_DECIMAL},
        {"decimal without separator", u"\u0661\u0662", "12", ZUVO_DECIMAL},
        {"decimal head loses trailing spaces", u" \u0661. \u0665", " 1. 5", ZUVO_DECIMAL},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.draw(pageBytes(
            {textAt(2, 1, c.sameWidthAnsi, c.alignment), wideAt(2, 2, c.wide, c.alignment)}));
        auto texts = run.texts();
        ASSERT_EQ(texts.size(), 2u) << c.name;
        EXPECT_FALSE(texts[0].wide) << c.name;
        EXPECT_TRUE(texts[1].wide) << c.name;
        EXPECT_EQ(texts[1].text, utf8FromUtf16(c.wide)) << c.name;
        EXPECT_EQ(texts[1].x, texts[0].x) << c.name;
        EXPECT_EQ(texts[1].y, 192) << c.name;
    }
}

// The current font, made once more with the default character set for the
// one record, then the record font is back.
TEST(RenderWideText, DrawnInTheCurrentFontWithTheDefaultCharacterSet) {
    RenderRun run;
    run.host.zoomValue = 0.75;
    run.draw(pageBytes({wideAt(0, 0, u"\u4E2D"), fontOf("Courier New", 10, ZUVO_FONTBOLD, 0xFF),
                        wideAt(1, 1, u"\u05E9"), textAt(2, 2, "plain")}));
    auto texts = run.texts();
    ASSERT_EQ(texts.size(), 3u);
    const LogicalFont& before = run.fontOfCall(texts[0]);
    EXPECT_EQ(before.faceName, "Arial");
    EXPECT_EQ(before.height, -11);  // the page's default font: 8 points for the screen
    EXPECT_EQ(before.charSet, kDefaultCharSet);

    const LogicalFont& wide = run.fontOfCall(texts[1]);
    EXPECT_EQ(wide.faceName, "Courier New");
    EXPECT_EQ(wide.height, -10);
    EXPECT_EQ(wide.weight, 700);
    EXPECT_EQ(wide.charSet, kDefaultCharSet);
    EXPECT_EQ(texts[1].textColour, 0xFFu);
    EXPECT_EQ(run.device.object(texts[1].font).deletions, 1);

    const LogicalFont& plain = run.fontOfCall(texts[2]);
    EXPECT_EQ(plain.faceName, "Courier New");
    EXPECT_EQ(plain.charSet, 0);
    EXPECT_TRUE(run.device.restored());
    EXPECT_TRUE(run.device.faults().empty());
}

TEST(RenderWideText, TurnedTextUsesTheDefaultCharacterSet) {
    RenderRun run;
    run.draw(pageBytes({fontOf("Arial", 12),
                        {REC_ANGLETEXTW, WideTextRecord{2, 1, 90, u"\u041E"}},
                        {REC_ANGLETEXT, TextRecord{2, 1, 90, "O"}}}));
    auto texts = run.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].wide);
    EXPECT_EQ(run.fontOfCall(texts[0]).escapement, 900);
    EXPECT_EQ(run.fontOfCall(texts[0]).charSet, kDefaultCharSet);
    EXPECT_EQ(run.fontOfCall(texts[1]).charSet, 0);
    EXPECT_EQ(texts[0].x, texts[1].x);
    EXPECT_EQ(texts[0].y, texts[1].y);
    EXPECT_TRUE(run.device.restored());
}

// The 3999-unit cut of the ANSI text, moved back where it would split a pair.
TEST(RenderWideText, CutAtNulAndBefore4000UnitsWithoutSplittingAPair) {
    std::u16string pairAcrossTheCut(3998, u'x');
    pairAcrossTheCut += u"\U0001F600tail";
    RenderRun run;
    run.draw(
        pageBytes({wideAt(0, 0, std::u16string(5000, u'\u0416')), wideAt(0, 1, pairAcrossTheCut),
                   wideAt(0, 2, std::u16string(u"ab\0cd", 5)), wideAt(0, 3, u"")}));
    auto texts = run.texts();
    ASSERT_EQ(texts.size(), 3u);  // the empty text draws nothing
    EXPECT_EQ(texts[0].text, utf8FromUtf16(std::u16string(3999, u'\u0416')));
    EXPECT_EQ(texts[1].text, std::string(3998, 'x'));
    EXPECT_EQ(texts[2].text, "ab");
}

}  // namespace
}  // namespace zuvo
