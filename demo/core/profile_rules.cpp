#include "demo/core/profile_rules.h"

#include <cctype>

namespace zuvo::demo {

bool isMainProfile(const std::string& fileName) {
    std::string upper = fileName;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper.empty() || upper == "WIN.INI";
}

std::string withTrailingBackslash(const std::string& directory) {
    if (!directory.empty() && directory.back() == '\\') return directory;
    return directory + '\\';
}

}  // namespace zuvo::demo
