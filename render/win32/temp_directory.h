// The system's temporary directory, where embedded bitmaps are written for
// the image loader.
#pragma once

#include <string>

namespace zuvo {

// The folder in UTF-8, whatever characters its path has, at most 300
// characters; empty when the system has none.
std::string systemTempDirectory();

}  // namespace zuvo
