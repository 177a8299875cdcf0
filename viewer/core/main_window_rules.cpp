#include "viewer/core/main_window_rules.h"

namespace zuvo {

namespace {

constexpr int kSeparator = 0;

constexpr int kMenuEmail = 708;
constexpr int kMenuFax = 709;
constexpr int kMenuSave = 710;

// Toolbar ids 751 to 760 with their images and tip texts.
struct ToolbarCommand {
    int id;
    int image;
    int textNumber;
};
constexpr ToolbarCommand kClose{751, 0, 3};
constexpr ToolbarCommand kFirst{752, 1, 4};
constexpr ToolbarCommand kPrevious{753, 2, 5};
constexpr ToolbarCommand kNext{754, 3, 6};
constexpr ToolbarCommand kLast{755, 4, 7};
constexpr ToolbarCommand kJump{756, 5, 8};
constexpr ToolbarCommand kPrint{757, 6, 9};
constexpr ToolbarCommand kEmail{758, 7, 24};
constexpr ToolbarCommand kFax{759, 8, 25};
constexpr ToolbarCommand kSave{760, 9, 26};
constexpr ToolbarCommand kToolbarCommands[] = {kClose, kFirst, kPrevious, kNext, kLast,
                                               kJump,  kPrint, kEmail,    kFax,  kSave};

ToolbarButton button(const ToolbarCommand& command) {
    return {command.image, command.id};
}

}  // namespace

std::vector<ToolbarButton> toolbarButtons(int mailAllowed, int faxAllowed, int saveAllowed) {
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
    if (mailAllowed == 0) commands.push_back(kMenuEmail);
    if (faxAllowed == 0) commands.push_back(kMenuFax);
    if (saveAllowed == 0 || selfExtracting) commands.push_back(kMenuSave);
    return commands;
}

int toolbarTipTextNumber(int toolbarCommand) {
    for (const ToolbarCommand& command : kToolbarCommands)
        if (command.id == toolbarCommand) return command.textNumber;
    return 0;
}

}  // namespace zuvo
