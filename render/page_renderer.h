// Draws one page's records on a drawing device: device mapping, the per-call
// drawing state and its clean-up, the printer page start, and the dispatch of
// every record. Nothing here touches a platform: the device and the host
// supply all of that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "format/file_access.h"
#include "format/paper.h"
#include "render/drawing_device.h"
#include "render/printer_page_start.h"
#include "render/text_observer.h"

namespace zuvo {

// Where one call draws: the inputs of a drawing call besides the page's bytes.
struct RenderTarget {
    int16_t page = 1;  // the number page-number records print
    int32_t resolutionX = 96, resolutionY = 96;
    int32_t offsetX = 0, offsetY = 0;
    bool printer = false;
    // Printer only: the job's device-mode block, changed in place for this
    // page (never beyond size bytes); null or size 0 when there is none.
    uint8_t* deviceMode = nullptr;
    size_t deviceModeSize = 0;
    // Told where each text goes; null when nobody asks.
    TextObserver* textObserver = nullptr;
};

// Values that hold for a whole document or run.
struct RenderSettings {
    int32_t viewFlags = 0;  // the header's; 2048 draws small zooms at full size
    int32_t pageCount = 0;  // what page-count records print
    char decimalSeparator = '.';
    int32_t screenResolutionY = 96;  // the page's default font is made for the screen
};

// What the screen path tells the page view about the page it draws.
struct PageGeometry {
    PageSetup setup;  // range rules applied
    PageSize size;    // inches, landscape swapped
};

// The renderer's way back to the program that calls it.
class RenderHost {
  public:
    virtual ~RenderHost() = default;
    // Screen path: the page is about to be drawn; store its geometry and lay
    // the page view out for its size (which may change the zoom).
    virtual void layOutForPage(const PageGeometry& geometry) = 0;
    // The zoom in force (1.0 = 100 %); printing holds it at 1.0.
    virtual double zoom() const = 0;
    // An interface-text record: number and text for the viewer's text table.
    virtual void interfaceText(int16_t number, const std::string& text) = 0;
    // A record code that is not ours stopped the page: tell the user.
    virtual void unknownRecordCode(int16_t code) = 0;
    // Files for bitmaps: existence tests, and the temporary copies of embedded ones.
    virtual FileAccess& files() = 0;
    // A bitmap's file name as the document stores it (bytes in the ANSI code
    // page) in the form files() takes; unchanged unless the host says.
    virtual std::string documentFileName(const std::string& stored) { return stored; }
    virtual std::string temporaryDirectory() = 0;
};

// Draws the page whose bytes are given (empty when the page has none). On a
// printer the answer says whether the page was started: a page the printer
// refused is not drawn, and the caller's job cannot go on. The screen path
// always answers Started.
PageStart renderPage(DrawingDevice& device, const std::vector<uint8_t>& pageBytes,
                     const RenderTarget& target, const RenderSettings& settings, RenderHost& host);

}  // namespace zuvo
