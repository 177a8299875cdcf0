/*
 * Narrows the engine's 32-bit results to signed 16 bits and combines its end-of-document flags.
 */
#include "demo/core/engine_results.h"

#include "engine/include/zuvo32.h"

namespace zuvo::demo {

int16_t low16(int32_t result) {
    // The upper half is dropped: 0x0001FFFF gives 0xFFFF, which reads as -1.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(result) & 0xFFFFu));
}

bool isDocumentHandle(int32_t result) {
    return low16(result) >= 1;
}

int32_t endDocOption(bool printSelected) {
    return (printSelected ? ZV_END_PRINT : ZV_END_VIEW) + ZV_END_DELETE;
}

}  // namespace zuvo::demo
