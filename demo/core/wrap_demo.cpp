#include "demo/core/wrap_demo.h"

#include <algorithm>

#include "demo/core/engine_results.h"
#include "demo/core/sample_colours.h"

namespace zuvo::demo {
namespace {

// Explains the box under it on every page, then sets the wrapped text's font.
void writeCaption(WrapDemoCalls& calls) {
    calls.font(1, 9, kBlue, "Arial");
    calls.text(2, 8.0f, kLeft, "The text above is wrapped in a rectangle");
    calls.text(2, 8.2f, kLeft, "1 inch over and 1 inch down to 3 inches");
    calls.text(2, 8.4f, kLeft, "over and 3 inches down.");
    calls.font(0, 10, kBlack, "Times New Roman");
}

}  // namespace

void writeWrapDemo(WrapDemoCalls& calls) {
    writeCaption(calls);
    std::string current = kWrapDemoText;
    int16_t remaining = static_cast<int16_t>(current.size());
    for (;;) {
        const int16_t consumed = low16(calls.wrapText(1, 1, 3, 3, kWrapLeading, current));
        if (consumed == 0) break;
        remaining = static_cast<int16_t>(remaining - consumed);
        if (remaining < 1) break;
        calls.newPage(0, 0, 0);
        writeCaption(calls);
        // A count beyond the text (or below zero) cannot cut it further.
        const std::size_t from =
            std::min(static_cast<std::size_t>(std::max<int16_t>(consumed, 0)), current.size());
        current = current.substr(from, kWrapCarryLimit);
    }
    const int16_t lines = low16(calls.wrapCount());
    calls.font(0, 9, kRed, "Arial");
    // Single precision at each step, on every FPU.
    const float below = static_cast<float>(lines) * kWrapLeading;
    const float y = 1.0f + below;
    calls.text(1, y, kLeft, "This line follows the wrapped text and shows how to use zvWrapCount");
}

}  // namespace zuvo::demo
