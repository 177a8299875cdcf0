/*
 * Draws text records and checks position, content, font and colour of what reaches the recording
 * device. Positions can be worked out by hand from the device's fixed character widths: inches
 * times resolution times zoom, plus the offset, less the shift for the alignment. Font records
 * change the state for the texts behind them, whereas turned text borrows a font for one record.
 * Clipped text takes another route, where the device aligns the text inside a box.
 */
#include <gtest/gtest.h>

#include "tests/native/render_fixture.h"

namespace zuvo {
namespace {

// The recording device measures 7 units a character and 3 a space; at 96
// dots per inch x = 2 inches is column 192.
constexpr int32_t kColumn = 192;

// Right alignment shifts by the visible width, 3 x 7 = 21 for "abc", and centring by half of it in
// whole units, 21 / 2 = 10. Decimal alignment shifts by the part up to and including the
// separator, so "12.5" moves by 21. If the separator is missing or comes first, the whole width
// counts: ".5" moves by 14.
TEST(RenderText, AlignmentShiftsTheTextLeftOfX) {
    struct Case {
        const char* name;
        std::string text;
        int16_t alignment;
        char separator;
        int32_t x;  // where the whole text is drawn
    } cases[] = {
        {"left", "abc", ZUVO_LEFT, '.', kColumn},
        {"unknown alignment is left", "abc", 7, '.', kColumn},
        {"negative alignment is left", "abc", -1, '.', kColumn},
        {"right", "abc", ZUVO_RIGHT, '.', kColumn - 21},
        {"right ignores trailing spaces", "word   ", ZUVO_RIGHT, '.', kColumn - 28},
        // The visible length counts from the stored text's start: "  ab" measures "  ".
        {"right with leading spaces", "  ab", ZUVO_RIGHT, '.', kColumn - 6},
        {"centre, odd width", "abc", ZUVO_CENTER, '.', kColumn - 10},
        {"centre, even width", "ab", ZUVO_CENTER, '.', kColumn - 7},
        {"centre ignores trailing spaces", "abc  ", ZUVO_CENTER, '.', kColumn - 10},
        {"decimal 12.5", "12.5", ZUVO_DECIMAL, '.', kColumn - 21},
        {"decimal 1234.75", "1234.75", ZUVO_DECIMAL, '.', kColumn - 35},
        {"decimal 0.5", "0.5", ZUVO_DECIMAL, '.', kColumn - 14},
        {"decimal without separator", "12", ZUVO_DECIMAL, '.', kColumn - 14},
        {"decimal with separator first", ".5", ZUVO_DECIMAL, '.', kColumn - 14},
        {"decimal comma", "3,25", ZUVO_DECIMAL, ',', kColumn - 14},
        {"full stop under a comma separator", "3.25", ZUVO_DECIMAL, ',', kColumn - 28},
        {"decimal head loses its trailing spaces", " 1. 5", ZUVO_DECIMAL, '.', kColumn - 14},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.settings.decimalSeparator = c.separator;
        run.draw(pageBytes({textAt(2, 1, c.text, c.alignment)}));
        auto texts = run.texts();
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_EQ(texts[0].x, c.x) << c.name;
        EXPECT_EQ(texts[0].y, 96) << c.name;
        EXPECT_EQ(texts[0].text, c.text) << c.name;  // drawn whole, spaces included
    }
}

// The shared column is the right edge of the separator. "12.5" starts at 171 and "1234.75" at 157,
// and adding the heads of 21 and 35 units leads to 192 both times.
TEST(RenderText, DecimalSeparatorsShareOneColumn) {
    RenderRun run;
    run.draw(pageBytes({textAt(2, 1, "12.5", ZUVO_DECIMAL), textAt(2, 2, "1234.75", ZUVO_DECIMAL),
                        textAt(2, 3, "0.5", ZUVO_DECIMAL)}));
    for (const DeviceCall& call : run.texts()) {
        // The added 1 takes the separator itself into the measured head.
        std::string head = call.text.substr(0, call.text.find('.') + 1);
        EXPECT_EQ(call.x + run.device.textWidth(head), kColumn) << call.text;
    }
}

TEST(RenderText, ShiftIsTakenBeforeRounding) {
    RenderRun run;
    // The value is 0.109375, which a float holds exactly, so after the shift exactly half a unit
    // is left. That half goes to 0; rounding it upwards would give 1.
    const float x = 10.5f / 96;                               // 10.5 device units
    run.draw(pageBytes({textAt(x, 0, "abc", ZUVO_CENTER)}));  // shift 10
    EXPECT_EQ(run.texts().at(0).x, 0);                        // round(0.5), not 10 - 10
}

TEST(RenderText, TextIsCutAtNulAndAfter3999Bytes) {
    RenderRun run;
    const std::string longText(5000, 'x');
    // The explicit length 5 is needed, as a string built from the literal alone would end at the
    // NUL. The third text shows that the reader moves on by the stored length and not by the
    // shorter part that was drawn.
    run.draw(pageBytes(
        {textAt(0, 0, longText), textAt(1, 1, std::string("ab\0cd", 5)), textAt(2, 2, "next")}));
    auto texts = run.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, std::string(3999, 'x'));
    EXPECT_EQ(texts[1].text, "ab");
    EXPECT_EQ(texts[2].text, "next");
    EXPECT_EQ(texts[2].x, 192);
}

// The empty record produces no call at all, rather than a call with empty text.
TEST(RenderText, EmptyTextDrawsNothingAndTheNextRecordFollows) {
    RenderRun run;
    run.draw(pageBytes({textAt(0, 0, ""), textAt(1, 1, "after")}));
    auto texts = run.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "after");
}

