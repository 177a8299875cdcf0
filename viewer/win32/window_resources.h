// What the viewer prepares before any of its windows opens, and releases
// when the last has gone.
#pragma once

#include "viewer/win32/viewer_state.h"

namespace zuvo {

// The renderer's start-up values, the page and bookmark tables (left empty
// while a document is being built), page 1 as the current page, and the
// interface font, magnifier pointer and main menu.
void startWindows(ViewerState& state);

// The toolbar's images, the pointer, the font and a menu no window took.
void releaseWindowResources(ViewerState& state);

}  // namespace zuvo
