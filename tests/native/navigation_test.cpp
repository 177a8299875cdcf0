/*
 * Checks the page arithmetic of the viewer: which navigation buttons are enabled, where each
 * command leads, and what the status line says about the page reached. The functions take the
 * current page and the count as plain numbers and hold no state, so each table row stands alone.
 * The odd rows matter most, such as a count of 0 while the document is still being built or a page
 * outside the count.
 */
#include "viewer/core/navigation.h"

#include <gtest/gtest.h>

#include <vector>

#include "viewer/core/status_text.h"

namespace zuvo {
namespace {

TEST(NavigationButtonStates, Table) {
    struct Case {
        int16_t current;
        int32_t pageCount;
        bool firstAndPrevious;
        bool nextAndLast;
    } cases[] = {
        {1, 1, false, false},  // one-page document
        {5, 5, true, false},  {1, 5, false, true},  {3, 5, true, true},
        {0, 0, false, false}, {1, 0, false, false}, {2, 1, true, true},
    };
    for (const Case& c : cases) {
        NavigationButtons b = navigationButtonStates(c.current, c.pageCount);
        EXPECT_EQ(b.firstAndPrevious, c.firstAndPrevious) << c.current << "/" << c.pageCount;
        EXPECT_EQ(b.nextAndLast, c.nextAndLast) << c.current << "/" << c.pageCount;
    }
}

TEST(PageCommands, MoveAndStopAtTheEnds) {
    struct Case {
        const char* name;
        PageMove move;
        int16_t page;
        bool renewAll;
    } cases[] = {
        {"next", nextPage(2, 5), 3, true},
        {"next on last", nextPage(5, 5), 5, false},
        {"previous", previousPage(3, 5), 2, true},
        {"previous on first", previousPage(1, 5), 1, false},
        {"first on first", firstPage(5), 1, true},
        {"last", lastPage(5), 5, true},
        {"last while building nothing", lastPage(0), 0, true},
        {"next from 0 while building", nextPage(0, 0), 0, false},
        {"last of a huge count", lastPage(70000), INT16_MAX, true},
        {"jump", jumpToPage(1, 4, 5), 4, true},
        {"jump to the page shown", jumpToPage(3, 3, 5), 3, false},
        {"jump past the end", jumpToPage(1, 9, 5), 5, true},
        {"jump below 1", jumpToPage(2, -3, 5), 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.move.page, c.page) << c.name;
        EXPECT_EQ(c.move.renewAll, c.renewAll) << c.name;
    }
}

TEST(BookmarkTargetPage, LimitedToTheDocument) {
    EXPECT_EQ(bookmarkTargetPage(3, 5), 3);
    EXPECT_EQ(bookmarkTargetPage(0, 5), 1);
    EXPECT_EQ(bookmarkTargetPage(-7, 5), 1);
    EXPECT_EQ(bookmarkTargetPage(99, 5), 5);
}

TEST(PageBookmarkSummary, FirstAndLastNonBlankTitlesOfThePage) {
    std::vector<Bookmark> bookmarks = {
        {1, "Intro"}, {2, " Alpha "}, {2, "Beta"}, {2, "Gamma  "}, {3, "Only"},
        {4, "Kept"},  {4, "   "},     {5, "  "},   {5, "Late"},    {6, " "},
        {7, "A"},     {8, "x"},       {7, "B"},
    };
    struct Case {
        int32_t page;
        const char* summary;
    } cases[] = {
        {1, "Intro"}, {2, "Alpha ... Gamma"}, {3, "Only"}, {4, "Kept"}, {5, "Late"},
        {6, ""},      {7, "A ... B"},         {9, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageBookmarkSummary(bookmarks, c.page), c.summary) << c.page;
}

TEST(PageStatusText, NumbersThenSevenSpacesThenSummary) {
    EXPECT_EQ(pageStatusText("Page", "of", 2, 12, "Alpha ... Gamma"),
              "Page 2 of 12       Alpha ... Gamma");
    // The seven spaces stay even when no summary follows.
    EXPECT_EQ(pageStatusText("Page", "of", 1, 1, ""), "Page 1 of 1       ");
}

}  // namespace
}  // namespace zuvo
