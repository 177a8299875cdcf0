/*
 * Parses ini-style text once, when an IniSection is constructed: forEachLine cuts the text into
 * trimmed lines, and the constructor keeps the key and value views found under the wanted section.
 * Lookups scan those pairs afterwards without touching the line structure again, and value() hands
 * back a copy. The two free functions build a temporary IniSection per call, so each call parses
 * the whole text.
 */
#include "engine/core/ini_text.h"

#include <string_view>

namespace zuvo {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

char asciiLower(char c) {
    // Bytes outside A to Z pass unchanged, so accented letters match only in the same case,
    // whatever the locale.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    }
    return true;
}

// Walks the text line by line.
template <typename Visit>
void forEachLine(const std::string& text, Visit visit) {
    std::string_view rest(text);
    // A byte-order mark left by an editor is not part of the first line.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Without a further newline, substr has taken the whole remainder, and emptying the rest
        // ends the loop.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        visit(trimmed(line));
    }
}

bool isComment(std::string_view line) {
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

// The name of a "[name]" line, or nothing when the line is something else.
std::optional<std::string_view> sectionName(std::string_view line) {
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return trimmed(line.substr(1, line.size() - 2));
}

}  // namespace

IniSection::IniSection(const std::string& text, const std::string& section) {
    const std::string_view wanted = trimmed(section);
    bool inSection = false;
    forEachLine(text, [&](std::string_view line) {
        if (line.empty() || isComment(line)) return;
        if (std::optional<std::string_view> name = sectionName(line)) {
            inSection = sameName(*name, wanted);
            // Stays true once a header matched; a later header of another name clears only
            // inSection. Sections repeated under one name therefore add to the same entries.
            found_ = found_ || inSection;
            return;
        }
        // The first '=' splits the line, so "a=b=c" has key "a" and value "b=c". A line without
        // one is skipped.
        size_t equals = line.find('=');
        if (inSection && equals != std::string_view::npos) {
            entries_.emplace_back(trimmed(line.substr(0, equals)),
                                  trimmed(line.substr(equals + 1)));
        }
    });
}

std::optional<std::string> IniSection::value(const std::string& key) const {
    const std::string_view wanted = trimmed(key);
    for (const auto& [name, value] : entries_) {
        if (sameName(name, wanted)) return std::string(value);
    }
    return std::nullopt;
}

bool hasIniSection(const std::string& text, const std::string& section) {
    return IniSection(text, section).found();
}

std::optional<std::string> iniValue(const std::string& text, const std::string& section,
                                    const std::string& key) {
    return IniSection(text, section).value(key);
}

}  // namespace zuvo
