// Writing a 24-bit page image (a DibPage) as a Windows bitmap file.
#pragma once

#include <cstdint>
#include <string>

#include "render/win32/dib_page.h"

namespace zuvo {

// A file that could not be written whole is removed.
bool writeBitmapFile(const DibPage& page, const std::string& path, int32_t dpi);

}  // namespace zuvo
