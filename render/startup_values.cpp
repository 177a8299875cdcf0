/*
 * Replaces unusable system readings with fixed defaults: a resolution of 0 or -5 becomes 96, while
 * 1 stays 1.
 */
#include "render/startup_values.h"

namespace zuvo {

int32_t screenResolutionOrDefault(int32_t pixelsPerInch) {
    return pixelsPerInch < 1 ? kDefaultScreenResolution : pixelsPerInch;
}

char decimalSeparatorFrom(const std::string& profileValue) {
    if (profileValue.empty() || profileValue[0] == ' ') return kDefaultDecimalSeparator;
    return profileValue[0];
}

}  // namespace zuvo
