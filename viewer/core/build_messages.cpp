/*
 * Turns the raw data block of a build message into text, numbers and view decisions. copyDataText
 * bounds the bytes, readMessageNumber parses the text, and progressPosition clamps that number.
 * finishedPageView and buildingStatusText work on page numbers alone, and nothing here keeps state
 * between calls.
 */
#include "viewer/core/build_messages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace zuvo {

std::string copyDataText(const void* data, size_t byteCount) {
    if (data == nullptr || byteCount == 0) return {};
    const char* text = static_cast<const char*>(data);
    const void* nul = std::memchr(text, '\0', byteCount);
    size_t length =
        nul == nullptr ? byteCount : static_cast<size_t>(static_cast<const char*>(nul) - text);
    return std::string(text, length);
}

int32_t readMessageNumber(const std::string& text) {
    size_t pos = text.find_first_not_of(' ');
    if (pos == std::string::npos) return 0;
    double sign = 1;
    if (text[pos] == '+' || text[pos] == '-') {
        if (text[pos] == '-') sign = -1;
        ++pos;
    }
    auto isDigit = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    double value = 0;
    for (; isDigit(pos); ++pos) value = value * 10 + (text[pos] - '0');
    if (pos < text.size() && text[pos] == '.') {
        double scale = 0.1;
        for (++pos; isDigit(pos); ++pos, scale /= 10) value += (text[pos] - '0') * scale;
    }
    // Digits past the range only make the value saturate: a double of a few
    // hundred digits is still finite, and longer runs become infinity.
    double whole = std::floor(sign * value);
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    // The floor has already run on the signed value, so "-2.5" gives -3, not -2. The bounds are
    // tested before the cast because converting an out-of-range double to int32_t is undefined.
    if (!(whole > kLow)) return std::numeric_limits<int32_t>::min();
    if (!(whole < kHigh)) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(whole);
}

FinishedPageView finishedPageView(int16_t currentPage, int32_t builtPages) {
    // This test must come first: at page 0 with 1 page built, 0 also equals builtPages - 1 and
    // would count as a reload. Page 4 of 5 reloads; page 3 of 5 changes only the status.
    if (currentPage < 1 && builtPages > 0) return FinishedPageView::ShowFirstPage;
    if (currentPage == builtPages || currentPage == static_cast<int64_t>(builtPages) - 1)
        return FinishedPageView::ReloadCurrent;
    return FinishedPageView::StatusOnly;
}

int progressPosition(const std::string& text) {
    return std::clamp(readMessageNumber(text), 0, 100);
}

std::string buildingStatusText(int32_t currentPage, int32_t pageCount) {
    // The count is widened before adding, so INT32_MAX does not overflow.
    return std::to_string(currentPage) + " of ?  Building " +
           std::to_string(static_cast<int64_t>(pageCount) + 1);
}

}  // namespace zuvo
