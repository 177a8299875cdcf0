#include "demo/core/engine_results.h"

namespace zuvo::demo {

int16_t low16(int32_t result) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(result) & 0xFFFFu));
}

bool isDocumentHandle(int32_t result) {
    return low16(result) >= 1;
}

int32_t endDocOption(bool printSelected) {
    constexpr int32_t kView = 0;
    constexpr int32_t kPrint = 1;
    constexpr int32_t kDeleteAfterwards = 4;
    return (printSelected ? kPrint : kView) + kDeleteAfterwards;
}

}  // namespace zuvo::demo
