#include "viewer/core/navigation.h"

#include <algorithm>

namespace zuvo {
namespace {

// The current page is 16-bit; a count beyond its range still maps to a page.
int16_t toPage(int32_t page) {
    return static_cast<int16_t>(std::clamp<int32_t>(page, INT16_MIN, INT16_MAX));
}

int16_t limitToDocument(int32_t page, int32_t pageCount) {
    if (page > pageCount) page = pageCount;
    if (page < 1) page = 1;
    return toPage(page);
}

}  // namespace

PageMove firstPage(int32_t) {
    return {1, true};
}

// With no page built yet this gives page 0; the next build message fixes it.
PageMove lastPage(int32_t pageCount) {
    return {toPage(pageCount), true};
}

PageMove nextPage(int16_t current, int32_t pageCount) {
    int32_t page = current + 1;
    if (page > pageCount) return {toPage(pageCount), false};
    return {toPage(page), true};
}

PageMove previousPage(int16_t current, int32_t) {
    int32_t page = current - 1;
    if (page < 1) return {1, false};
    return {toPage(page), true};
}

PageMove jumpToPage(int16_t before, int16_t chosen, int32_t pageCount) {
    if (chosen == before) return {before, false};
    return {limitToDocument(chosen, pageCount), true};
}

int16_t bookmarkTargetPage(int32_t bookmarkPage, int32_t pageCount) {
    return limitToDocument(bookmarkPage, pageCount);
}

NavigationButtons navigationButtonStates(int16_t current, int32_t pageCount) {
    if (current == pageCount) return {current > 1, false};
    if (current == 1) return {false, pageCount > 1};
    return {true, true};
}

}  // namespace zuvo
