// The viewer's one message box, used by every part of the viewer.
#pragma once

#include <string>

namespace zuvo {

// Shows the text, in UTF-8, without surrounding spaces, with the open
// document's title (or the default caption) above it, an information icon
// and an OK button.
void showMessage(const std::string& text);

}  // namespace zuvo
