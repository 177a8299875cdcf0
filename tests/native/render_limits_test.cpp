// Hostile records against the page's limits: what reaches the device. The
// page is letter at 96 dpi unless a case says otherwise; its diagonal is
// 13.90 inches, 1334.5 units, so the box around the page runs from -1335 to
// 2151 across and from -1335 to 2391 down, and no pen is wider than 1335.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "format/byte_cursor.h"
#include "render/bitmap_claim.h"
#include "tests/native/render_fixture.h"

namespace zuvo {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The diagonal is sqrt(8.5 x 8.5 + 11 x 11) = 13.9014 inches, or 1334.54 units at 96 dpi, which
// rounds to 1335. The value therefore holds only for a letter page at that resolution and a zoom
// of 1; a test that changes either needs its own widest pen.
constexpr int32_t kWidestPen = 1335;

struct Point {
    int32_t x, y;
};

// Each line is followed by a text, so a case also shows that a refused or cut line does not end
// the page. Finite values, however large, are cut and the line is drawn if it can still touch the
// page; a NaN or infinite corner or width drops the record instead. Cutting keeps the slope: the
// line from -1e9 to 1e9 along x = y leaves the box at its right side, at (2151, 2151), where
// limiting each coordinate by itself would give (2151, 2391) and tilt it.
TEST(RenderLimits, LinesAreCutToTheBoxAroundThePageAndTheirPensToItsDiagonal) {
    struct Case {
        const char* name;
        LineRecord line;
        std::optional<Point> from, to;  // none: not drawn
        // Expected width in device units, from points at 72 to the inch: 1e5 points would be
        // 133333 units and is cut to 1335, and 72 points are 96. The sign survives the cut. Reach
        // is judged by half the width: at 9 inches, 864 - 48 is 816, just the page's edge, and the
        // line is drawn, while at 9.1 inches 873.6 - 48 stays outside. The width has to be cut
        // before that test, since a line at 1920 with half of 1335 ends near 1252, but with half
        // of 133333 it would cover the page.
        int32_t pen;
    } cases[] = {
        {"ordinary", {1, 2, 7, 10, 0.5f, 0}, Point{96, 192}, Point{672, 960}, 1},
        {"1e5 points wide", {1, 2, 7, 10, 1e5f, 0}, Point{96, 192}, Point{672, 960}, kWidestPen},
        {"7.8e5 points wide",
         {1, 2, 7, 10, 7.8e5f, 0},
         Point{96, 192},
         Point{672, 960},
         kWidestPen},
        {"-1e30 points wide",
         {1, 2, 7, 10, -1e30f, 0},
         Point{96, 192},
         Point{672, 960},
         -kWidestPen},
        {"across from far away",
         {-1e30f, 5, 1e30f, 5, 1, 0},
         Point{-1335, 480},
         Point{2151, 480},
         1},
        {"diagonal from far away",
         {-1e9f, -1e9f, 1e9f, 1e9f, 1, 0},
         Point{-1335, -1335},
         Point{2151, 2151},
         1},
        {"wholly right of the page", {20, 1, 30, 1, 1, 0}, {}, {}, 0},
        {"off the page, its pen reaching in",
         {9, 1, 9, 5, 72, 0},
         Point{864, 96},
         Point{864, 480},
         96},
        {"off the page, its pen short of it", {9.1f, 1, 9.1f, 5, 72, 0}, {}, {}, 0},
        {"thick, far off, still short of the page", {20, 1, 30, 1, 1e5f, 0}, {}, {}, 0},
        {"NaN wide", {1, 2, 7, 10, kNaN, 0}, {}, {}, 0},
        {"infinitely wide", {1, 2, 7, 10, kInf, 0}, {}, {}, 0},
        {"NaN corner", {kNaN, 2, 7, 10, 1, 0}, {}, {}, 0},
        {"infinite corner", {1, 2, -kInf, 10, 1, 0}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.draw(pageBytes({{REC_LINE, c.line}, textAt(1, 1, "after")}));
        auto moves = run.device.callsOf(DeviceOp::MoveTo);
        auto lines = run.device.callsOf(DeviceOp::LineTo);
        EXPECT_EQ(run.texts().size(), 1u) << c.name;
        // An empty start point marks a line that must leave no trace: neither a move nor a line,
        // and no pen created for it, so the refusal has to come before the pen is made.
        if (!c.from) {
            EXPECT_TRUE(moves.empty() && lines.empty()) << c.name;
            EXPECT_EQ(run.device.callsOf(DeviceOp::CreatePen).size(), 1u) << c.name;  // the page's
            continue;
        }
        // The counts are asserted, not just expected, because the first element is read below. A
        // failure here ends the whole test, so the cases after it are not run.
        ASSERT_EQ(moves.size(), 1u) << c.name;
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(moves[0].x, c.from->x) << c.name;
        EXPECT_EQ(moves[0].y, c.from->y) << c.name;
        EXPECT_EQ(lines[0].x, c.to->x) << c.name;
        EXPECT_EQ(lines[0].y, c.to->y) << c.name;
        // The pen is the one recorded with the LineTo call, so this checks what the line was
        // really drawn with and not merely that a suitable pen was created.
        EXPECT_EQ(run.device.object(lines[0].pen).penWidth, c.pen) << c.name;
    }
}

// Unlike a line, a rectangle may have each corner coordinate limited by itself, because its sides
// stay parallel to the axes: the enormous one becomes exactly the box, -1335 to 2151 and -1335 to
// 2391. The border is cut to the widest pen before its reach is judged. A rectangle starting at
// 960 with a 1335 border comes in to about 292 and is drawn, while the same one with a 1 point
// border stays off the page.
TEST(RenderLimits, RectanglesAreHeldToTheBoxAroundThePage) {
    struct Case {
        const char* name;
        RectRecord rect;
        bool drawn;
        DeviceRect corners;
        // A negative border means no border here and ends as a pen of width 0 in white, 0xFFFFFF,
        // instead of the record's 0xFF. That differs from a line, whose negative width is kept and
        // only limited.
        int32_t pen;
        uint32_t penColour;
    } cases[] = {
        {"1e5 points of border",
         {2, 2, 6.5f, 9, 1e5f, 0xE0E0E0, 0xFF},
         true,
         {192, 192, 624, 864},
         kWidestPen,
         0xFF},
        {"enormous corners",
         {-1e30f, -1e30f, 1e30f, 1e30f, 1, 0xE0E0E0, 0xFF},
         true,
         {-1335, -1335, 2151, 2391},
         1,
         0xFF},
        {"no border, enormous",
         {1, 1, 2, 2, -1e30f, 0xE0E0E0, 0xFF},
         true,
         {96, 96, 192, 192},
         0,
         0xFFFFFF},
        {"wholly right of the page", {10, 1, 12, 2, 1, 0xE0E0E0, 0xFF}, false, {}, 0, 0},
        {"right of the page, its border reaching in",
         {10, 1, 12, 2, 1e5f, 0xE0E0E0, 0xFF},
         true,
         {960, 96, 1152, 192},
         kWidestPen,
         0xFF},
        {"wholly above the page", {1, -3, 2, -2, 1, 0xE0E0E0, 0xFF}, false, {}, 0, 0},
        {"NaN border", {1, 1, 2, 2, kNaN, 0xE0E0E0, 0xFF}, false, {}, 0, 0},
        {"infinite corner", {1, 1, kInf, 2, 1, 0xE0E0E0, 0xFF}, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.draw(pageBytes({{REC_RECT, c.rect}}));
        auto rects = run.device.callsOf(DeviceOp::Rectangle);
        if (!c.drawn) {
            EXPECT_TRUE(rects.empty()) << c.name;
            // Neither pen nor brush was replaced: only the page's own were made.
            EXPECT_EQ(run.device.callsOf(DeviceOp::CreatePen).size(), 1u) << c.name;
            EXPECT_EQ(run.device.callsOf(DeviceOp::CreateBrush).size(), 1u) << c.name;
            continue;
        }
        ASSERT_EQ(rects.size(), 1u) << c.name;
        EXPECT_EQ(rects[0].x, c.corners.left) << c.name;
        EXPECT_EQ(rects[0].y, c.corners.top) << c.name;
        EXPECT_EQ(rects[0].x2, c.corners.right) << c.name;
        EXPECT_EQ(rects[0].y2, c.corners.bottom) << c.name;
        EXPECT_EQ(run.device.object(rects[0].pen).penWidth, c.pen) << c.name;
        EXPECT_EQ(run.device.object(rects[0].pen).colour, c.penColour) << c.name;
    }
}

// The recording device's metrics: "abc" is 21 units wide, a line 12 high.
TEST(RenderLimits, TextThatCannotReachThePageIsNotDrawn) {
    // A text is kept when its extent can touch the page, not when its starting point lies on it.
    // At -0.05 inch it starts at -5 and its 21 units end at 16, so it is drawn; at -1 inch it ends
    // at -75. Vertically, -10 + 12 reaches 2, but -19 + 12 stops at -7. Alignment counts before
    // the test: 8.6 inches is 825.6, right of the page's 816, yet right-aligned text starts at
    // 804.6 and is drawn at 805.
    struct Case {
        const char* name;
        PageRecord record;
        // For turned text more than the line height counts as its reach: at -19 a height of 12
        // would still end off the page, but the length of 21 passes the edge. At -0.5 inch, or
        // -48, neither is enough. The page number and page count records are held to the same
        // rule.
        std::optional<Point> at;  // none: not drawn
    } cases[] = {
        {"far right", textAt(1e30f, 1, "abc"), {}},
        {"far left", textAt(-1e30f, 1, "abc"), {}},
        {"starts left, reaches in", textAt(-0.05f, 1, "abc"), Point{-5, 96}},
        {"wholly left", textAt(-1, 1, "abc"), {}},
        {"starts above, reaches in", textAt(1, -0.1f, "abc"), Point{96, -10}},
        {"wholly above", textAt(1, -0.2f, "abc"), {}},
        {"right of the page, aligned back onto it", textAt(8.6f, 1, "abc", ZUVO_RIGHT),
         Point{805, 96}},
        {"right of the page", textAt(8.6f, 1, "abc"), {}},
        {"below the page", textAt(1, 11.05f, "abc"), {}},
        {"NaN position", textAt(kNaN, 1, "abc"), {}},
        {"turned, reaching in", {REC_ANGLETEXT, TextRecord{-0.2f, 5, 90, "abc"}}, Point{-19, 480}},
        {"turned, short of the page", {REC_ANGLETEXT, TextRecord{-0.5f, 5, 90, "abc"}}, {}},
        {"turned, infinitely far", {REC_ANGLETEXT, TextRecord{kInf, 5, 90, "abc"}}, {}},
        {"page number far away", {REC_PAGENO, NumberRecord{1e30f, 1, ZUVO_CENTER, 0}}, {}},
        {"page number at NaN", {REC_PAGENO, NumberRecord{1, kNaN, ZUVO_LEFT, 0}}, {}},
        {"turned page count at NaN", {REC_PAGECOUNT, NumberRecord{kNaN, 1, ZUVO_LEFT, 90}}, {}},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.draw(pageBytes({c.record}));
        auto texts = run.texts();
        if (!c.at) {
            EXPECT_TRUE(texts.empty()) << c.name;
        } else {
            // Asserted because the first text is read next; a failure leaves the test before the
            // device's restored state is looked at.
            ASSERT_EQ(texts.size(), 1u) << c.name;
            EXPECT_EQ(texts[0].x, c.at->x) << c.name;
            EXPECT_EQ(texts[0].y, c.at->y) << c.name;
        }
        EXPECT_TRUE(run.device.restored()) << c.name;  // a turned font made for nothing went too
    }
}

TEST(RenderLimits, ClipTextBoxesAreHeldToTheBoxAroundThePage) {
    struct Case {
        const char* name;
        ClipTextRecord clip;
        bool drawn;
        DeviceRect box;
    } cases[] = {
        {"ordinary", {1, 1, 2, ZUVO_LEFT, "text"}, true, {96, 96, 288, 111}},
        // As wide as the box around the page: 8.5 + 2 x 13.90 inches.
        {"enormously wide", {1, 1, 1e30f, ZUVO_LEFT, "text"}, true, {96, 96, 3581, 111}},
        {"enormously wide, centred",
         {4, 1, 1e30f, ZUVO_CENTER, "text"},
         true,
         {-1335, 96, 2150, 111}},
        {"far right", {20, 1, 2, ZUVO_LEFT, "text"}, false, {}},
        {"NaN wide", {1, 1, kNaN, ZUVO_LEFT, "text"}, false, {}},
        {"infinitely far down", {1, kInf, 2, ZUVO_LEFT, "text"}, false, {}},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.draw(pageBytes({{REC_CLIPTEXT, c.clip}}));
        auto clipped = run.device.callsOf(DeviceOp::ClippedTextOut);
        if (!c.drawn) {
            EXPECT_TRUE(clipped.empty()) << c.name;
            // No alignment call may be left behind either, so a refused box has to be found out
            // before the device's text alignment is touched.
            EXPECT_TRUE(run.device.callsOf(DeviceOp::SetTextAlign).empty()) << c.name;
            continue;
        }
        ASSERT_EQ(clipped.size(), 1u) << c.name;
        EXPECT_EQ(clipped[0].box.left, c.box.left) << c.name;
        EXPECT_EQ(clipped[0].box.top, c.box.top) << c.name;
        EXPECT_EQ(clipped[0].box.right, c.box.right) << c.name;
        EXPECT_EQ(clipped[0].box.bottom, c.box.bottom) << c.name;
    }
}

// Each case sets a valid bold font first and then the one under test, so the closing text shows
// which of the two is in force. Finite sizes are limited with their sign kept: 10 points give
// 13.33 and so -13, 1e30 gives -1335 and -1e30 gives 1335. Size 0 still makes a font, of height 0.
// A NaN or infinite size is refused as a whole record, face and colour included, leaving the first
// font's 12 points at -16.
TEST(RenderLimits, FontSizesAreHeldToTheDiagonalAndNonNumbersChangeNothing) {
    struct Case {
        float points;
        bool created;
        int32_t height;
    } cases[] = {
        {10, true, -13},
        {1e5f, true, -kWidestPen},
        {1e30f, true, -kWidestPen},
        {-1e30f, true, kWidestPen},
        {0, true, 0},
        {kNaN, false, 0},
        {kInf, false, 0},
        {-kInf, false, 0},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.draw(pageBytes({fontOf("Times New Roman", 12, ZUVO_FONTBOLD, 0xFF),
                            fontOf("Arial", c.points, 0, 0xFF00), textAt(1, 1, "after")}));
        auto texts = run.texts();
        ASSERT_EQ(texts.size(), 1u) << c.points;
        const LogicalFont& font = run.fontOfCall(texts[0]);
        if (c.created) {
            EXPECT_EQ(font.faceName, "Arial") << c.points;
            EXPECT_EQ(font.height, c.height) << c.points;
            EXPECT_EQ(texts[0].textColour, 0xFF00u) << c.points;
        } else {  // the font before it stays, colour and all
            EXPECT_EQ(font.faceName, "Times New Roman") << c.points;
            EXPECT_EQ(font.height, -16) << c.points;
            EXPECT_EQ(texts[0].textColour, 0xFFu) << c.points;
        }
    }
}

// The substitute is 16 x 300 / 96 = 50, and it is positive where ordinary sizes are negative. It
// applies to the height after rounding, not to the size in the record: 0.01 point at 300 dpi is
// 0.04 unit, which rounds to 0 and is replaced, while 1 point is 4.17 and stays at -4. On the
// screen a height of 0 is passed on unchanged. A turned page number needs a font of its own even
// when the page has set none, so it follows the same path.
TEST(RenderLimits, AFontOfNoHeightOnAPrinterTakesTheScreensHeight) {
    // The screen gives a font of no height 16 pixels at 96 dpi: 50 at 300.
    struct Case {
        const char* name;
        bool printer;
        std::vector<PageRecord> records;
        int32_t height;
    } cases[] = {
        {"size 0 on a printer", true, {fontOf("Arial", 0), textAt(1, 1, "x")}, 50},
        {"size 0.01 on a printer", true, {fontOf("Arial", 0.01f), textAt(1, 1, "x")}, 50},
        {"turned page number before any font",
         true,
         {{REC_PAGENO, NumberRecord{1, 1, ZUVO_LEFT, 90}}},
         50},
        {"size 0 on the screen", false, {fontOf("Arial", 0), textAt(1, 1, "x")}, 0},
        {"turned page number on the screen",
         false,
         {{REC_PAGENO, NumberRecord{1, 1, ZUVO_LEFT, 90}}},
         0},
        {"size 1 on a printer", true, {fontOf("Arial", 1), textAt(1, 1, "x")}, -4},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.target.printer = c.printer;
        // Both the printer flag and the resolution have to be set before drawing, as the
        // substitution depends on the first and its size on the second.
        run.target.resolutionX = run.target.resolutionY = c.printer ? 300 : 96;
        run.draw(pageBytes(c.records));
        auto texts = run.texts();
        // Guards the call to back() below, which is undefined on an empty vector.
        ASSERT_FALSE(texts.empty()) << c.name;
        EXPECT_EQ(run.fontOfCall(texts.back()).height, c.height) << c.name;
    }
}

// The page's right edge must go through the same zoom and offset as the shapes. At 50 % it lies at
// 408, so 8.45 inches (405.6) is drawn and 8.55 (410.4) is not, though both are left of the
// unscaled 816. On the printer it lies at 2550 - 75 = 2475: 8.45 inches falls at 2460 and is
// drawn, while 8.55 falls at 2490, which would pass as on the page if the offset were left out of
// the edge.
TEST(RenderLimits, ThePageIsWhereTheMappingPutsIt) {
    // A rectangle whose left edge is a little right of the letter page's.
    struct Case {
        const char* name;
        bool printer;
        int32_t resolution, offset;
        double zoom;
        float left;
        bool drawn;
    } cases[] = {
        {"screen", false, 96, 0, 1.0, 8.45f, true},
        {"screen, just off", false, 96, 0, 1.0, 8.55f, false},
        {"screen at 50 %", false, 96, 0, 0.5, 8.45f, true},
        {"screen at 50 %, just off", false, 96, 0, 0.5, 8.55f, false},
        {"printer", true, 300, -75, 1.0, 8.45f, true},
        {"printer, just off", true, 300, -75, 1.0, 8.55f, false},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.target.printer = c.printer;
        run.target.resolutionX = run.target.resolutionY = c.resolution;
        run.target.offsetX = run.target.offsetY = c.offset;
        run.host.zoomValue = c.zoom;
        // The border is 0, so no pen width widens the shape and the left edge alone decides the
        // case.
        run.draw(pageBytes({{REC_RECT, RectRecord{c.left, 1, 9.5f, 2, 0, 0xFF, 0}}}));
        EXPECT_EQ(run.device.callsOf(DeviceOp::Rectangle).size(), c.drawn ? 1u : 0u) << c.name;
    }
}

// The letter page at 96 dpi covers 816 x 1056 units; a band across it an
// inch high covers 816 x 98 with its pen, so 689 of them fit 64 pages.
TEST(RenderLimits, APageMayPaintItsAreaSixtyFourTimesOverAndSmallShapesAlways) {
    // The rectangle is only 2.5 by 2 inches, but half of its 1335 border on each side covers the
    // whole page. Exactly 64 of them being drawn shows that the cost is what lies on the page,
    // borders included, and not the area between the corners or the part outside.
    const PageRecord pageSized = {REC_RECT, RectRecord{3, 4.5f, 5.5f, 6.5f, 1e5f, 0xFF, 0xFF00}};
    const PageRecord wideAcross = {REC_LINE, LineRecord{0, 5, 8.5f, 5, 1e5f, 0xFF}};
    // A corner-to-corner line has the whole page as its bounding box, so charging for that box
    // would stop it after 64. All 5000 are drawn because a hairline is charged for little more
    // than its own stroke.
    const PageRecord hairlineAcross = {REC_LINE, LineRecord{0, 0, 8.5f, 11, 0, 0xFF}};
    // The budget is 816 x 1056 x 64 = 55148544 units. A band costs 816 x 98 = 79968, so 689 bands
    // take 55097952 and the remaining 50592 cannot pay for another.
    const PageRecord band = {REC_RECT, RectRecord{0, 1, 8.5f, 2, -1, 0xFF, 0xFF00}};
    const PageRecord small = {REC_RECT, RectRecord{1, 1, 1.5f, 1.5f, 1, 0xFF, 0xFF00}};
    struct Case {
        const char* name;
        PageRecord record;
        int count;
        size_t drawn;
    } cases[] = {
        {"page-sized borders", pageSized, 200, 64},
        {"page-wide pens across", wideAcross, 200, 64},
        {"hairlines corner to corner", hairlineAcross, 5000, 5000},
        {"bands a tenth of the page", band, 1000, 689},
        {"small boxes", small, 20000, 20000},
    };
    for (const Case& c : cases) {
        std::vector<PageRecord> records(static_cast<size_t>(c.count), c.record);
        records.push_back(small);  // whatever was refused, a small shape is drawn
        RenderRun run;
        run.draw(pageBytes(records));
        const bool lines = c.record.code == REC_LINE;
        EXPECT_EQ(run.device.callsOf(DeviceOp::LineTo).size(), lines ? c.drawn : 0u) << c.name;
        // Rectangles include the small one appended after the repeated records, hence one more
        // than the case's own count, or just that one when the case draws lines.
        EXPECT_EQ(run.device.callsOf(DeviceOp::Rectangle).size(), (lines ? 0u : c.drawn) + 1)
            << c.name;
        EXPECT_TRUE(run.device.restored()) << c.name;
    }
}

// The box is 2 inches square and the recorded size is taken from the data, so the two agree. A NaN
// start carries over into the far corner, and at 1e30 adding 2 changes nothing in a float, so both
// corners coincide far off the page.
PageRecord embeddedOf(const std::vector<uint8_t>& data, float x1 = 1, float y1 = 1) {
    return {REC_EMBEDGRAPHIC,
            EmbeddedGraphicRecord{x1, y1, x1 + 2, y1 + 2, static_cast<int32_t>(data.size()), data}};
}

// A bitmap file whose information header claims what is given, followed by
// pixelBytes zero bytes.
std::vector<uint8_t> claimed(int32_t width, int32_t height, int16_t bitsPerPixel,
                             uint32_t compression, size_t pixelBytes) {
    // The headers are a 14-byte file header and a 40-byte information header, so bit depth and
    // compression sit at 14 + 14 = 28 and 14 + 16 = 30. Only these fields are overwritten; nothing
    // makes the pixel bytes agree with the claim, which is what lets callers build a file that
    // promises more than it holds.
    std::vector<uint8_t> bytes = bmpHeaders24(width, height, 96);
    storeI16(&bytes[28], bitsPerPixel);
    storeU32(&bytes[30], compression);
    bytes.resize(bytes.size() + pixelBytes, 0);
    return bytes;
}

// The claim is checked before any costly step. A 1000 x 1000 bitmap at 24 bits needs 3000 bytes a
// row, 3000000 in all, and is refused when only 100 follow. Position is checked as for other
// shapes, so a sound bitmap off the page or with a non-finite corner is not loaded either.
TEST(RenderLimits, BitmapsOffThePageOrClaimingTooMuchAreNeitherWrittenNorLoaded) {
    struct Case {
        const char* name;
        PageRecord record;
        bool loaded;
    } cases[] = {
        {"embedded", embeddedOf(bitmapFileBytes(2, 2)), true},
        {"embedded, 60000 x 60000 claimed", embeddedOf(claimed(60000, 60000, 24, 0, 16)), false},
        {"embedded, more rows claimed than held", embeddedOf(claimed(1000, 1000, 24, 0, 100)),
         false},
        {"embedded, far away", embeddedOf(bitmapFileBytes(2, 2), 1e30f, 1), false},
        {"embedded, NaN corner", embeddedOf(bitmapFileBytes(2, 2), kNaN, 1), false},
        {"file", {REC_GRAPHIC, GraphicRecord{1, 1, 3, 3, "small.bmp"}}, true},
        {"file, 60000 x 60000 claimed",
         {REC_GRAPHIC, GraphicRecord{1, 1, 3, 3, "huge.bmp"}},
         false},
        {"file, far away", {REC_GRAPHIC, GraphicRecord{-1e30f, 1, -1e29f, 3, "small.bmp"}}, false},
        {"file, infinite corner", {REC_GRAPHIC, GraphicRecord{1, 1, 3, kInf, "small.bmp"}}, false},
    };
    for (const Case& c : cases) {
        // Declared ahead of the run, so it is destroyed after it; the host keeps only a pointer to
        // it.
        MemoryFiles files;
        files.written["small.bmp"] = bitmapFileBytes(2, 2);
        files.written["huge.bmp"] = claimed(60000, 60000, 24, 0, 16);
        RenderRun run;
        run.host.fileAccess = &files;
        run.host.tempDirectory = "C:\\TEMP\\";
        // The loader accepts any name and reports 2 x 2, so it can never be the reason a bitmap is
        // missing. A case without a load was stopped by the renderer itself.
        run.device.bitmapLoader = [](const std::string&, int32_t& width, int32_t& height) {
            width = height = 2;
            return true;
        };
        run.draw(pageBytes({c.record, textAt(1, 5, "after")}));
        EXPECT_EQ(run.device.callsOf(DeviceOp::LoadBitmap).size(), c.loaded ? 1u : 0u) << c.name;
        EXPECT_EQ(run.device.callsOf(DeviceOp::StretchBitmap).size(), c.loaded ? 1u : 0u) << c.name;
        if (c.record.code == REC_EMBEDGRAPHIC) {  // a refused one is not even written out
            EXPECT_EQ(files.createAttempts.size(), c.loaded ? 1u : 0u) << c.name;
        }
        EXPECT_EQ(run.texts().size(), 1u) << c.name;  // the rest of the page is drawn
        EXPECT_TRUE(run.device.restored()) << c.name;
    }
}

// Uncompressed rows are padded to 4 bytes: 1000 pixels of 1 bit take 125 bytes, padded to 128, so
// 1000 rows need 128000 and one byte less fails. Compressed data has no fixed row size, so only
// the pixel count is checked, with 10000 x 10000 still allowed. A negative height means rows
// stored top down and counts by its magnitude; for the lowest 32-bit value that magnitude does not
// fit a signed 32-bit integer, so it must be worked out in a wider or unsigned type.
TEST(RenderBitmapClaim, HeadersAreHeldToTheLimitAndToTheBytesThatFollow) {
    const uint32_t kRle8 = 1, kBitFields = 3, kJpeg = 4;
    std::vector<uint8_t> core = {'B', 'M', 0, 0, 0, 0,    0,    0,    0,    0, 26, 0, 0,
                                 0,   12,  0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0,  8, 0};
    std::vector<uint8_t> notBm = bitmapFileBytes(2, 2);
    notBm[0] = 'X';
    std::vector<uint8_t> cutHeader = bitmapFileBytes(2, 2);
    // 40 bytes end inside the 54 that the two headers need.
    cutHeader.resize(40);
    std::vector<uint8_t> tooShortHeader = claimed(2, 2, 24, 0, 16);
    tooShortHeader[14] = 16;  // neither the 12-byte form nor 40 or more
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        bool fits;
    } cases[] = {
        {"24 bits, 2 x 2", bitmapFileBytes(2, 2), true},
        {"1 bit, 1000 x 1000, rows held", claimed(1000, 1000, 1, 0, 128000), true},
        {"1 bit, 1000 x 1000, a byte short", claimed(1000, 1000, 1, 0, 127999), false},
        {"bit fields, a byte short", claimed(10, 10, 32, kBitFields, 399), false},
        {"top-down rows", claimed(1000, -1000, 1, 0, 128000), true},
        {"60000 x 60000", claimed(60000, 60000, 24, 0, 16), false},
        {"RLE, 10000 x 10000 (the limit)", claimed(10000, 10000, 8, kRle8, 2), true},
        {"RLE, 10001 x 10000", claimed(10001, 10000, 8, kRle8, 2), false},
        {"JPEG inside, 10001 x 10000", claimed(10001, 10000, 0, kJpeg, 2), false},
        {"lowest height", claimed(1, std::numeric_limits<int32_t>::min(), 1, kRle8, 2), false},
        {"no width", claimed(0, 10, 24, 0, 0), false},
        {"negative width", claimed(-10, 10, 24, 0, 400), false},
        {"no height", claimed(10, 0, 24, 0, 0), false},
        {"core header, 65535 x 65535", core, false},
        {"not BM", notBm, false},
        {"headers cut short", cutHeader, false},
        {"unknown header size", tooShortHeader, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bitmapClaimFits(c.file.data(), c.file.size(), c.file.size()), c.fits) << c.name;
    // The file's size, not the head handed over, bounds the rows.
    const std::vector<uint8_t> head = claimed(1000, 1000, 1, 0, 0);
    EXPECT_TRUE(bitmapClaimFits(head.data(), head.size(), 54 + 128000));
    EXPECT_FALSE(bitmapClaimFits(head.data(), head.size(), 54 + 127999));
    // A core header within the limit.
    core[18] = core[20] = 100;
    core[19] = core[21] = 0;
    core.resize(26 + 100 * 100, 0);
    EXPECT_TRUE(bitmapClaimFits(core.data(), core.size(), core.size()));
}

}  // namespace
}  // namespace zuvo
