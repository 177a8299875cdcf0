// What one drawing call hands from record to record: the device, the mapping
// in force, the text state, and the objects created for this call beside the
// device's own ones that replaced them. Made afresh for every call.
#pragma once

#include <cstdint>
#include <string>

#include "render/device_mapping.h"
#include "render/drawing_device.h"
#include "render/drawing_objects.h"
#include "render/page_limits.h"
#include "render/page_renderer.h"
#include "render/paint_budget.h"

namespace zuvo {

// The current font as the records describe it.
struct TextState {
    std::string face = "Arial";
    int16_t style = 0;
    float size = 0;  // points
    uint32_t colour = 0;
    // The font made for unturned text, as handed to the device; Unicode
    // text is drawn with the same font made with the default character set.
    LogicalFont selected;
};

struct PageContext {
    PageContext(DrawingDevice& d, RenderHost& h, const RenderSettings& s, const RenderTarget& t)
        : device(d),
          host(h),
          settings(s),
          printer(t.printer),
          page(t.page),
          textObserver(t.textObserver),
          objects(d) {
        mapping.resolutionX = t.resolutionX;
        mapping.resolutionY = t.resolutionY;
        mapping.offsetX = t.offsetX;
        mapping.offsetY = t.offsetY;
    }

    DrawingDevice& device;
    RenderHost& host;
    const RenderSettings& settings;
    bool printer;
    int16_t page;
    TextObserver* textObserver;
    int32_t record = -1;    // the position of the record being drawn
    DeviceMapping mapping;  // zoom set once the page's zoom is known
    PageLimits limits;      // set with the zoom
    PaintBudget paint;      // what lines and rectangles may still cover
    TextState text;
    // The font, pen and brush kept selected: the device gets its own back and
    // the created ones are deleted when the call ends, whichever way it ends.
    PageObjects objects;
};

}  // namespace zuvo
