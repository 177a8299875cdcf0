// Reads one profile string, from the main profile or a private profile file.
#pragma once

#include <string>

namespace zuvo::demo {

// The value of key in section, or defaultValue when the value is empty.
// "win.ini" (any case) and an empty file name mean the main profile.
std::string ReadIniString(const std::string& fileName, const std::string& section,
                          const std::string& key, const std::string& defaultValue);

}  // namespace zuvo::demo