TEST(RenderText, FontRecordMakesTheCurrentFontAndColour) {
    RenderRun run;
    // A zoom other than 1 tells the two fonts apart: the record's 10 points shrink to 7.5, but the
    // default font keeps -11, where scaling would have given -8.
    run.host.zoomValue = 0.75;
    run.draw(pageBytes({textAt(0, 0, "before"), fontOf("  Courier New  ", 10, 15, 0x0000FF),
                        textAt(0, 0, "after")}));
    auto texts = run.texts();
    ASSERT_EQ(texts.size(), 2u);
    const LogicalFont& before = run.fontOfCall(texts[0]);
    EXPECT_EQ(before.faceName, "Arial");
    EXPECT_EQ(before.height, -11);  // 8 points for the screen, zoom not applied
    EXPECT_EQ(texts[0].textColour, 0u);

    // Style 15 switches on all four styles at once, and the spaces around the face name are gone.
    const LogicalFont& after = run.fontOfCall(texts[1]);
    EXPECT_EQ(after.faceName, "Courier New");
    EXPECT_EQ(after.height, -10);  // 7.5 points at 96 dots per inch
    EXPECT_EQ(after.weight, 700);
    EXPECT_TRUE(after.italic && after.underline && after.strikeOut);
    EXPECT_EQ(texts[1].textColour, 0x0000FFu);
    EXPECT_TRUE(run.device.restored());
    EXPECT_TRUE(run.device.faults().empty());
}

// At 600 dots per inch 10 points are 10 x 600 / 72 = 83.3 units, hence -83. The default font would
// be -67 if it followed the printer's resolution, but stays at its screen size.
TEST(RenderText, FontsAreMadeForTheDevicesResolution) {
    RenderRun run;
    run.target.printer = true;
    run.target.resolutionX = run.target.resolutionY = 600;
    run.draw(pageBytes({textAt(0, 0, "default"), fontOf("Arial", 10), textAt(0, 0, "ten")}));
    auto texts = run.texts();
    ASSERT_EQ(texts.size(), 3u);                      // the page-start space, then the two texts
    EXPECT_EQ(run.fontOfCall(texts[1]).height, -11);  // still made for the screen
    EXPECT_EQ(run.fontOfCall(texts[2]).height, -83);
}

