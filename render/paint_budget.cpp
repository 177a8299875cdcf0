#include "render/paint_budget.h"

#include <algorithm>
#include <cmath>

namespace zuvo {

namespace {

// A shape paints at least one unit across, however thin.
double atLeastOne(double extent) {
    return std::max(extent, 1.0);
}

}  // namespace

PaintBudget::PaintBudget(const DeviceBounds& page)
    : page_(page),
      pageArea_(atLeastOne(page.right - page.left) * atLeastOne(page.bottom - page.top)) {}

bool PaintBudget::spendOnBox(double x1, double y1, double x2, double y2, double reach) {
    const double left = std::max(std::min(x1, x2) - reach, page_.left);
    const double right = std::min(std::max(x1, x2) + reach, page_.right);
    const double top = std::max(std::min(y1, y2) - reach, page_.top);
    const double bottom = std::min(std::max(y1, y2) + reach, page_.bottom);
    return spend(atLeastOne(right - left) * atLeastOne(bottom - top));
}

bool PaintBudget::spendOnLine(double x1, double y1, double x2, double y2, double width) {
    // Its length and a pen's width at the ends, times the pen's width.
    const double thickness = atLeastOne(std::fabs(width));
    return spend((std::hypot(x2 - x1, y2 - y1) + thickness) * thickness);
}

bool PaintBudget::spend(double area) {
    area = std::min(area, pageArea_);
    const bool small = area <= kSmallShapeShare * pageArea_;
    if (!small && spent_ + area > kPaintBudgetPages * pageArea_) return false;
    spent_ += area;
    return true;
}

}  // namespace zuvo
