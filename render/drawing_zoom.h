// The zoom a page is drawn at on the screen.
#pragma once

#include <cstdint>

namespace zuvo {

// Documents that ask for it (view flags 2048) are drawn at full size below
// 100 %, and the page view shrinks the picture instead.
double drawingZoom(double viewZoom, int32_t viewFlags);

}  // namespace zuvo
