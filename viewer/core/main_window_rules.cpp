/*
 * Builds the main window's toolbar, lists the menu commands to take out, and looks up the tip text
 * of a button. One set of constants ties a toolbar id to its image and text, so the buttons and
 * the tips draw on the same entries. The permission values are only tested against zero: any other
 * number, negative ones included, allows the command.
 */
#include "viewer/core/main_window_rules.h"

#include "viewer/core/interface_texts.h"
#include "viewer/viewer_ids.h"

namespace zuvo {

namespace {

constexpr int kSeparator = 0;

// The toolbar's commands with their images and tip texts.
struct ToolbarCommand {
    int id;
    int image;
    int textNumber;
};
constexpr ToolbarCommand kClose{IDT_CLOSE, 0, kCloseText};
constexpr ToolbarCommand kFirst{IDT_FIRST_PAGE, 1, kFirstPageText};
constexpr ToolbarCommand kPrevious{IDT_PREVIOUS_PAGE, 2, kPreviousPageText};
constexpr ToolbarCommand kNext{IDT_NEXT_PAGE, 3, kNextPageText};
constexpr ToolbarCommand kLast{IDT_LAST_PAGE, 4, kLastPageText};
constexpr ToolbarCommand kJump{IDT_JUMP_TO_PAGE, 5, kJumpToPageText};
constexpr ToolbarCommand kPrint{IDT_PRINT, 6, kPrintText};
constexpr ToolbarCommand kEmail{IDT_EMAIL, 7, kEmailText};
constexpr ToolbarCommand kFax{IDT_FAX, 8, kFaxText};
constexpr ToolbarCommand kSave{IDT_SAVE, 9, kSaveText};
// Only the tip lookup searches this array; a command left out of it could still have a button, but
// its tip number would be 0.
constexpr ToolbarCommand kToolbarCommands[] = {kClose, kFirst, kPrevious, kNext, kLast,
                                               kJump,  kPrint, kEmail,    kFax,  kSave};

ToolbarButton button(const ToolbarCommand& command) {
    // The two structs order their numbers differently, image before id here; both are plain ints,
    // so a swap would still compile.
    return {command.image, command.id};
}

}  // namespace

std::vector<ToolbarButton> toolbarButtons(int mailAllowed, int faxAllowed, int saveAllowed) {
    // Image 0 is also the Close image, so command 0 alone marks a separator.
    const ToolbarButton separator{0, kSeparator};
    std::vector<ToolbarButton> buttons = {
        separator,     button(kClose), separator,     button(kFirst), button(kPrevious),
        button(kNext), button(kLast),  button(kJump), separator,      button(kPrint),
    };
    if (mailAllowed != 0) buttons.push_back(button(kEmail));
    if (faxAllowed != 0) buttons.push_back(button(kFax));
    if (saveAllowed != 0) buttons.push_back(button(kSave));
    return buttons;
}

std::vector<int> prunedCommands(int mailAllowed, int faxAllowed, int saveAllowed,
                                bool selfExtracting) {
    std::vector<int> commands;
    if (mailAllowed == 0) commands.push_back(IDM_EMAIL);
    if (faxAllowed == 0) commands.push_back(IDM_FAX);
    if (saveAllowed == 0 || selfExtracting) commands.push_back(IDM_SAVE);
    return commands;
}

int toolbarTipTextNumber(int toolbarCommand) {
    for (const ToolbarCommand& command : kToolbarCommands)
        if (command.id == toolbarCommand) return command.textNumber;
    return 0;
}

}  // namespace zuvo
