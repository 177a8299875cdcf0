/*
 * Narrows UTF-16 to bytes, all or nothing: a single unit of 0x80 or above, surrogates included,
 * gives no text.
 */
#include "engine/core/caller_text.h"

#include "format/unicode_text.h"

namespace zuvo {

std::optional<std::string> asciiOnly(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t unit : text) {
        if (unit >= 0x80) return std::nullopt;
        out.push_back(static_cast<char>(unit));
    }
    return out;
}

}  // namespace zuvo
