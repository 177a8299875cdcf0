// The system's temporary directory, where embedded bitmaps are written for
// the image loader.
#pragma once

#include <string>

namespace zuvo {

// GetTempPathA's answer, at most 300 characters; empty when it has none.
std::string systemTempDirectory();
// The same folder in UTF-8, whatever characters its path has.
std::string systemTempDirectoryUtf8();

}  // namespace zuvo
