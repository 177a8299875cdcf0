// Whether the viewer offers the commands that hand copies of the document on
// (fax, e-mail, save).
#pragma once

#include <cstdint>

#include "format/document_header.h"

namespace zuvo {

// A self-extracting viewer, and a copy the viewer itself wrote, pass no
// further copies on.
bool offersNoCopies(bool selfExtracting, int32_t savedCopy);

// Clears fax, e-mail and save in the in-memory header when the viewer offers
// no copies; the file keeps its values.
void withholdCopyCommands(DocumentHeader& header, bool selfExtracting);

// The marks every copy the viewer hands on carries: a saved copy, never
// deleted on close.
void markAsSavedCopy(DocumentHeader& header);

}  // namespace zuvo
