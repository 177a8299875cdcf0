// The viewer's own program file: its name, and whether it carries a
// document of its own (a self-extracting viewer).
#pragma once

#include <cstdint>
#include <string>

namespace zuvo {

// The running program's full file name in UTF-8, at most 400 characters, without
// surrounding spaces.
std::string ownProgramPath();

// Where the document inside the program file at path begins, or 0 when the
// file is no self-extracting viewer or cannot be read.
int64_t findSelfExtractBase(const std::string& programPath);

}  // namespace zuvo
