/*
 * Checks the jump prompt's page range and the parsing of a typed page number.
 */
#include "viewer/core/jump_entry.h"

#include <gtest/gtest.h>

namespace zuvo {
namespace {

TEST(JumpEntry, PromptShowsTheRange) {
    EXPECT_EQ(jumpPrompt("To which page would you like to jump?", 47),
              "To which page would you like to jump? ( 1 - 47 )");
}

TEST(JumpEntry, OnlyPagesOfTheDocument) {
    struct Case {
        const char* entry;
        int page;  // 0: refused
    } cases[] = {
        {"47", 47},   {"1", 1},    {"48", 0},    {"0", 0}, {"-3", 0},   {"abc", 0},
        {"12.7", 12}, {"5abc", 5}, {"  9  ", 9}, {"", 0},  {"1.99", 1}, {"99999", 0},
    };
    for (const Case& c : cases) {
        // Leading digits decide, without rounding: "12.7" gives 12 and "1.99" gives 1. A refused
        // entry has no value, which value_or turns into the table's 0.
        std::optional<int16_t> page = jumpEntryPage(c.entry, 47);
        EXPECT_EQ(page.value_or(0), c.page) << c.entry;
    }
}

}  // namespace
}  // namespace zuvo
