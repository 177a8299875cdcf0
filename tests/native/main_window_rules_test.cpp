#include "viewer/core/main_window_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace zuvo {
namespace {

std::vector<int> commandsOf(const std::vector<ToolbarButton>& buttons) {
    std::vector<int> commands;
    for (const ToolbarButton& b : buttons) commands.push_back(b.command);
    return commands;
}

TEST(ToolbarButtons, OutputButtonsOnlyWhenAllowed) {
    struct Case {
        int mail, fax, save;
        std::vector<int> tail;  // after Print
    } cases[] = {
        {1, 1, 1, {758, 759, 760}},
        {0, 2, 0, {759}},
        {0, 0, 0, {}},
        {-1, 0, 5, {758, 760}},
    };
    for (const Case& c : cases) {
        std::vector<int> expected = {0, 751, 0, 752, 753, 754, 755, 756, 0, 757};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(commandsOf(toolbarButtons(c.mail, c.fax, c.save)), expected)
            << c.mail << " " << c.fax << " " << c.save;
    }
}

TEST(ToolbarButtons, ImagesFollowTheCommands) {
    for (const ToolbarButton& b : toolbarButtons(1, 1, 1)) {
        if (b.command != 0) {
            EXPECT_EQ(b.image, b.command - 751) << b.command;
        }
    }
}

TEST(PrunedCommands, MailFaxSaveAndSelfExtracting) {
    EXPECT_EQ(prunedCommands(1, 1, 1, false), std::vector<int>{});
    EXPECT_EQ(prunedCommands(0, 2, 1, false), std::vector<int>{708});
    EXPECT_EQ(prunedCommands(1, 0, 0, false), (std::vector<int>{709, 710}));
    EXPECT_EQ(prunedCommands(1, 1, 1, true), std::vector<int>{710});
}

TEST(ToolbarTips, TextNumbersInIdOrder) {
    const int expected[] = {3, 4, 5, 6, 7, 8, 9, 24, 25, 26};
    for (int id = 751; id <= 760; ++id) EXPECT_EQ(toolbarTipTextNumber(id), expected[id - 751]);
    EXPECT_EQ(toolbarTipTextNumber(750), 0);
    EXPECT_EQ(toolbarTipTextNumber(761), 0);
    EXPECT_EQ(toolbarTipTextNumber(701), 0);
}

}  // namespace
}  // namespace zuvo
