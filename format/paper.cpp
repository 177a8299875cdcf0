/*
 * Turns a page's stored paper, orientation and source codes into usable values and into sizes in
 * inches. One constant table answers the size and name lookups, and a single range check guards
 * each access to it, so codes outside the range can be passed in as they are. A page's size starts
 * from the table's entry and has its sides swapped for landscape. The functions change no shared
 * state and can be called in any order.
 */
#include "format/paper.h"

#include <array>
#include <utility>

namespace zuvo {

namespace {

struct PaperEntry {
    const char* name;
    float width;
    float height;
};

// An inch is 25.4 mm, so mm(210) gives about 8.27.
constexpr float mm(double millimetres) {
    return static_cast<float>(millimetres / 25.4);
}

// Indexed by paper code minus one.
const std::array<PaperEntry, kLastPaperCode> kPapers = {{
    {"ZUVO_PAPER_LETTER", 8.5f, 11.0f},
    {"ZUVO_PAPER_LETTERSMALL", 8.5f, 11.0f},
    {"ZUVO_PAPER_TABLOID", 11.0f, 17.0f},
    {"ZUVO_PAPER_LEDGER", 17.0f, 11.0f},
    {"ZUVO_PAPER_LEGAL", 8.5f, 14.0f},
    {"ZUVO_PAPER_STATEMENT", 5.5f, 8.5f},
    {"ZUVO_PAPER_EXECUTIVE", 7.5f, 10.0f},
    {"ZUVO_PAPER_A3", mm(297), mm(420)},
    {"ZUVO_PAPER_A4", mm(210), mm(297)},
    {"ZUVO_PAPER_A4SMALL", mm(210), mm(297)},
    {"ZUVO_PAPER_A5", mm(148), mm(210)},
    {"ZUVO_PAPER_B4", mm(250), mm(354)},
    {"ZUVO_PAPER_B5", mm(182), mm(257)},
    {"ZUVO_PAPER_FOLIO", 8.5f, 13.0f},
    {"ZUVO_PAPER_QUARTO", mm(215), mm(275)},
    {"ZUVO_PAPER_10x14", 10.0f, 14.0f},
    {"ZUVO_PAPER_11X17", 11.0f, 17.0f},
    {"ZUVO_PAPER_NOTE", 8.5f, 11.0f},
    {"ZUVO_ENV_9", 3.875f, 8.875f},
    {"ZUVO_ENV_10", 4.125f, 9.5f},
    {"ZUVO_ENV_11", 4.5f, 10.375f},
    {"ZUVO_ENV_12", 4.75f, 11.0f},
    {"ZUVO_ENV_14", 5.0f, 11.5f},
    {"", 8.5f, 11.0f},
    {"", 8.5f, 11.0f},
    {"", 8.5f, 11.0f},
    {"ZUVO_ENV_DL", mm(110), mm(220)},
    {"ZUVO_ENV_C5", mm(162), mm(229)},
    {"ZUVO_ENV_C3", mm(324), mm(458)},
    {"ZUVO_ENV_C4", mm(229), mm(324)},
    {"ZUVO_ENV_C6", mm(114), mm(162)},
    {"ZUVO_ENV_C65", mm(114), mm(229)},
    {"ZUVO_ENV_B4", mm(250), mm(353)},
    {"ZUVO_ENV_B5", mm(176), mm(250)},
    {"ZUVO_ENV_B6", mm(176), mm(125)},
    {"ZUVO_ENV_ITALY", mm(110), mm(230)},
    {"ZUVO_ENV_MONARCH", 3.875f, 7.5f},
    {"ZUVO_ENV_PERSONAL", 3.625f, 6.5f},
    {"ZUVO_FANFOLD_US", 14.875f, 11.0f},
    {"ZUVO_FANFOLD_STD_GERMAN", 8.5f, 12.0f},
    {"ZUVO_FANFOLD_LGL_GERMAN", 8.5f, 13.0f},
}};

bool isPaperCode(int16_t code) {
    return code >= 1 && code <= kLastPaperCode;
}

}  // namespace

// Each field falls back on its own, so a source out of range leaves the paper as stored. Codes 24
// to 26 pass through unchanged, although they measure as letter.
PageSetup normalizePageSetup(int16_t paperSize, int16_t orientation, int16_t source) {
    PageSetup setup;
    setup.paperSize = isPaperCode(paperSize) ? paperSize : ZUVO_PAPER_LETTER;
    setup.landscape = orientation == ZUVO_LANDSCAPE;
    setup.source = (source >= 1 && source <= kLastBinCode) ? source : ZUVO_BIN_AUTO;
    return setup;
}

PageSize paperSizeInches(int16_t paperSize) {
    // Entry 0, letter, serves codes out of range; code 9 reads entry 8, A4.
    const PaperEntry& entry = kPapers[isPaperCode(paperSize) ? paperSize - 1 : 0];
    return {entry.width, entry.height};
}

PageSize pageSizeInches(int16_t paperSize, bool landscape) {
    PageSize size = paperSizeInches(paperSize);
    // Swaps whatever the table holds: code 4, listed as 17 by 11, becomes 11 by 17.
    if (landscape) std::swap(size.width, size.height);
    return size;
}

const char* paperName(int16_t paperSize) {
    return isPaperCode(paperSize) ? kPapers[paperSize - 1].name : "";
}

}  // namespace zuvo
