#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "demo/core/wrap_demo.h"

namespace zuvo::demo {
namespace {

// Answers zvWrapText from a script and keeps what the sample asked for.
class ScriptedWrapCalls : public WrapDemoCalls {
  public:
    // Takes one result for each expected wrap call, in call order, and a single line count that is
    // returned whenever it is asked for.
    ScriptedWrapCalls(std::vector<int32_t> wrapResults, int32_t lines)
        : wrapResults_(std::move(wrapResults)), lines_(lines) {}

    // Joins the arguments into one string to compare. std::to_string writes a float with six
    // decimals, so size 9 appears as "9.000000".
    void font(int32_t style, float size, uint32_t colour, const std::string& name) override {
        lastFont = std::to_string(style) + "/" + std::to_string(size) + "/" +
                   std::to_string(colour) + "/" + name;
    }
    void text(float, float y, int32_t, const std::string& text) override {
        texts.push_back(text);
        lastTextY = y;
        // Matches only the first line of the three-line caption, so a block adds one to the count.
        if (text == "The text above is wrapped in a rectangle") ++captions;
    }
    // Checks the rectangle from 1 to 3 inches and the leading on every call, records the text,
    // then answers from the script.
    int32_t wrapText(float x, float y, float x2, float y2, float leading,
                     const std::string& text) override {
        EXPECT_EQ(x, 1);
        EXPECT_EQ(y, 1);
        EXPECT_EQ(x2, 3);
        EXPECT_EQ(y2, 3);
        EXPECT_EQ(leading, 0.17f);
        wrapped.push_back(text);
        // A script that ran out would loop for ever: fail and stop the loop.
        if (wrapped.size() > wrapResults_.size()) {
            ADD_FAILURE() << "more zvWrapText calls than scripted";
            return 0;
        }
        // The text was recorded above, so the size is already 1 on the first call and the index is
        // 0.
        return wrapResults_[wrapped.size() - 1];
    }
    int32_t wrapCount() override { return lines_; }
    void newPage(int32_t paper, int32_t orient, int32_t bin) override {
        EXPECT_EQ(paper, 0);
        EXPECT_EQ(orient, 0);
        EXPECT_EQ(bin, 0);
        ++pages;
    }

    std::vector<std::string> wrapped;
    std::vector<std::string> texts;
    std::string lastFont;
    float lastTextY = 0;
    int pages = 0;
    int captions = 0;

  private:
    std::vector<int32_t> wrapResults_;
    int32_t lines_;
};

TEST(WrapDemo, NewPageOnlyWhileTextRemainsAndClosingLineBelowTheLastWrap) {
    const std::string text = kWrapDemoText;
    // The scripted results rest on this length: 100 and 76 use up the text exactly. If the text
    // changes, the rows must change with it.
    ASSERT_EQ(text.size(), 176u);
    struct Case {
        const char* name;
        std::vector<int32_t> wrapResults;
        int32_t lines;
        std::vector<std::string> expectedWrapped;
        int newPages;
        int closingLines;  // the closing line stands this many leadings below y 1
    };
    // Only the low 16 bits of a wrap result count, and zero there ends the loop. A negative result
    // removes nothing but still turns the page: after -1 the second call gets the full text again,
    // and its 0 ends the run with one new page. A result larger than the rest, such as 200 with 76
    // left, ends it without another page.
    const Case cases[] = {
        {"all at once", {176}, 9, {text}, 0, 9},
        {"nothing fits", {0}, 0, {text}, 0, 0},
        {"two pages", {100, 76}, 5, {text, text.substr(100)}, 1, 5},
        {"three pages", {60, 60, 56}, 4, {text, text.substr(60), text.substr(120)}, 2, 4},
        {"more than left ends it", {100, 200}, 7, {text, text.substr(100)}, 1, 7},
        {"second wrap gives nothing", {50, 0}, 0, {text, text.substr(50)}, 1, 0},
        {"high half ignored", {0x10000 + 176}, 0x10000 + 3, {text}, 0, 3},
        {"zero in the low half ends it", {0x10000}, 2, {text}, 0, 2},
        {"negative count keeps the text", {-1, 0}, 1, {text, text}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedWrapCalls calls(c.wrapResults, c.lines);
        writeWrapDemo(calls);
        EXPECT_EQ(calls.wrapped, c.expectedWrapped);
        EXPECT_EQ(calls.pages, c.newPages);
        EXPECT_EQ(calls.captions, c.newPages + 1);  // the caption block on every page
        ASSERT_FALSE(calls.texts.empty());
        EXPECT_EQ(calls.texts.back(),
                  "This line follows the wrapped text and shows how to use zvWrapCount");
        // For a count of 0x10000 + 3 the row expects 3 lines, which puts the closing line at 1 + 3
        // * 0.17 = 1.51.
        const float below = static_cast<float>(c.closingLines) * 0.17f;
        EXPECT_FLOAT_EQ(calls.lastTextY, 1.0f + below);
        EXPECT_EQ(calls.lastFont, "0/9.000000/255/Arial");
    }
}

// Two results of 88 use up the 176 characters on two pages. That makes seven texts: three caption
// lines for each page and the closing line.
TEST(WrapDemo, CaptionBlockThenBodyFontOnEveryPage) {
    ScriptedWrapCalls calls({88, 88}, 1);
    writeWrapDemo(calls);
    const std::vector<std::string> caption = {"The text above is wrapped in a rectangle",
                                              "1 inch over and 1 inch down to 3 inches",
                                              "over and 3 inches down."};
    ASSERT_EQ(calls.texts.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(calls.texts.begin(), calls.texts.begin() + 3), caption);
    EXPECT_EQ(std::vector<std::string>(calls.texts.begin() + 3, calls.texts.begin() + 6), caption);
}

}  // namespace
}  // namespace zuvo::demo
