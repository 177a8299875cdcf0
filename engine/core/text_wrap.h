// Word wrapping of a text into a box, one line per leading.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

// Width of a text in inches with the current font. Wrapping measures many
// parts of one text: a view spares a copy of each.
using MeasureText = std::function<double(std::string_view)>;
using MeasureWideText = std::function<double(std::u16string_view)>;

template <typename Char>
struct BasicWrappedText {
    std::vector<std::basic_string<Char>> lines;
    int consumed = 0;  // characters (UTF-16: code units) used; the rest goes to the next box
};
using WrappedText = BasicWrappedText<char>;
using WrappedWideText = BasicWrappedText<char16_t>;

// Fills a box of boxWidth by boxHeight with as many lines of `text` as fit,
// line i taking the band i*leading..(i+1)*leading from the top. Words are
// split at spaces and a line holds as many whole words as fit, with the
// spaces between them as written; lines neither start nor end with a space.
// CR, CR LF and a lone LF each end a line, so two in a row give a blank line.
// A word wider than the box is broken after as many characters as fit.
// `consumed` runs to the start of what is left for the next box (the spaces
// and the one line break after the last line included), or to the end of the
// text when all of it fits. When not even the first character fits the width,
// or the box holds no line, nothing is placed and nothing consumed.
WrappedText wrapText(const std::string& text, double boxWidth, double boxHeight, double leading,
                     const MeasureText& measure);
// The same for UTF-16 text; a word broken for its width is broken between
// characters, never inside a surrogate pair.
WrappedWideText wrapText(const std::u16string& text, double boxWidth, double boxHeight,
                         double leading, const MeasureWideText& measure);

}  // namespace zuvo
