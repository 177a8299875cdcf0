// An optional listener to the renderer's text output: told where every text
// it draws went, while that text's font is still selected, so that it can
// measure parts of the text exactly as they were drawn (the viewer marks a
// found text this way).
#pragma once

#include <cstdint>
#include <string>

#include "render/drawing_device.h"

namespace zuvo {

// Where one text was drawn on the device.
struct DrawnText {
    // The position of the record that drew it among the page's records, as
    // PageRecordReader yields them, counted from 0.
    int32_t record = 0;
    int32_t x = 0, y = 0;  // the point handed to the device's text call
    TextAlign align = TextAlign::LeftTop;
    int16_t angle = 0;     // whole degrees, counter-clockwise; 0 for level text
    bool clipped = false;  // drawn clipped to clip
    DeviceRect clip;
};

class TextObserver {
  public:
    virtual ~TextObserver() = default;
    // The text as the device got it; device still has its font selected.
    virtual void textDrawn(DrawingDevice& device, const DrawnText& where,
                           const std::string& text) = 0;
    virtual void textDrawn(DrawingDevice& device, const DrawnText& where,
                           const std::u16string& text) = 0;
};

}  // namespace zuvo
