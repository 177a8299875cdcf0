// Whether the viewer offers the commands that hand copies of the document on
// (fax, e-mail, save).
#pragma once

#include <cstdint>

namespace zuvo {

// A self-extracting viewer, and a copy the viewer itself wrote, pass no
// further copies on.
bool offersNoCopies(bool selfExtracting, int32_t savedCopy);

}  // namespace zuvo
