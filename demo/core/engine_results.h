// How the demo reads what the engine gives back and what it asks for at the
// end of a document.
#pragma once

#include <cstdint>

namespace zuvo::demo {

// The engine's integers live in the low 16 bits of a 32-bit result.
int16_t low16(int32_t result);

// A zvStartDoc result is a handle when its low 16 bits, signed, are 1 or more.
bool isDocumentHandle(int32_t result);

// zvEndDoc's option: print (1) or view (0), and delete the file afterwards (4).
int32_t endDocOption(bool printSelected);

}  // namespace zuvo::demo
