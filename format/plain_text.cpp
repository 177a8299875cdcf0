/*
 * Trims and upper-cases text by comparing single units, independent of the locale. The byte and
 * UTF-16 overloads share two templates, so both follow the same rule.
 */
#include "format/plain_text.h"

namespace zuvo {

namespace {

template <typename Text>
Text trimmedBothEnds(const Text& text) {
    const size_t first = text.find_first_not_of(' ');
    // An all-blank text must leave here, since substr would throw on npos. For "  a b " first is 2
    // and last is 4, giving "a b".
    if (first == Text::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

template <typename Text>
Text trimmedAtTheEnd(const Text& text) {
    const size_t last = text.find_last_not_of(' ');
    return text.substr(0, last == Text::npos ? 0 : last + 1);
}

}  // namespace

std::string trimSpaces(const std::string& text) {
    return trimmedBothEnds(text);
}
std::u16string trimSpaces(const std::u16string& text) {
    return trimmedBothEnds(text);
}

std::string trimTrailingSpaces(const std::string& text) {
    return trimmedAtTheEnd(text);
}
std::u16string trimTrailingSpaces(const std::u16string& text) {
    return trimmedAtTheEnd(text);
}

std::string upperCased(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

}  // namespace zuvo
