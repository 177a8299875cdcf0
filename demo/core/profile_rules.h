// Where the demo finds its sample files: a directory named in the main
// profile, always used with a trailing backslash.
#pragma once

#include <string>

namespace zuvo::demo {

constexpr char kSamplesProfileFile[] = "win.ini";
constexpr char kSamplesSection[] = "zuvo Samples";
constexpr char kSamplesKey[] = "zuvo";
constexpr char kDefaultSamplesDir[] = "c:\\zuvo";

// True when a profile file name stands for the system's main profile:
// "win.ini" in any letter case, or no name at all.
bool isMainProfile(const std::string& fileName);

// The directory with a backslash at its end (added only when missing).
std::string withTrailingBackslash(const std::string& directory);

}  // namespace zuvo::demo
