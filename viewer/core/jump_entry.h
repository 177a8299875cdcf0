// The jump dialog's rules: its prompt with the page range, and which page
// an entry asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zuvo {

// Longest entry read from the dialog's edit field.
constexpr size_t kJumpEntryMax = 99;

// The prompt (an interface text) followed by " ( 1 - <pageCount> )".
std::string jumpPrompt(const std::string& prompt, int32_t pageCount);

// The page an entry names: the whole part of the number it begins with,
// when that lies within 1 to pageCount; nothing otherwise.
std::optional<int16_t> jumpEntryPage(const std::string& entry, int32_t pageCount);

}  // namespace zuvo
