/*
 * Pins down which toolbar buttons and menu commands the viewer offers for given mail, fax and save
 * settings, and which tip text belongs to a button. The toolbar tests compare whole command lists,
 * so order and separators count as much as presence. The image and tip tests lean on the IDT_ ids
 * being consecutive from IDT_CLOSE to IDT_SAVE.
 */
#include "viewer/core/main_window_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "viewer/core/interface_texts.h"
#include "viewer/viewer_ids.h"

namespace zuvo {
namespace {

// A separator's place in the toolbar has no command.
constexpr int kSeparator = 0;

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
        {1, 1, 1, {IDT_EMAIL, IDT_FAX, IDT_SAVE}},
        {0, 2, 0, {IDT_FAX}},
        {0, 0, 0, {}},
        {-1, 0, 5, {IDT_EMAIL, IDT_SAVE}},
    };
    for (const Case& c : cases) {
        std::vector<int> expected = {
            kSeparator,    IDT_CLOSE,     kSeparator,       IDT_FIRST_PAGE, IDT_PREVIOUS_PAGE,
            IDT_NEXT_PAGE, IDT_LAST_PAGE, IDT_JUMP_TO_PAGE, kSeparator,     IDT_PRINT};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(commandsOf(toolbarButtons(c.mail, c.fax, c.save)), expected)
            << c.mail << " " << c.fax << " " << c.save;
    }
}

TEST(ToolbarButtons, ImagesFollowTheCommands) {
    for (const ToolbarButton& b : toolbarButtons(1, 1, 1)) {
        // Separators carry no command, so the image rule doesn't hold for them.
        if (b.command != 0) {
            EXPECT_EQ(b.image, b.command - IDT_CLOSE) << b.command;
        }
    }
}

TEST(PrunedCommands, MailFaxSaveAndSelfExtracting) {
    EXPECT_EQ(prunedCommands(1, 1, 1, false), std::vector<int>{});
    EXPECT_EQ(prunedCommands(0, 2, 1, false), std::vector<int>{IDM_EMAIL});
    EXPECT_EQ(prunedCommands(1, 0, 0, false), (std::vector<int>{IDM_FAX, IDM_SAVE}));
    // With everything allowed, the last argument alone is enough to take Save away.
    EXPECT_EQ(prunedCommands(1, 1, 1, true), std::vector<int>{IDM_SAVE});
}

TEST(ToolbarTips, TextNumbersInIdOrder) {
    const int expected[] = {kCloseText,    kFirstPageText,  kPreviousPageText, kNextPageText,
                            kLastPageText, kJumpToPageText, kPrintText,        kEmailText,
                            kFaxText,      kSaveText};
    // The id's distance from IDT_CLOSE is the index into the ten texts, so a new id inside this
    // range needs its text at the same place in the array, or the loop reads the wrong entry or
    // past the end.
    for (int id = IDT_CLOSE; id <= IDT_SAVE; ++id)
        EXPECT_EQ(toolbarTipTextNumber(id), expected[id - IDT_CLOSE]);
    EXPECT_EQ(toolbarTipTextNumber(IDT_CLOSE - 1), 0);
    EXPECT_EQ(toolbarTipTextNumber(IDT_SAVE + 1), 0);
    EXPECT_EQ(toolbarTipTextNumber(IDM_PRINT), 0);
}

}  // namespace
}  // namespace zuvo
