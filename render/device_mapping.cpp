/*
 * Turns inches and points into whole device units, rounding once at the end of each calculation.
 */
#include "render/device_mapping.h"

#include <cmath>

namespace zuvo {

int32_t roundHalfEven(double value) {
    // Tested first, as NaN fails every comparison below and would reach the integer casts.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5) return static_cast<int32_t>(floor + 1);
    if (diff < 0.5) return static_cast<int32_t>(floor);
    // Exactly half: 2.5 goes to 2, 3.5 to 4 and -2.5 to -2.
    return std::fmod(floor, 2.0) == 0 ? static_cast<int32_t>(floor)
                                      : static_cast<int32_t>(floor + 1);
}

int32_t DeviceMapping::x(double inches) const {
    return roundHalfEven(width(inches) + offsetX);
}
int32_t DeviceMapping::y(double inches) const {
    return roundHalfEven(height(inches) + offsetY);
}

int32_t DeviceMapping::xLess(double inches, double shift) const {
    return roundHalfEven(width(inches) + offsetX - shift);
}

int32_t DeviceMapping::penWidth(double points) const {
    // 1.5 points at 96 units per inch and zoom 1 give 2.
    return roundHalfEven(points * zoom * resolutionX / 72.0);
}

}  // namespace zuvo
