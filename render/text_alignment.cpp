#include "render/text_alignment.h"

#include "format/document_header.h"
#include "format/page_records.h"
#include "format/plain_text.h"

namespace zuvo {

namespace {

int32_t halfRoundedDown(int32_t width) {
    return (width - (width < 0 ? 1 : 0)) / 2;
}

template <typename Text, typename WidthFn>
int32_t shiftOf(const Text& text, int16_t alignment, char decimalSeparator,
                const WidthFn& widthOf) {
    if (alignment != ZUVO_RIGHT && alignment != ZUVO_CENTER && alignment != ZUVO_DECIMAL) return 0;
    const Text trimmed = trimSpaces(text);
    // The visible length is applied to the text as stored, leading spaces and all.
    const int32_t width = widthOf(text.substr(0, trimmed.size()));
    if (alignment == ZUVO_RIGHT) return width;
    if (alignment == ZUVO_CENTER) return halfRoundedDown(width);

    // The separator's place is counted in the stored text, its head taken from
    // the trimmed one.
    using Unit = typename Text::value_type;
    const size_t separator =
        text.find(static_cast<Unit>(static_cast<unsigned char>(decimalSeparator)));
    if (separator == Text::npos || separator == 0) return width;
    return widthOf(trimTrailingSpaces(trimmed.substr(0, separator + 1)));
}

}  // namespace

int32_t textShift(const std::string& text, int16_t alignment, char decimalSeparator,
                  const TextWidthFn& widthOf) {
    return shiftOf(text, alignment, decimalSeparator, widthOf);
}

int32_t textShift(const std::u16string& text, int16_t alignment, char decimalSeparator,
                  const WideTextWidthFn& widthOf) {
    return shiftOf(text, alignment, decimalSeparator, widthOf);
}

int32_t numberShift(int32_t width, int16_t alignment) {
    if (alignment == ZUVO_RIGHT) return width;
    if (alignment == ZUVO_CENTER) return halfRoundedDown(width);
    return 0;
}

}  // namespace zuvo
