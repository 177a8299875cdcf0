/*
 * Sorts texts from top to bottom, cuts them into lines by height, then orders each line from left
 * to right. The second sort is needed because texts of one line can differ slightly in y.
 */
#include "viewer/core/page_text_lines.h"

#include <algorithm>

namespace zuvo {

std::vector<std::u16string> readingOrderLines(std::vector<PageText> texts) {
    auto above = [](const PageText& a, const PageText& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    };
    auto leftOf = [](const PageText& a, const PageText& b) { return a.x < b.x; };
    std::stable_sort(texts.begin(), texts.end(), above);

    std::vector<std::u16string> lines;
    for (auto first = texts.begin(); first != texts.end();) {
        // A line runs while texts stay within reach of its topmost one.
        auto end = std::find_if(first, texts.end(), [&](const PageText& text) {
            // Measured from the line's topmost text, not the previous one, so small steps cannot
            // chain: y values 1.00, 1.03 and 1.06 give two lines.
            return text.y - first->y > kSameLineInches;
        });
        std::stable_sort(first, end, leftOf);
        std::u16string line;
        for (auto text = first; text != end; ++text) {
            if (text != first) line += u'\t';
            line += text->text;
        }
        lines.push_back(std::move(line));
        first = end;
    }
    return lines;
}

}  // namespace zuvo
