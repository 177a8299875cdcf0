/*
 * Pins the conversions between message text and page numbers: reading a number or a progress
 * position out of text, copying text out of a counted block, wording the build status, and
 * choosing what to show when a page is finished. Each test hands literal inputs to one function
 * and compares the returned value. The tests share no state, so their order does not matter.
 */
#include "viewer/core/build_messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace zuvo {
namespace {

// Leading spaces and one sign are accepted and reading stops at the first character that does not
// fit. A fraction rounds towards minus infinity, not towards zero: "7.9" gives 7 but "-2.5" gives
// -3. Text without a digit gives 0.
TEST(ReadMessageNumber, ReadsLikeADecimalReaderAndRoundsDown) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    const Case cases[] = {
        {"261", 261},
        {"   4711", 4711},
        {"150", 150},
        {"12abc", 12},
        {"12 34", 12},
        {"7.9", 7},
        {"0.5", 0},
        {"-3", -3},
        {"-2.5", -3},
        {"+8", 8},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"\t5", 0},  // only spaces are skipped
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"99999999999999999999", std::numeric_limits<int32_t>::max()},
        {"-99999999999999999999", std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) EXPECT_EQ(readMessageNumber(c.text), c.expected) << c.text;
}

// A thousand nines overflow a 64-bit integer and even a double, so the reader must clamp instead
// of relying on a wider type.
TEST(ReadMessageNumber, AThousandDigitsSaturate) {
    EXPECT_EQ(readMessageNumber(std::string(1000, '9')), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(readMessageNumber("-" + std::string(1000, '9')), std::numeric_limits<int32_t>::min());
}

TEST(CopyDataText, StopsAtTheFirstNulOrTheByteCount) {
    // The byte count passed is 6, yet the two nines behind the NUL must not appear in the result.
    const char block[] = {'2', '6', '1', '\0', '9', '9'};
    EXPECT_EQ(copyDataText(block, sizeof block), "261");
    // A sender that left the NUL out is read only as far as its byte count.
    const char unterminated[] = {'4', '2', '7', '7'};
    EXPECT_EQ(copyDataText(unterminated, 2), "42");
    EXPECT_EQ(copyDataText(block, 0), "");
    EXPECT_EQ(copyDataText(nullptr, 12), "");
}

// The second argument is one less than the page shown as building: 9 gives "Building 10". At the
// largest int32_t the sum is 2147483648, which 32 signed bits cannot hold, so the addition has to
// be wider.
TEST(BuildingStatusText, ShowsTheCurrentPageAndThePageBeingBuilt) {
    EXPECT_EQ(buildingStatusText(1, 0), "1 of ?  Building 1");
    EXPECT_EQ(buildingStatusText(7, 9), "7 of ?  Building 10");
    EXPECT_EQ(buildingStatusText(0, 32767), "0 of ?  Building 32768");
    EXPECT_EQ(buildingStatusText(1, std::numeric_limits<int32_t>::max()),
              "1 of ?  Building 2147483648");
}

}  // namespace
}  // namespace zuvo

namespace zuvo {
namespace {

// A reload is due when the finished page is the current one or the next. With no current page (0
// or below) a finished page 1 or later shows the first page, and this goes before the neighbour
// rule: 0 and 1 are neighbours, yet the result is ShowFirstPage.
TEST(FinishedPageView, ReloadsTheNewPageAndTheOneBefore) {
    struct Case {
        int16_t current;
        int32_t built;
        FinishedPageView view;
    } cases[] = {
        {1, 1, FinishedPageView::ReloadCurrent},  // the first page arrives
        {7, 9, FinishedPageView::StatusOnly},     // page 9 leaves page 7 alone
        {7, 8, FinishedPageView::ReloadCurrent},  // page 8 moves page 7's end
        {7, 7, FinishedPageView::ReloadCurrent},
        {0, 1, FinishedPageView::ShowFirstPage},  // "last page" before any page
        {-4, 3, FinishedPageView::ShowFirstPage},
        {0, 0, FinishedPageView::ReloadCurrent},
        {2, 10, FinishedPageView::StatusOnly},
    };
    for (const Case& c : cases)
        EXPECT_EQ(finishedPageView(c.current, c.built), c.view) << c.current << "/" << c.built;
}

// Values are clamped to 0 through 100 after the number is read, and text that is no number counts
// as 0.
TEST(ProgressPosition, LimitedToTheBar) {
    EXPECT_EQ(progressPosition("42"), 42);
    EXPECT_EQ(progressPosition("150"), 100);
    EXPECT_EQ(progressPosition("-5"), 0);
    EXPECT_EQ(progressPosition("half"), 0);
    EXPECT_EQ(progressPosition(" 99.9"), 99);
}

}  // namespace
}  // namespace zuvo
