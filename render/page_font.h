// The logical font made for a font record, turned text and the page's
// default font.
#pragma once

#include <cstdint>
#include <string>

#include "render/drawing_device.h"

namespace zuvo {

constexpr size_t kMaxFaceName = 31;

// A font of the given size in points for a device of resolutionY units per
// inch vertically; the angle is in whole degrees, counter-clockwise.
LogicalFont pageFont(const std::string& face, int16_t style, double points, int32_t resolutionY,
                     int16_t angle = 0);

}  // namespace zuvo
