/*
 * Zeroes the fax, mail and save permissions for a self-extracting viewer or a saved copy;
 * markAsSavedCopy sets the mark that makes offersNoCopies true for that header.
 */
#include "viewer/core/copy_commands.h"

namespace zuvo {

bool offersNoCopies(bool selfExtracting, int32_t savedCopy) {
    return selfExtracting || savedCopy != 0;
}

void withholdCopyCommands(DocumentHeader& header, bool selfExtracting) {
    if (!offersNoCopies(selfExtracting, header.savedCopy())) return;
    header.setFaxAllowed(0);
    header.setMailAllowed(0);
    header.setSaveAllowed(0);
}

void markAsSavedCopy(DocumentHeader& header) {
    header.setDeleteOnClose(0);
    header.setSavedCopy(1);
}

}  // namespace zuvo
