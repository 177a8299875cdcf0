// A self-extracting viewer made for a test: the document written into the
// test's folder as inside.zuv, then packed behind a stub program (zuvo.exe,
// or any file standing in for it) as package.exe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace zuvo {

// The package's path; empty when the document or the package could not be
// written.
std::string writePackagedDocument(const TempFolder& folder, const std::string& stub,
                                  const std::vector<uint8_t>& document);

}  // namespace zuvo
