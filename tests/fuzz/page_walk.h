// The checks that hold for the records of any page, shared by the targets
// that reach pages.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zuvo::fuzz {

// Walks the records of a page's bytes and ends the run unless: every record
// moves the reader forward and keeps it inside the page, the reader stays at
// its end once the page has ended, and the records re-encoded by the writer
// decode to the same bytes again.
void checkPageWalk(const uint8_t* page, size_t size);

}  // namespace zuvo::fuzz
