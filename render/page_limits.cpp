#include "render/page_limits.h"

#include <algorithm>
#include <cmath>

namespace zuvo {

namespace {

constexpr double kPointsPerInch = 72.0;

// Which sides of the box a point lies beyond.
enum Beyond : unsigned { kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8 };

// Each step puts one end onto an edge it lay beyond: two for each end suffice, and
// rounding may ask for one more.
constexpr int kMaxClipSteps = 8;

}  // namespace

PageLimits::PageLimits(const PageSize& page, const DeviceMapping& mapping)
    : width_(page.width),
      height_(page.height),
      diagonal_(std::hypot(static_cast<double>(page.width), static_cast<double>(page.height))) {
    page_.left = mapping.offsetX;
    page_.top = mapping.offsetY;
    page_.right = mapping.width(width_) + mapping.offsetX;
    page_.bottom = mapping.height(height_) + mapping.offsetY;
}

double PageLimits::x(double inches) const {
    return std::clamp(inches, -diagonal_, width_ + diagonal_);
}

double PageLimits::y(double inches) const {
    return std::clamp(inches, -diagonal_, height_ + diagonal_);
}

double PageLimits::across(double inches) const {
    const double most = width_ + 2 * diagonal_;
    return std::clamp(inches, -most, most);
}

double PageLimits::points(double points) const {
    const double most = diagonal_ * kPointsPerInch;
    return std::clamp(points, -most, most);
}

bool PageLimits::clipSegment(double& x1, double& y1, double& x2, double& y2) const {
    const double left = -diagonal_, right = width_ + diagonal_;
    const double top = -diagonal_, bottom = height_ + diagonal_;
    auto beyond = [&](double x, double y) {
        unsigned sides = 0;
        if (x < left) sides |= kLeft;
        if (x > right) sides |= kRight;
        if (y < top) sides |= kAbove;
        if (y > bottom) sides |= kBelow;
        return sides;
    };
    // Each cut sets the coordinate of the edge exactly and takes the other
    // from the line, so that far ends keep the line's direction.
    for (int step = 0; step < kMaxClipSteps; ++step) {
        const unsigned first = beyond(x1, y1), second = beyond(x2, y2);
        if ((first | second) == 0) return true;
        if ((first & second) != 0) return false;
        const unsigned sides = first != 0 ? first : second;
        double x, y;
        if (sides & kAbove) {
            x = x1 + (x2 - x1) * (top - y1) / (y2 - y1);
            y = top;
        } else if (sides & kBelow) {
            x = x1 + (x2 - x1) * (bottom - y1) / (y2 - y1);
            y = bottom;
        } else if (sides & kLeft) {
            y = y1 + (y2 - y1) * (left - x1) / (x2 - x1);
            x = left;
        } else {
            y = y1 + (y2 - y1) * (right - x1) / (x2 - x1);
            x = right;
        }
        if (sides == first) {
            x1 = x;
            y1 = y;
        } else {
            x2 = x;
            y2 = y;
        }
    }
    // Rounding kept an end a hair outside: hold both to the box.
    x1 = this->x(x1);
    y1 = this->y(y1);
    x2 = this->x(x2);
    y2 = this->y(y2);
    return true;
}

bool PageLimits::reachesPage(double x1, double y1, double x2, double y2, double reach) const {
    return std::max(x1, x2) + reach >= page_.left && std::min(x1, x2) - reach <= page_.right &&
           std::max(y1, y2) + reach >= page_.top && std::min(y1, y2) - reach <= page_.bottom;
}

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace zuvo
