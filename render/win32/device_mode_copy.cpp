/*
 * Copies a device-mode block into a zero-padded buffer that the caller owns.
 */
#include "render/win32/device_mode_copy.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace zuvo {

std::vector<uint8_t> deviceModeForDriver(const uint8_t* block, size_t size) {
    size_t declared = 0;
    constexpr size_t kSizeFieldsEnd = offsetof(DEVMODEA, dmDriverExtra) + sizeof(WORD);
    // A block too short to hold both size fields leaves declared at 0.
    if (size >= kSizeFieldsEnd) {
        WORD publicSize = 0;
        WORD privateSize = 0;
        std::memcpy(&publicSize, block + offsetof(DEVMODEA, dmSize), sizeof publicSize);
        std::memcpy(&privateSize, block + offsetof(DEVMODEA, dmDriverExtra), sizeof privateSize);
        declared = static_cast<size_t>(publicSize) + privateSize;
    }
    // With size 200 and size fields of 156 and 400, the copy has 556 bytes, the last 356 zero.
    std::vector<uint8_t> copy(std::max({size, declared, sizeof(DEVMODEA)}), 0);
    if (size > 0) std::memcpy(copy.data(), block, size);
    return copy;
}

}  // namespace zuvo
