// Reading ini-style text: "[Section]" lines, "Key=Value" lines, ";" and "#"
// comment lines and blank lines, with CRLF or LF line ends. Names and values
// are trimmed of spaces and tabs; section and key names match regardless of
// ASCII letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuvo {

// The "key=value" lines under every "[section]" line of one name, read in one
// pass over the text, for a reader that asks for many keys. It holds views
// into the text, which must outlive it.
class IniSection {
  public:
    IniSection(const std::string& text, const std::string& section);

    // True when the text has a line naming the section.
    bool found() const { return found_; }
    // The value of the first line of that key, in text order.
    std::optional<std::string> value(const std::string& key) const;

  private:
    bool found_ = false;
    std::vector<std::pair<std::string_view, std::string_view>> entries_;
};

bool hasIniSection(const std::string& text, const std::string& section);

// The value of the first "key=" line under a "[section]" line, in text order;
// nothing when no such line exists. Lines before the first section belong to
// none.
std::optional<std::string> iniValue(const std::string& text, const std::string& section,
                                    const std::string& key);

}  // namespace zuvo
