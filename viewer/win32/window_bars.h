// The main window's toolbar (with its images) and its status bar with the
// hidden progress bar. A part that cannot be made is left out.
#pragma once

namespace zuvo {

// Both fill in their handles in the viewer's window state.
void createToolbar();
void createStatusBar();

}  // namespace zuvo
