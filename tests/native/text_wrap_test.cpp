/*
 * Checks wrapText, which breaks a string into lines for a box and reports how many characters it
 * used up, so that a caller can carry on with the rest in another box. Text is measured through a
 * function passed in: one with equal characters, one with a wide 'W', one that counts what it is
 * given. A table of cases fixes the rules for spaces, line breaks and long words. The other tests
 * cover rounding of sizes, boxes without room, wrapping on from box to box, and the amount of
 * measuring.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/text_wrap.h"

namespace zuvo {
namespace {

using Lines = std::vector<std::string>;

constexpr double kCharWidth = 0.1;  // every character is a tenth of an inch
constexpr double kLeading = 0.25;
// At kLeading this height holds 100 / 0.25 = 400 lines, more than the texts here need, except for
// the long word in the measuring test, which scales it up.
constexpr double kTallBox = 100;

double fixedWidth(std::string_view text) {
    return kCharWidth * static_cast<double>(text.size());
}

// Room for `characters` characters of the fixed-width font.
double widthFor(int characters) {
    return kCharWidth * characters;
}

// Room for `lines` lines of kLeading.
double heightFor(int lines) {
    return kLeading * lines;
}

const char* const kSentence =
    "This is a test of a long string of text wrapped into a rectangle. It will wrap text in the "
    "rectangle until there is no more text to wrap or until the rectangle has been filled.";

// The count of consumed characters includes the spaces dropped at a wrap, even when the box is
// full. With "aaa    bbb" in a one-line box 5 characters wide, it is 3 letters plus 4 spaces, 7,
// so the next box starts at "bbb".
TEST(TextWrap, PlacesWholeWordsAndConsumesUpToTheNextLine) {
    struct Case {
        const char* name;
        std::string text;
        int widthChars;
        int boxLines;
        Lines lines;
        int consumed;
    };
    // A break ends a line rather than starting one: "ab\r" gives one line, and "ab\r\r" adds a
    // blank one. In "ab \r\r cd" with room for one line, the count stops at 4, after the first CR,
    // so that the second still yields its blank line in the next box.
    const Case cases[] = {
        {"words fill lines", "aaa bbb ccc", 7, 5, {"aaa bbb", "ccc"}, 11},
        {"a word just fitting", "aaa bbbb ccc", 8, 5, {"aaa bbbb", "ccc"}, 12},
        {"box full", "aaa bbb ccc", 7, 1, {"aaa bbb"}, 8},
        {"own spaces kept inside a line", "aa  bb cc", 6, 5, {"aa  bb", "cc"}, 9},
        {"spaces at a wrap dropped", "aaa    bbb", 5, 5, {"aaa", "bbb"}, 10},
        {"spaces at a wrap consumed", "aaa    bbb", 5, 1, {"aaa"}, 7},
        {"leading spaces dropped", "   aaa", 5, 5, {"aaa"}, 6},
        {"trailing spaces consumed", "aaa   ", 5, 5, {"aaa"}, 6},
        {"only spaces", "    ", 5, 5, {}, 4},
        {"empty text", "", 5, 5, {}, 0},
        {"CR", "ab\rcd", 10, 5, {"ab", "cd"}, 5},
        {"CR LF", "ab\r\ncd", 10, 5, {"ab", "cd"}, 6},
        {"LF", "ab\ncd", 10, 5, {"ab", "cd"}, 5},
        {"LF CR is two", "ab\n\rcd", 10, 5, {"ab", "", "cd"}, 6},
        {"blank line", "ab\r\rcd", 10, 5, {"ab", "", "cd"}, 6},
        {"blank CR LF line", "ab\r\n\r\ncd", 10, 5, {"ab", "", "cd"}, 8},
        {"leading break", "\rab", 10, 5, {"", "ab"}, 3},
        {"spaces around a break", "ab  \r  cd", 10, 5, {"ab", "cd"}, 9},
        {"spaces-only line is blank", "ab\r   \rcd", 10, 5, {"ab", "", "cd"}, 9},
        {"break at the end", "ab\r", 10, 5, {"ab"}, 3},
        {"blank line at the end", "ab\r\r", 10, 5, {"ab", ""}, 4},
        {"one break consumed, not the blank line", "ab \r\r cd", 10, 1, {"ab"}, 4},
        {"CR LF consumed whole", "ab\r\ncd", 10, 1, {"ab"}, 4},
        {"break ends a full line", "abcde\rf", 5, 5, {"abcde", "f"}, 7},
        {"long word broken", "abcdefghijkl", 5, 5, {"abcde", "fghij", "kl"}, 12},
        {"long word on a new line",
         "xy abcdefghijkl z",
         5,
         5,
         {"xy", "abcde", "fghij", "kl z"},
         17},
        {"broken word consumed in part", "abcdefghijkl", 5, 1, {"abcde"}, 5},
        {"nothing fits the width", "abc", 0, 5, {}, 0},
        {"nothing fits after spaces", "  abc", 0, 5, {}, 0},
    };
    for (const Case& c : cases) {
        // A width of 0 characters becomes 0.05, which is positive but narrower than one character.
        // This tests a character that does not fit; boxes of zero width are covered by
        // BoxWithoutRoomPlacesNothing.
        double width = c.widthChars > 0 ? widthFor(c.widthChars) : kCharWidth / 2;
        WrappedText wrapped = wrapText(c.text, width, heightFor(c.boxLines), kLeading, fixedWidth);
        EXPECT_EQ(wrapped.lines, c.lines) << c.name;
        EXPECT_EQ(wrapped.consumed, c.consumed) << c.name;
    }
}

TEST(TextWrap, WidthGivenAsAFloatHoldsTheLineItMeasures) {
    // The engine gets x and x2 as floats: 0.7f is a hair under 0.7.
    for (int characters = 1; characters <= 40; ++characters) {
        const std::string line(static_cast<size_t>(characters), 'x');
        // The float may round to less than the double that fixedWidth returns for the same line,
        // and a strict comparison would then break the line. With 7 characters the line measures
        // 0.7, while the box is about 0.69999999 wide.
        const float width = static_cast<float>(widthFor(characters));
        WrappedText wrapped = wrapText(line + " " + line, width, kTallBox, kLeading, fixedWidth);
        EXPECT_EQ(wrapped.lines, (Lines{line, line})) << characters;
    }
}

TEST(TextWrap, BoxOfExactlyNLeadingsHoldsNLines) {
    // Each CR ends a blank line, so the text offers 40 lines, twice what the largest box in the
    // loop holds, and the height alone decides the count.
    const std::string manyLines(40, '\r');
    for (float leading : {0.17f, 0.25f, 0.1f}) {
        for (int n = 1; n <= 20; ++n) {
            // The engine gets its sizes as floats.
            const float exact = static_cast<float>(n * static_cast<double>(leading));
            // A thousandth of an inch too little must cost a line, which limits how much rounding
            // slack wrapText may allow. With 4 lines of 0.25, a height of 1.0 gives 4 lines and
            // 0.999 gives 3.
            const float short_ = exact - 0.001f;
            EXPECT_EQ(wrapText(manyLines, 1, exact, leading, fixedWidth).lines.size(),
                      static_cast<size_t>(n))
                << leading << " x " << n;
            EXPECT_EQ(wrapText(manyLines, 1, short_, leading, fixedWidth).lines.size(),
                      static_cast<size_t>(n - 1))
                << leading << " x " << n;
        }
    }
    // The rectangle of the wrapping sample: 2 in high at 0.17 in.
    EXPECT_EQ(wrapText(manyLines, 2, 2, 0.17, fixedWidth).lines.size(), 11u);
}

// The text of three spaces must report 0 as well, although a box with room consumes such text
// without placing a line. An unusable box thus leaves the whole text for later.
TEST(TextWrap, BoxWithoutRoomPlacesNothing) {
    struct Case {
        const char* name;
        double width;
        double height;
        double leading;
    };
    const Case cases[] = {
        {"zero leading", 1, 1, 0},
        {"negative leading", 1, 1, -0.2},
        {"zero height", 1, 0, 0.2},
        {"negative height", 1, -1, 0.2},
        {"zero width", 0, 1, 0.2},
        {"negative width", -1, 1, 0.2},
        {"leading over height", 1, 0.1, 0.2},
    };
    for (const Case& c : cases) {
        for (const std::string text : {"abc def", "   "}) {
            WrappedText wrapped = wrapText(text, c.width, c.height, c.leading, fixedWidth);
            EXPECT_TRUE(wrapped.lines.empty()) << c.name;
            EXPECT_EQ(wrapped.consumed, 0) << c.name;
        }
    }
}

// 'W' is three times as wide as any other character.
double wideW(std::string_view text) {
    double width = 0;
    for (char c : text) width += c == 'W' ? 0.3 : 0.1;
    return width;
}

// The box is 0.25 wide: "ab" and "cd" measure 0.2 each, 'W' alone 0.3. The first call uses up "ab
// cd ", 6 characters with the space before the word it cannot start, and the second call makes no
// progress at all.
TEST(TextWrap, StopsBeforeACharacterWiderThanTheBox) {
    const std::string text = "ab cd Wxy";
    WrappedText first = wrapText(text, 0.25, heightFor(5), kLeading, wideW);
    EXPECT_EQ(first.lines, (Lines{"ab", "cd"}));
    // Has to hold before the substr below, which throws when the position lies past the end of the
    // text.
    ASSERT_EQ(first.consumed, 6);
    WrappedText rest = wrapText(text.substr(first.consumed), 0.25, heightFor(5), kLeading, wideW);
    EXPECT_TRUE(rest.lines.empty());
    EXPECT_EQ(rest.consumed, 0);
    // Measured as a whole, not per character: "abW" is 0.5 wide.
    EXPECT_EQ(wrapText("abWcd", 0.45, heightFor(5), kLeading, wideW).lines,
              (Lines{"ab", "Wc", "d"}));
}

// Lets placed lines be compared with their source: wrapping may drop spaces and breaks, but has to
// keep the other characters, in order.
std::string withoutSpacesAndBreaks(const std::string& text) {
    std::string kept;
    for (char c : text) {
        if (c != ' ' && c != '\r' && c != '\n') kept += c;
    }
    return kept;
}

// Wrapping box after box, each continuing with what the last left, gives the
// lines of one tall box: nothing lost, nothing twice.
TEST(TextWrap, ContinuingWithTheRestReproducesTheWholeText) {
    const std::string texts[] = {
        kSentence,
        "Note:\rThis order comes with a 30 day, money-back guarantee.",
        "one\r\ntwo\n\nthree\r\r  four  five   \r\n six",
        "short a-very-long-word-that-will-not-fit-anywhere x  y   z",
        "   lead\r\r\r\rgaps   and trailing   ",
        "\r\nstarts with a break and ends with one\r",
    };
    for (const std::string& text : texts) {
        // At width 1 each letter gets a line of its own; at 200 nothing needs wrapping, as even
        // the longest of the texts is shorter than that.
        for (int widthChars : {1, 4, 9, 17, 40, 200}) {
            const double width = widthFor(widthChars);
            WrappedText whole = wrapText(text, width, kTallBox, kLeading, fixedWidth);
            ASSERT_EQ(whole.consumed, static_cast<int>(text.size())) << text;
            std::string placed;
            for (const std::string& line : whole.lines) {
                EXPECT_LE(line.size(), static_cast<size_t>(widthChars)) << line;
                if (!line.empty()) {
                    EXPECT_NE(line.front(), ' ') << line;
                    EXPECT_NE(line.back(), ' ') << line;
                }
                placed += line;
            }
            EXPECT_EQ(withoutSpacesAndBreaks(placed), withoutSpacesAndBreaks(text)) << text;

            for (int boxLines : {1, 2, 3, 7}) {
                Lines continued;
                std::string rest = text;
                int boxes = 0;
                while (!rest.empty()) {
                    WrappedText box =
                        wrapText(rest, width, heightFor(boxLines), kLeading, fixedWidth);
                    // A box that consumed nothing would leave the rest unchanged, and the loop
                    // would not end.
                    ASSERT_GT(box.consumed, 0) << text << " / " << rest;
                    ASSERT_LE(box.lines.size(), static_cast<size_t>(boxLines));
                    // Text may remain only when the box is full, so a box that stops early with
                    // lines to spare fails here.
                    if (box.consumed < static_cast<int>(rest.size())) {
                        EXPECT_EQ(box.lines.size(), static_cast<size_t>(boxLines)) << rest;
                    }
                    continued.insert(continued.end(), box.lines.begin(), box.lines.end());
                    rest = rest.substr(box.consumed);
                    ++boxes;
                }
                EXPECT_EQ(continued, whole.lines)
                    << text << " in " << widthChars << " x " << boxLines;
                // For example, 7 lines in boxes of 3 take at least 3 boxes, as 2 x 3 = 6 falls
                // short.
                EXPECT_GE(boxes * boxLines, static_cast<int>(whole.lines.size()));
            }
        }
    }
}

// Characters handed to the measure: a line is measured once per word added,
// and a word longer than the box only about a line's length per probe.
TEST(TextWrap, MeasuresAboutALinePerWordNotTheWholeText) {
    struct Case {
        const char* name;
        std::string text;
        int widthChars;
    };
    std::string paragraphs;
    for (int i = 0; i < 40; ++i) paragraphs += std::string(kSentence) + "\r\n";
    const Case cases[] = {
        {"paragraphs", paragraphs, 60},
        {"one long word", std::string(5000, 'x'), 10},
    };
    for (const Case& c : cases) {
        size_t measured = 0;
        MeasureText counting = [&measured](std::string_view text) {
            measured += text.size();
            return fixedWidth(text);
        };
        // The long word fills 5000 / 10 = 500 lines, more than the 400 that kTallBox holds, hence
        // the larger height. The text has to be consumed whole, or the count would stand for just
        // a part of it.
        WrappedText wrapped =
            wrapText(c.text, widthFor(c.widthChars), kTallBox * 1000, kLeading, counting);
        ASSERT_EQ(wrapped.consumed, static_cast<int>(c.text.size())) << c.name;
        // About 12 words a line in the paragraphs; 5 probes of at most 16 characters per line
        // of the long word. Re-measuring from the start of the text or word would be hundreds.
        EXPECT_LE(measured, 20 * c.text.size()) << c.name;
    }
}

}  // namespace
}  // namespace zuvo
