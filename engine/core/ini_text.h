// Reading ini-style text: "[Section]" lines, "Key=Value" lines, ";" and "#"
// comment lines and blank lines, with CRLF or LF line ends. Names and values
// are trimmed of spaces and tabs; section and key names match regardless of
// ASCII letter case.
#pragma once

#include <optional>
#include <string>

namespace zuvo {

bool hasIniSection(const std::string& text, const std::string& section);

// The value of the first "key=" line under a "[section]" line, in text order;
// nothing when no such line exists. Lines before the first section belong to
// none.
std::optional<std::string> iniValue(const std::string& text, const std::string& section,
                                    const std::string& key);

}  // namespace zuvo
