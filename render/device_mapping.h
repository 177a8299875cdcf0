// Page positions in inches and widths in points to device units. One mapping
// serves every record: scale by resolution and zoom, add the offset, round to
// the nearest integer with halves going to the even neighbour.
#pragma once

#include <cstdint>

namespace zuvo {

struct DeviceMapping {
    int32_t resolutionX = 96, resolutionY = 96;  // device units per inch
    int32_t offsetX = 0, offsetY = 0;
    double zoom = 1.0;

    int32_t x(double inches) const;
    int32_t y(double inches) const;
    // A horizontal position less a shift in device units, rounded once.
    int32_t xLess(double inches, double shift) const;
    // Unrounded extents in device units.
    double width(double inches) const { return inches * resolutionX * zoom; }
    double height(double inches) const { return inches * resolutionY * zoom; }
    // A pen or border width in points.
    int32_t penWidth(double points) const;
};

// Round to nearest, halves to even, saturated to the 32-bit range.
int32_t roundHalfEven(double value);

}  // namespace zuvo