// A selected font must not be deleted, so the device's own font is selected in between. This also
// means that no more than one page font exists at a time.
TEST(RenderText, FontRecordReplacesTheFontThroughTheDevicesOwn) {
    RenderRun run;
    run.draw(pageBytes({fontOf("Arial", 10)}));
    const DeviceObject ownFont = run.device.ownObject(ObjectKind::Font);
    auto creates = run.device.callsOf(DeviceOp::CreateFont);
    ASSERT_EQ(creates.size(), 2u);
    const DeviceObject defaultFont = creates[0].object;
    const DeviceObject recordFont = creates[1].object;

    // The record's part of the calls: own font back, default deleted, new one
    // created and selected.
    const auto& calls = run.device.calls();
    // The search ends for certain, because recordFont was taken from a create call in this same
    // list.
    size_t i = 0;
    while (!(calls[i].op == DeviceOp::CreateFont && calls[i].object == recordFont)) ++i;
    // The two calls before the creation are read next; a smaller index would wrap round.
    ASSERT_GE(i, 2u);
    EXPECT_EQ(calls[i - 2].op, DeviceOp::Select);
    EXPECT_EQ(calls[i - 2].object, ownFont);
    EXPECT_EQ(calls[i - 1].op, DeviceOp::Delete);
    EXPECT_EQ(calls[i - 1].object, defaultFont);
    EXPECT_EQ(calls[i + 1].op, DeviceOp::Select);
    EXPECT_EQ(calls[i + 1].object, recordFont);
    EXPECT_EQ(calls[i + 2].op, DeviceOp::SetTextColour);
    EXPECT_TRUE(run.device.restored());
    EXPECT_TRUE(run.device.faults().empty());
}

// The numbers are aligned by their width like texts: "12" to the right moves by 14, "123" centred
// by 21 / 2 = 10. The page number comes from the target and the count from the settings.
TEST(RenderText, PageNumberAndPageCount) {
    struct Case {
        int16_t code;
        int16_t alignment;
        int16_t page;
        std::string text;
        int32_t x;
    } cases[] = {
        {REC_PAGENO, ZUVO_LEFT, 7, "7", kColumn},
        {REC_PAGENO, ZUVO_RIGHT, 12, "12", kColumn - 14},
        {REC_PAGENO, ZUVO_CENTER, 123, "123", kColumn - 10},
        {REC_PAGENO, ZUVO_DECIMAL, 12, "12", kColumn},  // decimal is left here
        {REC_PAGECOUNT, ZUVO_RIGHT, 1, "250", kColumn - 21},
        {REC_PAGECOUNT, ZUVO_LEFT, 1, "250", kColumn},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.target.page = c.page;
        run.settings.pageCount = 250;
        run.draw(pageBytes({{c.code, NumberRecord{2, 1, c.alignment, 0}}}));
        auto texts = run.texts();
        ASSERT_EQ(texts.size(), 1u) << c.text;
        EXPECT_EQ(texts[0].text, c.text);
        EXPECT_EQ(texts[0].x, c.x) << c.text;
        EXPECT_EQ(texts[0].y, 96);
        EXPECT_EQ(run.device.callsOf(DeviceOp::CreateFont).size(), 1u);  // no turned font
    }
}

// Angles are passed on in tenths of a degree, 45 as 450, with the sign kept. The turned font
// otherwise takes over face, weight and size of the last font record, and the text colour stays in
// force.
TEST(RenderText, TurnedTextUsesAFontOfItsOwnForOneRecord) {
    struct Case {
        PageRecord record;
        std::string text;
        int32_t escapement;
    } cases[] = {
        {{REC_ANGLETEXT, TextRecord{2, 1, 45, "turned"}}, "turned", 450},
        {{REC_PAGENO, NumberRecord{2, 1, ZUVO_RIGHT, 90}}, "5", 900},  // alignment ignored
        {{REC_PAGECOUNT, NumberRecord{2, 1, ZUVO_CENTER, -90}}, "9", -900},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.host.zoomValue = 0.75;
        run.target.page = 5;
        run.settings.pageCount = 9;
        run.draw(pageBytes({fontOf("Times New Roman", 10, ZUVO_FONTBOLD, 0x00FF00), c.record,
                            textAt(0, 0, "plain")}));
        auto texts = run.texts();
        ASSERT_EQ(texts.size(), 2u) << c.text;
        EXPECT_EQ(texts[0].text, c.text);
        // If the right alignment of the page number were applied, "5" would start 7 units further
        // left, at 137.
        EXPECT_EQ(texts[0].x, 144);  // 2 inches at zoom 0.75, not shifted
        EXPECT_EQ(texts[0].y, 72);
        EXPECT_EQ(texts[0].textColour, 0x00FF00u);
        const LogicalFont& turned = run.fontOfCall(texts[0]);
        EXPECT_EQ(turned.escapement, c.escapement);
        EXPECT_EQ(turned.orientation, c.escapement);
        EXPECT_EQ(turned.faceName, "Times New Roman");
        EXPECT_EQ(turned.weight, 700);
        EXPECT_EQ(turned.height, -10);
        // The record font is back for the next record and the turned one is gone.
        EXPECT_EQ(run.fontOfCall(texts[1]).escapement, 0);
        EXPECT_EQ(run.fontOfCall(texts[1]).faceName, "Times New Roman");
        // The font of the first text can still be looked up after its deletion, which must have
        // happened once and not again at the page's end.
        EXPECT_EQ(run.device.object(texts[0].font).deletions, 1);
        EXPECT_TRUE(run.device.restored());
        EXPECT_TRUE(run.device.faults().empty());
    }
}

