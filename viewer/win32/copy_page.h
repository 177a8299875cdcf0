// Copying the page shown to the clipboard: its text for editors, a bitmap at
// the screen's resolution, and an enhanced metafile that word processors
// paste as a sharp page.
#pragma once

namespace zuvo {

// Puts the current page of the open document on the clipboard, owned by the
// main window, as Unicode text (its lines in reading order; left out for a
// page without text), a device-independent bitmap at 100 % on white, and an
// enhanced metafile of the page's size. The page view and the document's
// loaded page stay as they are. True when every format was placed; on
// failure the clipboard holds none of them and nothing is shown.
bool copyPageToClipboard();

}  // namespace zuvo
