// Moving the current page, the toolbar's navigation buttons, the document
// index box and the status bar's page text.
#pragma once

#include <cstdint>

namespace zuvo {

// Commands 703 to 707 and 752 to 756; false for any other id.
bool runNavigationCommand(int command);
// Shows a page of the document, as a bookmark leads to it.
void showPage(int16_t page);
// The index box's change of selection.
void onIndexChosen();

void fillDocumentIndex();
void updateNavigationButtons();
void updateStatusText();

}  // namespace zuvo
