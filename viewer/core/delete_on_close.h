// Whether the viewer deletes its document file when it ends.
#pragma once

#include <cstdint>

namespace zuvo {

// Only a valid document that asks for it, and never the program file of a
// self-extracting viewer: a file that is no document may hold anything at
// the place of the mark.
bool deletesDocumentAtEnd(bool headerValid, int16_t deleteOnClose, bool selfExtracting);

}  // namespace zuvo
