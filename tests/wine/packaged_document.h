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
                                  const std::vector<uint8_t>& document,
                                  const std::string& name = "package.exe");

// The machine a Windows program is built for (its PE header's Machine field:
// 0x14c for 32-bit x86, 0x8664 for x64); 0 when the file is no such program.
uint16_t programMachine(const std::string& path);

// The machine of the programs of this build, this test among them.
constexpr uint16_t kBuildMachine =
#ifdef _WIN64
    0x8664;
#else
    0x14c;
#endif

}  // namespace zuvo
