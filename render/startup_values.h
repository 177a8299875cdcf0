// The values rendering takes once at start-up, as read from the system:
// the screen's resolution and the user's decimal separator.
#pragma once

#include <cstdint>
#include <string>

namespace zuvo {

constexpr int32_t kDefaultScreenResolution = 96;
constexpr char kDefaultDecimalSeparator = '.';

// Pixels per inch as the desktop reports them; a value below 1 becomes 96.
int32_t screenResolutionOrDefault(int32_t pixelsPerInch);

// The separator from the profile's sDecimal value (read with "." as the
// default for a missing entry): its first character, or "." when the value
// is empty or begins with a space.
char decimalSeparatorFrom(const std::string& profileValue);

}  // namespace zuvo
