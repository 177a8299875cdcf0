// libFuzzer target: the zoom box and the jump dialog's entry. Window sizes,
// page setup, screen resolution and the texts typed or set come from the
// input, in the ranges the window system and the document can give; the
// fit percentages, the reading of the box, a click's zoom step read back
// through the box, and the page a jump entry names go through the viewer's
// rules. The checks: a typed percentage is limited to 25..125 and shown as
// such, a left click zooms in and a right click out, a jump lands on a page
// of the document.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "format/paper.h"
#include "format/plain_text.h"
#include "tests/fuzz/fuzz_support.h"
#include "viewer/core/jump_entry.h"
#include "viewer/core/zoom.h"

namespace {

using zuvo::fuzz::require;

// Window texts pass through buffers of 199 characters.
constexpr size_t kWindowText = 199;

struct ZoomBox {
    std::string fitWindowText, fitWidthText;
    int fitWindowPercent, fitWidthPercent;

    zuvo::ZoomReading read(const std::string& text) const {
        zuvo::ZoomReading reading = zuvo::readZoomText(text, fitWindowText, fitWidthText,
                                                       fitWindowPercent, fitWidthPercent);
        std::string key = zuvo::upperCased(zuvo::trimSpaces(text));
        bool fitName = key == zuvo::upperCased(zuvo::trimSpaces(fitWindowText)) ||
                       key == zuvo::upperCased(zuvo::trimSpaces(fitWidthText));
        if (!fitName) {
            require(reading.percent >= 25 && reading.percent <= 125);
            require(reading.boxText == std::to_string(reading.percent) + "%");
        }
        return reading;
    }
};

void checkJump(FuzzedDataProvider& in) {
    int32_t pageCount = in.ConsumeIntegral<int32_t>();
    std::string prompt = in.ConsumeRandomLengthString(kWindowText);
    std::string shown = zuvo::jumpPrompt(prompt, pageCount);
    require(shown.rfind(prompt, 0) == 0);
    std::string entry = in.ConsumeRandomLengthString(kWindowText);
    if (std::optional<int16_t> page = zuvo::jumpEntryPage(entry, pageCount))
        require(*page >= 1 && *page <= pageCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Window coordinates, a page of the document and the screen's resolution.
    int statusWidth = in.ConsumeIntegral<int16_t>();
    int statusTop = in.ConsumeIntegral<int16_t>();
    int toolBarBottom = in.ConsumeIntegral<int16_t>();
    zuvo::PageSetup setup = zuvo::normalizePageSetup(
        in.ConsumeIntegral<int16_t>(), in.ConsumeIntegral<int16_t>(), zuvo::ZUVO_BIN_AUTO);
    zuvo::PageSize page = zuvo::pageSizeInches(setup.paperSize, setup.landscape);
    int resolutionX = in.ConsumeIntegralInRange(1, 2400);
    int resolutionY = in.ConsumeIntegralInRange(1, 2400);
    zuvo::initialZoomEntry(in.ConsumeIntegral<int32_t>());

    ZoomBox box;
    box.fitWindowPercent = zuvo::fitWindowPercent(statusWidth, statusTop, toolBarBottom, page.width,
                                                  page.height, resolutionX, resolutionY);
    box.fitWidthPercent = zuvo::fitWidthPercent(statusWidth, page.width, resolutionX);
    box.fitWindowText = in.ConsumeRandomLengthString(kWindowText);
    box.fitWidthText = in.ConsumeRandomLengthString(kWindowText);
    checkJump(in);

    int percent = box.read(in.ConsumeRandomLengthString(kWindowText)).percent;
    // A click writes its percentage into the box, and the box is read again.
    double zoom = percent / 100.0;
    int in10 = zuvo::leftClickZoomPercent(zoom);
    int out10 = zuvo::rightClickZoomPercent(zoom);
    require(in10 > percent && out10 < percent);
    box.read(std::to_string(in10));
    box.read(std::to_string(out10));
    return 0;
}
