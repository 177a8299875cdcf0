// The file-open dialog shown when the viewer is started without a document.
#pragma once

#include <string>

namespace zuvo {

// The chosen file's full name in UTF-8, or an empty text when the user cancelled.
std::string askForDocument();

}  // namespace zuvo
