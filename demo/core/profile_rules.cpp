/*
 * Compares profile names without regard to case and completes directory paths, leaving its
 * arguments unchanged.
 */
#include "demo/core/profile_rules.h"

#include "format/plain_text.h"

namespace zuvo::demo {

bool isMainProfile(const std::string& fileName) {
    std::string upper = upperCased(fileName);
    return upper.empty() || upper == "WIN.INI";
}

std::string withTrailingBackslash(const std::string& directory) {
    if (!directory.empty() && directory.back() == '\\') return directory;
    // An empty directory becomes a lone backslash.
    return directory + '\\';
}

}  // namespace zuvo::demo