// The turned font does not copy the default font's height of -11. Without a font record its height
// is 0, while the face is still Arial.
TEST(RenderText, TurnedTextBeforeAnyFontRecordHasSizeZero) {
    RenderRun run;
    run.draw(pageBytes({{REC_ANGLETEXT, TextRecord{1, 1, 90, "up"}}}));
    auto texts = run.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(run.fontOfCall(texts[0]).height, 0);
    EXPECT_EQ(run.fontOfCall(texts[0]).faceName, "Arial");
}

// The box is placed by the alignment: a width of 96 units spans 192 to 288 on the left, 144 to 240
// centred and 96 to 192 on the right. Decimal is treated as left. The text's own x stays at 192,
// as the device does the aligning.
TEST(RenderText, ClipTextBoxForEachAlignment) {
    // Line height 12 + 2 + 1 from the recording device's metrics.
    struct Case {
        int16_t alignment;
        float width;
        TextAlign align;
        int32_t left, right;
    } cases[] = {
        {ZUVO_LEFT, 1, TextAlign::LeftTop, 192, 288},
        {ZUVO_CENTER, 1, TextAlign::CentreTop, 144, 240},
        {ZUVO_RIGHT, 1, TextAlign::RightTop, 96, 192},
        {ZUVO_DECIMAL, 1, TextAlign::LeftTop, 192, 288},
        {ZUVO_LEFT, 0.3f, TextAlign::LeftTop, 192, 221},  // 192 + 28.8
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.draw(pageBytes({{REC_CLIPTEXT, ClipTextRecord{2, 1, c.width, c.alignment, "clip"}}}));
        auto clipped = run.device.callsOf(DeviceOp::ClippedTextOut);
        ASSERT_EQ(clipped.size(), 1u);
        EXPECT_EQ(clipped[0].x, 192) << c.alignment;
        EXPECT_EQ(clipped[0].y, 96);
        EXPECT_EQ(clipped[0].text, "clip");
        EXPECT_EQ(clipped[0].textAlign, c.align) << c.alignment;
        EXPECT_EQ(clipped[0].box.left, c.left) << c.alignment;
        EXPECT_EQ(clipped[0].box.right, c.right) << c.alignment;
        EXPECT_EQ(clipped[0].box.top, 96);
        EXPECT_EQ(clipped[0].box.bottom, 96 + 15);
        // The last alignment set has to be left and top again, because later texts are placed by
        // their upper left corner.
        auto aligns = run.device.callsOf(DeviceOp::SetTextAlign);
        ASSERT_FALSE(aligns.empty());
        EXPECT_EQ(aligns.back().align, TextAlign::LeftTop);
    }
}

// The offset is added once to each edge: the right one is (2 + 0.25) x 300 - 25 = 650 and the top
// 1 x 300 - 30 = 270. The width itself stays at 150.
TEST(RenderText, ClipBoxFollowsZoomAndOffset) {
    RenderRun run;
    run.target.printer = true;
    run.target.resolutionX = run.target.resolutionY = 300;
    run.target.offsetX = -25;
    run.target.offsetY = -30;
    run.draw(pageBytes({{REC_CLIPTEXT, ClipTextRecord{2, 1, 0.5f, ZUVO_CENTER, "c"}}}));
    auto clipped = run.device.callsOf(DeviceOp::ClippedTextOut);
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped[0].x, 575);
    EXPECT_EQ(clipped[0].box.left, 500);  // (2 - 0.25) x 300 - 25
    EXPECT_EQ(clipped[0].box.right, 650);
    EXPECT_EQ(clipped[0].box.top, 270);
}

}  // namespace
}  // namespace zuvo
