// How far a text moves left of its mapped x for its alignment, in device units.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zuvo {

// Measures text in device units with the font selected for it.
using TextWidthFn = std::function<int32_t(const std::string&)>;
using WideTextWidthFn = std::function<int32_t(const std::u16string&)>;

// The shift of a text record: right alignment ends the last non-space
// character at x, centre alignment moves by half that width (rounded down),
// decimal alignment ends the separator at x (or acts as right alignment when
// the separator is missing or first), anything else does not move.
int32_t textShift(const std::string& text, int16_t alignment, char decimalSeparator,
                  const TextWidthFn& widthOf);
// The same for UTF-16 text (the separator is the same character).
int32_t textShift(const std::u16string& text, int16_t alignment, char decimalSeparator,
                  const WideTextWidthFn& widthOf);

// The shift of a page number or page count of the given width: right and
// centre as for text, every other alignment (decimal included) as left.
int32_t numberShift(int32_t width, int16_t alignment);

}  // namespace zuvo
