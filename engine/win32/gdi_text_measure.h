// Text widths for wrapping, measured through GDI with the fonts the viewer
// draws with, at a scale fine enough that rounding does not add up.
#pragma once

#include "engine/core/engine_document.h"

namespace zuvo {

// Measures for ANSI and UTF-16 text that share one device context and keep
// the last font they made.
FontMeasures gdiFontMeasures();

}  // namespace zuvo
