// Paper sizes, orientations and sources of a page's setup block.
#pragma once

#include <cstdint>

namespace zuvo {

constexpr int16_t ZUVO_PORTRAIT = 0;
constexpr int16_t ZUVO_LANDSCAPE = 1;
constexpr int16_t ZUVO_PAPER_LETTER = 1;
constexpr int16_t kLastPaperCode = 41;
constexpr int16_t ZUVO_BIN_AUTO = 7;
constexpr int16_t kLastBinCode = 14;

struct PageSize {
    float width = 0;  // inches
    float height = 0;
};

// The setup block as the viewer uses it: range rules already applied.
struct PageSetup {
    int16_t paperSize = ZUVO_PAPER_LETTER;  // 1..41, as handed to a printer
    bool landscape = false;
    int16_t source = ZUVO_BIN_AUTO;  // 1..14
};

// Range rules of the setup block: paper outside 1..41 is letter, orientation
// 1 alone is landscape, a source outside 1..14 is automatic.
PageSetup normalizePageSetup(int16_t paperSize, int16_t orientation, int16_t source);

// Portrait width and height of a paper code; codes without a size of their
// own (24 to 26, and any code outside 1..41) are letter.
PageSize paperSizeInches(int16_t paperSize);

// The page's width and height, swapped for landscape.
PageSize pageSizeInches(int16_t paperSize, bool landscape);

// The name of a paper code ("ZUVO_PAPER_A4"), or "" when it has none.
const char* paperName(int16_t paperSize);

}  // namespace zuvo
