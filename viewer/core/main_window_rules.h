// Which commands the main window offers: its toolbar buttons, the menu
// items a document does not allow, and the toolbar's tips.
#pragma once

#include <vector>

namespace zuvo {

struct ToolbarButton {
    int image;    // index in the toolbar's strip of images
    int command;  // toolbar command id; 0 for a separator
};

// The buttons in order; E-Mail, Fax and Save only when allowed (values as
// the window finds them when it is made).
std::vector<ToolbarButton> toolbarButtons(int mailAllowed, int faxAllowed, int saveAllowed);

// Menu commands to remove: E-Mail, Fax or Save when not allowed, Save also
// in a self-extracting viewer.
std::vector<int> prunedCommands(int mailAllowed, int faxAllowed, int saveAllowed,
                                bool selfExtracting);

// The interface text a toolbar button's tip shows, or 0 for an id that is
// no toolbar command.
int toolbarTipTextNumber(int toolbarCommand);

}  // namespace zuvo
