// How much a page's lines and rectangles may paint. Each shape costs the
// device time for every unit of the page it covers, so a page of thousands
// of page-sized shapes (borders as wide as the page, say) would keep a
// device busy for minutes. No real page paints its own area more than a few
// times over; the budget allows kPaintBudgetPages times, then refuses every
// further shape but the small ones, which are always drawn.
#pragma once

#include "render/page_limits.h"

namespace zuvo {

// The page's area this many times over.
constexpr double kPaintBudgetPages = 64;
// A shape that covers at most this share of the page is always drawn.
constexpr double kSmallShapeShare = 0.01;

class PaintBudget {
  public:
    PaintBudget() = default;
    explicit PaintBudget(const DeviceBounds& page);

    // Whether a box in device units with corners in any order, grown by
    // reach on every side, may be painted; what it covers of the page is
    // charged when so.
    bool spendOnBox(double x1, double y1, double x2, double y2, double reach);
    // The same for a line from (x1, y1) to (x2, y2) with a pen of the given
    // width in device units.
    bool spendOnLine(double x1, double y1, double x2, double y2, double width);

  private:
    bool spend(double area);

    DeviceBounds page_;
    double pageArea_ = 0;
    double spent_ = 0;
};

}  // namespace zuvo
