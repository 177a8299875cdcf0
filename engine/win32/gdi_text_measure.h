// Text widths for wrapping, measured through GDI with the fonts the viewer
// draws with, at a scale fine enough that rounding does not add up.
#pragma once

#include "engine/core/engine_document.h"

namespace zuvo {

// A measure that keeps its device context and the last font it made.
FontMeasure gdiFontMeasure();

}  // namespace zuvo
