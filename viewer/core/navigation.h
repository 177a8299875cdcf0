// Moving the current page and the states of the toolbar's navigation buttons.
#pragma once

#include <cstdint>

namespace zuvo {

struct PageMove {
    int16_t page;
    // False when only the buttons are renewed (a step past either end) or,
    // for a jump, nothing happens at all.
    bool renewAll;
};

PageMove firstPage(int32_t pageCount);
PageMove lastPage(int32_t pageCount);
PageMove nextPage(int16_t current, int32_t pageCount);
PageMove previousPage(int16_t current, int32_t pageCount);
// The page the jump dialog left; nothing happens when it is unchanged.
PageMove jumpToPage(int16_t before, int16_t chosen, int32_t pageCount);
// Bookmarks naming a page outside the document lead to its first or last page.
int16_t bookmarkTargetPage(int32_t bookmarkPage, int32_t pageCount);

struct NavigationButtons {
    bool firstAndPrevious;
    bool nextAndLast;
};

NavigationButtons navigationButtonStates(int16_t current, int32_t pageCount);

}  // namespace zuvo
