/*
 * Checks the arithmetic behind viewing a page: reading the zoom box, fitting and stepping the
 * zoom, placing the page and its scroll bars, moving scroll positions and sizing the page bitmap.
 * Inputs and results are numbers, strings and small structs, so no window is opened. Click steps
 * are checked through zoomAfterClick, which feeds the click's percentage back into readZoomText,
 * so those results hold after both steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "viewer/core/page_layout.h"
#include "viewer/core/zoom.h"

namespace zuvo {
namespace {

const char kFitWindow[] = "Fit Window";
const char kFitWidth[] = "Fit Width";

TEST(ReadZoomText, TypedTextIsLimitedAndNormalised) {
    // Text without a positive number, such as "abc", "0" or "-50", gives 100 and not the lower
    // limit, while 10 is raised to 25 and 300 lowered to 125. Letters after the digits are
    // ignored.
    struct Case {
        const char* typed;
        int percent;
        const char* shown;
    } cases[] =
        {
            {"300", 125, "125%"},   {"10", 25, "25%"},     {"abc", 100, "100%"},
            {"12345", 125, "125%"}, {"80abc", 80, "80%"},  {"", 100, "100%"},
            {"  90%", 90, "90%"},   {"0", 100, "100%"},    {"75%", 75, "75%"},
            {"  1234", 25, "25%"},  // only "  12" lies in the first four characters
            {"-50", 100, "100%"},   {"125%", 125, "125%"}, {"25", 25, "25%"},
        };
    for (const Case& c : cases) {
        // 61 and 97 are the percentages for the two fit names. No case expects them, so a wrong
        // match with a fit name would show.
        ZoomReading reading = readZoomText(c.typed, kFitWindow, kFitWidth, 61, 97);
        EXPECT_EQ(reading.percent, c.percent) << c.typed;
        EXPECT_EQ(reading.boxText, c.shown) << c.typed;
    }
}

TEST(ReadZoomText, FitNamesMatchIgnoringCaseAndSpacesAndAreNotLimited) {
    // The whole name has to match: "Fit Widths" is neither name, holds no number and so reads as
    // 100. 212 and 17 lie outside 25 to 125 on purpose.
    struct Case {
        const char* typed;
        int percent;
        const char* shown;
    } cases[] = {
        {"Fit Window", 212, kFitWindow},
        {"  fit window ", 212, kFitWindow},
        {"FIT WIDTH", 17, kFitWidth},
        {"Fit Widths", 100, "100%"},
    };
    for (const Case& c : cases) {
        ZoomReading reading = readZoomText(c.typed, kFitWindow, kFitWidth, 212, 17);
        EXPECT_EQ(reading.percent, c.percent) << c.typed;
        EXPECT_EQ(reading.boxText, c.shown) << c.typed;
    }
}

TEST(InitialZoomEntry, HeaderValuesSelectEntries) {
    // Only the four exact values 128, 256, 512 and 1024 pick an entry of their own here. 100 is
    // not taken as a percentage; like 0 and 2048 it gives fit width.
    struct Case {
        int32_t initialZoom;
        ZoomEntry entry;
    } cases[] = {
        {128, ZoomEntry::FitWindow},   {256, ZoomEntry::Percent75}, {512, ZoomEntry::Percent100},
        {1024, ZoomEntry::Percent125}, {0, ZoomEntry::FitWidth},    {100, ZoomEntry::FitWidth},
        {2048, ZoomEntry::FitWidth},
    };
    for (const Case& c : cases)
        EXPECT_EQ(initialZoomEntry(c.initialZoom), c.entry) << c.initialZoom;
}

// A click's percentage as the next reading of the zoom box gives it.
int zoomAfterClick(int percent, bool left) {
    double zoom = percent / 100.0;
    int typed = left ? leftClickZoomPercent(zoom) : rightClickZoomPercent(zoom);
    // The fit percentages can be 0 because a number turned into text never matches a fit name.
    return readZoomText(std::to_string(typed), kFitWindow, kFitWidth, 0, 0).percent;
}

TEST(ClickZoom, StepsInTensAndStopsAtTheLimits) {
    // From a multiple of ten a click moves 20, as from 100 to 120 or 80. From 75, 25 or 125 it
    // lands on a ten after 15: 75 to 90 or 60, 125 to 110. What would pass a limit stops there, as
    // 30 does at 25.
    struct Case {
        int before;
        bool left;
        int after;
    } cases[] = {
        {100, true, 120}, {100, false, 80}, {75, true, 90},  {75, false, 60}, {125, true, 125},
        {25, false, 25},  {120, true, 125}, {30, false, 25}, {25, true, 40},  {125, false, 110},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zoomAfterClick(c.before, c.left), c.after)
            << c.before << (c.left ? " left" : " right");
}

TEST(FitPercent, FromWindowAndPageSize) {
    // Letter page at 96 per inch: 816 x 1056 pixels.
    EXPECT_EQ(fitWidthPercent(840, 8.5, 96), 100);
    // 24 pixels of the window width are set aside first: (432 - 24) / 816 = 50 %, and in the last
    // case (1944 - 24) / 384 = 500 %.
    EXPECT_EQ(fitWidthPercent(432, 8.5, 96), 50);
    // Height limits: (600 - 40 - 36) / 1056 = 49.6 %.
    EXPECT_EQ(fitWindowPercent(840, 600, 40, 8.5, 11.0, 96, 96), 50);
    // Width limits: (432 - 24) / 816 = 50 %, height gives 99 %.
    EXPECT_EQ(fitWindowPercent(432, 1121, 40, 8.5, 11.0, 96, 96), 50);
    // Not limited to 25..125: a small page in a wide window.
    EXPECT_EQ(fitWidthPercent(1944, 4.0, 96), 500);
}

// The layout cases share this window and vary only the page size. The frame is 24 smaller than the
// space it comes from: 1000 - 24 = 976 and 700 - 40 - 24 = 636.
PageLayoutInput windowOf(int pw, int ph) {
    PageLayoutInput in;
    in.statusBarWidth = 1000;  // frame width 976
    in.statusBarTop = 700;
    in.toolBarBottom = 40;  // frame height 636
    in.zoomedPageWidth = pw;
    in.zoomedPageHeight = ph;
    in.verticalBarWidth = 17;
    in.horizontalBarHeight = 17;
    return in;
}

TEST(LayOutPageView, PageThatFitsIsCentredWithoutBars) {
    PageLayout layout = computePageLayout(windowOf(816, 600));
    EXPECT_FALSE(layout.horizontalBarShown);
    EXPECT_FALSE(layout.verticalBarShown);
    // The page is centred across only: (976 - 816) / 2 = 80, plus 12. Its top stays at 44, so the
    // 36 spare pixels of height all lie below it.
    EXPECT_EQ(layout.pageArea.left, 80 + 12);
    EXPECT_EQ(layout.pageArea.top, 44);
    EXPECT_EQ(layout.pageArea.width, 816);
    EXPECT_EQ(layout.pageArea.height, 600);
}

TEST(LayOutPageView, NearlyFittingPageGetsNoBar) {
    // 981 by 641 is 5 more than the frame each way and is still shown whole. One pixel more, 982,
    // brings the bar, and the area falls back to the frame's 976.
    PageLayout layout = computePageLayout(windowOf(981, 641));
    EXPECT_FALSE(layout.horizontalBarShown);
    EXPECT_FALSE(layout.verticalBarShown);
    EXPECT_EQ(layout.pageArea.width, 981);
    layout = computePageLayout(windowOf(982, 100));
    EXPECT_TRUE(layout.horizontalBarShown);
    EXPECT_EQ(layout.pageArea.width, 976);
}

TEST(LayOutPageView, TallPageShowsOnlyTheVerticalBar) {
    PageLayout layout = computePageLayout(windowOf(816, 1056));
    EXPECT_FALSE(layout.horizontalBarShown);
    EXPECT_TRUE(layout.verticalBarShown);
    // The bar's 17 pixels are taken from the page's own width, although the frame would have room
    // for 816 + 17 = 833.
    EXPECT_EQ(layout.pageArea.width, 816 - 17);
    EXPECT_EQ(layout.pageArea.height, 636);
    // (976 - 799) / 2 = 88.5 -> 88; 88 - 8.5 = 79.5 -> 80; + 12.
    EXPECT_EQ(layout.pageArea.left, 92);
    EXPECT_EQ(layout.verticalBar.left, 92 + 799);
    EXPECT_EQ(layout.verticalBar.top, 44);
    EXPECT_EQ(layout.verticalBar.width, 17);
    EXPECT_EQ(layout.verticalBar.height, 636);
}

TEST(LayOutPageView, LargePageShowsBothBars) {
    PageLayout layout = computePageLayout(windowOf(2000, 2000));
    EXPECT_TRUE(layout.horizontalBarShown);
    EXPECT_TRUE(layout.verticalBarShown);
    // Each bar shortens the area in the other direction, giving 959 by 619. The horizontal bar is
    // as wide as the shortened area, so it ends where the vertical bar begins.
    EXPECT_EQ(layout.pageArea.width, 976 - 17);
    EXPECT_EQ(layout.pageArea.height, 636 - 17);
    EXPECT_EQ(layout.horizontalBar.left, layout.pageArea.left);
    EXPECT_EQ(layout.horizontalBar.top, 44 + 619);
    EXPECT_EQ(layout.horizontalBar.width, 959);
}

TEST(ScrolledPosition, StepsAndLimits) {
    // Positions run from 0 to 100; a line moves 3 and a page 15, so 99 stops at 100 and 10 at 0.
    // The thumb value counts only for ThumbReleased: with Other, 50 stays although the thumb says
    // 20.
    struct Case {
        int position;
        ScrollRequest request;
        int thumb;
        int after;
    } cases[] = {
        {50, ScrollRequest::LineForward, 0, 53},      {50, ScrollRequest::PageForward, 0, 65},
        {50, ScrollRequest::LineBack, 0, 47},         {50, ScrollRequest::PageBack, 0, 35},
        {99, ScrollRequest::LineForward, 0, 100},     {10, ScrollRequest::PageBack, 0, 0},
        {50, ScrollRequest::ThumbReleased, 20, 20},   {50, ScrollRequest::Other, 20, 50},
        {50, ScrollRequest::ThumbReleased, 140, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scrolledPosition(c.position, c.request, c.thumb), c.after)
            << c.position << " " << static_cast<int>(c.request);
}

TEST(ScrollPositionToward, ProportionalToTheClickedPoint) {
    EXPECT_EQ(scrollPositionToward(false, 40, 300, 2000, 1000), 0);
    // hidden = 0.5 * 1000 = 500; (500 + 300) * 100 / 2000 = 40.
    EXPECT_EQ(scrollPositionToward(true, 50, 300, 2000, 1000), 40);
    // (1000 + 1900) * 100 / 2000 = 145 and (0 - 500) * 100 / 2000 = -25 are both brought back into
    // 0 to 100.
    EXPECT_EQ(scrollPositionToward(true, 100, 1900, 2000, 1000), 100);
    EXPECT_EQ(scrollPositionToward(true, 0, -500, 2000, 1000), 0);
}

TEST(ShowSourceOffset, SkipsTheEdgeLine) {
    EXPECT_EQ(showSourceOffset(false, 70, 2000.0, 1000), 1);
    EXPECT_EQ(showSourceOffset(true, 0, 2000.0, 1000), 1);
    // At 100 the hidden part is 2000 - 1000 = 1000 pixels, plus the 1 that is also returned at
    // position 0.
    EXPECT_EQ(showSourceOffset(true, 100, 2000.0, 1000), 1001);
}

TEST(ShowsShrunkFullSizeDrawing, OnlyBelowFullSizeWithExactlyThatFlag) {
    EXPECT_TRUE(showsShrunkFullSizeDrawing(0.75, 2048));
    EXPECT_FALSE(showsShrunkFullSizeDrawing(0.75, 0));
    // The flags are compared as a whole, not tested for one bit, so an extra bit turns the result
    // off.
    EXPECT_FALSE(showsShrunkFullSizeDrawing(0.75, 2048 | 1));
    EXPECT_FALSE(showsShrunkFullSizeDrawing(1.0, 2048));
    EXPECT_FALSE(showsShrunkFullSizeDrawing(1.25, 2048));
}

TEST(IsInside, EdgesIncluded) {
    PixelRect area{10, 44, 100, 50};
    EXPECT_TRUE(isInside(area, 10, 44));
    // 10 + 100 = 110 and 44 + 50 = 94 still count as inside, which makes the area one pixel larger
    // each way than its width and height.
    EXPECT_TRUE(isInside(area, 110, 94));
    EXPECT_FALSE(isInside(area, 9, 60));
    EXPECT_FALSE(isInside(area, 111, 60));
    EXPECT_FALSE(isInside(area, 50, 95));
}

TEST(PageBitmapSize, SeventeenAndAHalfInchesGrownWhenADrawingNeedsMore) {
    // 17.5 * 96 = 1680 and 17.5 * 120 = 2100. The size returned goes into the next call, which is
    // how earlier growth is remembered.
    BitmapSize size = pageBitmapSize({0, 0}, 96, 120, 100, 100);
    EXPECT_EQ(size.width, 1680);
    EXPECT_EQ(size.height, 2100);
    size = pageBitmapSize(size, 96, 120, 3000, 500);
    // A drawing 3000 wide needs 3000 + 2. Each side grows on its own, so the height stays at 2100
    // for a drawing 500 high.
    EXPECT_EQ(size.width, 3002);
    EXPECT_EQ(size.height, 2100);
    // Never shrinks once grown.
    size = pageBitmapSize(size, 96, 120, 100, 100);
    EXPECT_EQ(size.width, 3002);
}

}  // namespace
}  // namespace zuvo
