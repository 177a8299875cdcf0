/*
 * Gives 1.0 for zooms under 1.001, such as 0.5, when the flags equal kViewShrinkBelow100 exactly.
 */
#include "render/drawing_zoom.h"

#include "format/document_header.h"

namespace zuvo {

double drawingZoom(double viewZoom, int32_t viewFlags) {
    if (viewFlags == kViewShrinkBelow100 && viewZoom < 1.001) return 1.0;
    return viewZoom;
}

}  // namespace zuvo
