/*
 * Checks the rectangle that marks a search match on the drawn page. A MatchBoxObserver is hung on
 * the render target, the page is drawn on a recording device, and the observer works out the box
 * when the renderer reports the text of the match's record. The expected numbers follow from the
 * device's fixed character widths, and several tests also compare them with the calls the device
 * recorded. The last test turns to the reporting itself: which texts are heard, and that listening
 * changes nothing in the drawing.
 */
#include <gtest/gtest.h>

#include "tests/native/search_fixture.h"
#include "viewer/core/match_box.h"

namespace zuvo {

// This and PrintTo() stand outside the unnamed namespace so that gtest's templates find them by
// argument-dependent lookup; inside it, EXPECT_EQ on two rectangles would not compile.
bool operator==(const DeviceRect& a, const DeviceRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Without this gtest would show a failed rectangle as raw bytes.
void PrintTo(const DeviceRect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

// The recording device measures 7 units a character and 3 a space, and its
// font is 12 units high; at 96 dots per inch x = 2 inches is column 192.
constexpr int32_t kColumn = 192;
constexpr int32_t kRow = 96;
constexpr int32_t kHeight = 12;

// Draws the page with a MatchBoxObserver for the match and gives its box.
std::optional<DeviceRect> matchBox(RenderRun& run, const std::vector<PageRecord>& records,
                                   const TextMatch& match,
                                   const AnsiToUtf8& fromAnsi = latin1ToUtf8) {
    MatchBoxObserver observer(match, fromAnsi);
    run.target.textObserver = &observer;
    run.draw(pageBytes(records));
    // The observer lives only in this function, so the target must let go of it before returning;
    // a run may be drawn again afterwards, as the test without a box does.
    run.target.textObserver = nullptr;
    return observer.box();
}

TEST(MatchBox, LiesOverTheMatchedCharactersWhereverTheAlignmentPutTheText) {
    struct Case {
        const char* name;
        PageRecord record;
        size_t start, length;
        int32_t left, right;  // expected, device units
    } cases[] = {
        {"left, inside", textAt(2, 1, "find me here"), 5, 2, kColumn + 31, kColumn + 45},
        {"left, whole text", textAt(2, 1, "abc"), 0, 3, kColumn, kColumn + 21},
        {"right, whole text ends at x", textAt(2, 1, "abc", ZUVO_RIGHT), 0, 3, kColumn - 21,
         kColumn},
        {"right, last word", textAt(2, 1, "ab cd", ZUVO_RIGHT), 3, 2, kColumn - 14, kColumn},
        {"centre, whole text", textAt(2, 1, "abc", ZUVO_CENTER), 0, 3, kColumn - 10, kColumn + 11},
        {"centre, first character", textAt(2, 1, "abc", ZUVO_CENTER), 0, 1, kColumn - 10,
         kColumn - 3},
        {"decimal, the decimals", textAt(2, 1, "12.50", ZUVO_DECIMAL), 3, 2, kColumn, kColumn + 14},
        {"wide, left", wideTextAt(2, 1, u"\u00FCber alles"), 5, 5, kColumn + 31, kColumn + 66},
        {"wide, right", wideTextAt(2, 1, u"\u0414\u0430 \u041D\u0435\u0442", ZUVO_RIGHT), 3, 3,
         kColumn - 21, kColumn},
        {"turned by no angle", turnedTextAt(2, 1, "abc", 0), 1, 1, kColumn + 7, kColumn + 14},
    };
    for (const Case& c : cases) {
        RenderRun run;
        std::optional<DeviceRect> box =
            matchBox(run, {c.record}, TextMatch{1, 0, c.start, c.length});
        ASSERT_TRUE(box) << c.name;
        EXPECT_EQ(*box, (DeviceRect{c.left, kRow, c.right, kRow + kHeight})) << c.name;
        // Where the device drew the text: the box starts its prefix's width on.
        const DeviceCall drawn = run.texts().at(0);
        EXPECT_EQ(box->top, drawn.y) << c.name;
        const int32_t prefixWidth =
            drawn.wide ? run.device.textWidth(utf16FromUtf8(drawn.text)->substr(0, c.start))
                       : run.device.textWidth(drawn.text.substr(0, c.start));
        EXPECT_EQ(box->left - drawn.x, prefixWidth) << c.name;
    }
}

TEST(MatchBox, FollowsTheZoomAndTheRecordAmongOthers) {
    RenderRun run;
    run.host.zoomValue = 2.0;
    const std::vector<PageRecord> records = {textAt(1, 1, "other"), pageNumberAt(2, 1),
                                             lineOf(0, 0, 1, 1), textAt(2, 3, "xx match")};
    // The match names record 3, counted from 0 with the font-less records before it included: the
    // page number and the line take places too.
    std::optional<DeviceRect> box = matchBox(run, records, TextMatch{1, 3, 3, 5});
    ASSERT_TRUE(box);
    // Zoom doubles the position, 2 inches to 384 and 3 inches to 576, but the recording device's
    // characters keep their size: the prefix "xx " is still 17 wide, "match" 35 and the height 12.
    EXPECT_EQ(*box, (DeviceRect{2 * kColumn + 17, 6 * kRow, 2 * kColumn + 52, 6 * kRow + kHeight}));
}

TEST(MatchBox, MeasuresAnsiTextInTheBytesTheDeviceDrew) {
    RenderRun run;
    // "\x81\x42" is one character: the match "ab" starts at unit 2 but byte 3.
    std::optional<DeviceRect> box =
        matchBox(run, {textAt(2, 1, "\x81\x42 ab")}, TextMatch{1, 0, 2, 2}, doubleByteToUtf8);
    ASSERT_TRUE(box);
    // The three bytes before the match measure 7 + 7 + 3 = 17. Taking the start 2 as a byte count
    // would measure only the first two and give 14.
    EXPECT_EQ(box->left, kColumn + 17);
    EXPECT_EQ(box->right, kColumn + 31);
}

TEST(MatchBox, ClipTextIsMarkedOnlyInsideItsBox) {
    struct Case {
        const char* name;
        int16_t alignment;
        size_t start, length;
        std::optional<DeviceRect> box;
    } cases[] = {
        // Right: the box is 144..192, the text drawn from 122 to 192.
        {"right, inside", ZUVO_RIGHT, 5, 3, DeviceRect{157, kRow, 178, kRow + kHeight}},
        {"right, cut at the box's left", ZUVO_RIGHT, 2, 4,
         DeviceRect{144, kRow, 164, kRow + kHeight}},
        {"right, hidden", ZUVO_RIGHT, 0, 2, std::nullopt},
        // Left: the box is 192..240, the text drawn from 192 to 262.
        {"left, inside", ZUVO_LEFT, 0, 2, DeviceRect{192, kRow, 206, kRow + kHeight}},
        {"left, cut at the box's right", ZUVO_LEFT, 6, 3,
         DeviceRect{234, kRow, 240, kRow + kHeight}},
        {"left, hidden", ZUVO_LEFT, 7, 3, std::nullopt},
        // Centre: the box is 168..216, the text drawn from 157 to 227.
        {"centre, inside", ZUVO_CENTER, 3, 4, DeviceRect{178, kRow, 206, kRow + kHeight}},
        {"centre, cut on both sides", ZUVO_CENTER, 0, 10,
         DeviceRect{168, kRow, 216, kRow + kHeight}},
    };
    for (const Case& c : cases) {
        RenderRun run;
        std::optional<DeviceRect> box =
            matchBox(run, {clipTextAt(2, 1, 0.5f, "abcdefghij", c.alignment)},
                     TextMatch{1, 0, c.start, c.length});
        ASSERT_EQ(box.has_value(), c.box.has_value()) << c.name;
        if (box) {
            EXPECT_EQ(*box, *c.box) << c.name;
        }
        const DeviceCall drawn = run.device.callsOf(DeviceOp::ClippedTextOut).at(0);
        // The device is given the anchor x for every alignment, not the text's left edge, so the
        // observer has to derive that edge from the alignment and the measured width.
        EXPECT_EQ(drawn.x, kColumn) << c.name;
    }
}

TEST(MatchBox, TurnedTextGetsTheUprightBoxAroundTheTurnedRun) {
    struct Case {
        const char* name;
        PageRecord record;
        size_t start, length;
        DeviceRect box;
    } cases[] = {
        // Drawn from (192, 96): a quarter turn runs up the page, the glyphs'
        // feet to the right.
        {"quarter turn", turnedTextAt(2, 1, "abc", 90), 0, 3, {192, 75, 204, 96}},
        {"quarter turn, last character", turnedTextAt(2, 1, "abc", 90), 2, 1, {192, 75, 204, 82}},
        {"half turn", turnedTextAt(2, 1, "abc", 180), 1, 2, {171, 84, 185, 96}},
        {"wide, three quarters",
         turnedWideTextAt(2, 1, u"\u03B1\u03B2", 270),
         1,
         1,
         {180, 103, 192, 110}},
        {"eighth turn", turnedTextAt(2, 1, "ab", 45), 0, 2, {192, 86, 211, 105}},
    };
    for (const Case& c : cases) {
        RenderRun run;
        std::optional<DeviceRect> box =
            matchBox(run, {c.record}, TextMatch{1, 0, c.start, c.length});
        ASSERT_TRUE(box) << c.name;
        EXPECT_EQ(*box, c.box) << c.name;
        const DeviceCall drawn = run.texts().at(0);
        EXPECT_EQ(drawn.x, kColumn) << c.name;
        EXPECT_EQ(drawn.y, kRow) << c.name;
    }
}

TEST(MatchBox, NoBoxWhenTheRecordIsNotDrawn) {
    RenderRun run;
    // Text 20 inches across is never drawn, so there is nothing to mark; in the second call "abc"
    // is drawn, but the match names a record 1 that the page doesn't have.
    EXPECT_FALSE(matchBox(run, {textAt(20, 1, "off the page")}, TextMatch{1, 0, 0, 3}));
    EXPECT_FALSE(matchBox(run, {textAt(2, 1, "abc")}, TextMatch{1, 1, 0, 3}));
}

// Notes every text the renderer reports.
struct ReportedTexts : TextObserver {
    std::vector<DrawnText> drawn;
    std::vector<std::string> texts;
    void textDrawn(DrawingDevice&, const DrawnText& where, const std::string& text) override {
        drawn.push_back(where);
        texts.push_back(text);
    }
    void textDrawn(DrawingDevice&, const DrawnText& where, const std::u16string& text) override {
        drawn.push_back(where);
        texts.push_back(utf8FromUtf16(text));
    }
};

TEST(TextObserver, HearsEveryDrawnTextWithItsRecordAndLeavesTheDrawingAsItWas) {
    const std::vector<uint8_t> page = pageBytes({
        fontOf("Arial", 10),                // 0
        textAt(1, 1, "left"),               // 1
        pageNumberAt(2, 1),                 // 2
        lineOf(0, 0, 1, 1),                 // 3
        wideTextAt(1, 2, u"\u00FCber", 2),  // 4
        turnedTextAt(1, 3, "up", 90),       // 5
        clipTextAt(2, 4, 1, "clip", 1),     // 6
        textAt(20, 1, "off the page"),      // 7
    });
    RenderRun plain;
    plain.draw(page);
    RenderRun observed;
    ReportedTexts reported;
    observed.target.textObserver = &reported;
    observed.draw(page);

    const std::vector<DeviceCall>& a = plain.device.calls();
    const std::vector<DeviceCall>& b = observed.device.calls();
    // The same page is drawn with and without an observer, and the two call lists must agree step
    // by step.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].op, b[i].op) << i;
        EXPECT_EQ(a[i].x, b[i].x) << i;
        EXPECT_EQ(a[i].y, b[i].y) << i;
        EXPECT_EQ(a[i].text, b[i].text) << i;
        EXPECT_EQ(a[i].font, b[i].font) << i;
    }

    std::vector<int32_t> records;
    for (const DrawnText& where : reported.drawn) records.push_back(where.record);
    EXPECT_EQ(records, (std::vector<int32_t>{1, 2, 4, 5, 6}));
    EXPECT_EQ(reported.texts, (std::vector<std::string>{"left", "1",
                                                        "\xC3\xBC"
                                                        "ber",
                                                        "up", "clip"}));
    // texts() leaves out the clipped calls, so they are appended here. That matches the reported
    // order only because the clipped text is the last one drawn on this page.
    std::vector<DeviceCall> drawn = observed.texts();
    const std::vector<DeviceCall> clipped = observed.device.callsOf(DeviceOp::ClippedTextOut);
    drawn.insert(drawn.end(), clipped.begin(), clipped.end());
    ASSERT_EQ(drawn.size(), reported.drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(reported.drawn[i].x, drawn[i].x) << i;
        EXPECT_EQ(reported.drawn[i].y, drawn[i].y) << i;
    }
    EXPECT_EQ(reported.drawn[3].angle, 90);
    EXPECT_TRUE(reported.drawn[4].clipped);
    EXPECT_EQ(reported.drawn[4].align, TextAlign::CentreTop);
    EXPECT_EQ(reported.drawn[4].clip.left, clipped.at(0).box.left);
}

}  // namespace
}  // namespace zuvo
