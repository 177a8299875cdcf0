/*
 * Builds the jump prompt and turns a typed entry into a page number, parsed by readMessageNumber.
 */
#include "viewer/core/jump_entry.h"

#include <algorithm>

#include "format/document_header.h"
#include "format/plain_text.h"
#include "viewer/core/build_messages.h"

namespace zuvo {

std::string jumpPrompt(const std::string& prompt, int32_t pageCount) {
    return prompt + " ( 1 - " + std::to_string(pageCount) + " )";
}

std::optional<int16_t> jumpEntryPage(const std::string& entry, int32_t pageCount) {
    // Without a NUL, find() gives npos and min() picks kJumpEntryMax.
    std::string text = trimSpaces(entry.substr(0, std::min(entry.find('\0'), kJumpEntryMax)));
    int32_t page = readMessageNumber(text);
    // Unreadable text parses as 0 and fails here; the INT16_MAX test keeps the cast exact in
    // longer documents.
    if (page < 1 || page > pageCount || page > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(page);
}

}  // namespace zuvo
