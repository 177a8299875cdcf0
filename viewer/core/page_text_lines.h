// A page's texts as lines in reading order, for copying a page as text.
#pragma once

#include <string>
#include <vector>

#include "viewer/core/page_text.h"

namespace zuvo {

// Texts whose points lie this close vertically share a line: the records
// place text by its top, and texts of one line may differ by a rounding.
constexpr float kSameLineInches = 0.04f;

// Top to bottom; within a line left to right, its texts joined by a tab.
std::vector<std::u16string> readingOrderLines(std::vector<PageText> texts);

}  // namespace zuvo
