// Scrolling the page view by the wheel and the keyboard: how far a step
// goes, and when it carries on to the next or previous page as document
// viewers do.
#pragma once

#include <cstdint>

namespace zuvo {

// A wheel's delta is counted in 120ths of a notch; fine-grained wheels send
// less at a time. Whole notches come out, the rest waits for the next
// delta in the same direction.
class WheelNotches {
  public:
    static constexpr int kDeltaPerNotch = 120;
    // The whole notches (signed) that delta completes.
    int add(int delta);
    void reset() { carried_ = 0; }

  private:
    int carried_ = 0;
};

// The system's "lines per notch" value that means a screen per notch.
constexpr unsigned kWheelScrollsScreens = 0xFFFFFFFFu;

// Scroll-bar units (0 to 100 over the page's hidden part) that fill one
// screen of the page area, a little overlap kept; at least one line.
int screenScrollUnits(int zoomedPageSize, int pageAreaSize);

// Scroll-bar units for notches of the wheel (positive: down or right).
int wheelScrollUnits(int notches, unsigned linesPerNotch, int screenUnits);

struct VerticalScroll {
    int position;  // the bar's new position
    int pageStep;  // -1, 0 or +1: the page to show instead
};

// Scrolls the page by units; a step that starts at the bottom (or the top)
// of the page, or on a page with nothing to scroll, goes to the top of the
// next page (or the bottom of the previous one) instead. At the document's
// ends nothing moves.
VerticalScroll scrollAcrossPages(bool barShown, int position, int units, int16_t page,
                                 int32_t pageCount);

// Scrolls within the page only (the horizontal bar, the arrow keys).
int scrollWithinPage(bool barShown, int position, int units);

// The bar position that shows the pixels low to high of the zoomed page
// (a found text): unchanged when they are in view already, else with them
// in the middle of the page area, or their start at its edge when they do
// not fit.
int positionShowing(bool barShown, int position, int low, int high, int zoomedPageSize,
                    int pageAreaSize);

}  // namespace zuvo
