// The system's temporary directory, where embedded bitmaps are written for
// the image loader.
#pragma once

#include <string>

namespace zuvo {

// GetTempPathA's answer, at most 300 characters; empty when it has none.
std::string systemTempDirectory();

}  // namespace zuvo
