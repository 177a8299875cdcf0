// The device-mode block handed to a printer driver when a page resets the
// printer. The driver reads as far as the block says it reaches (its public
// part plus the driver's private part), whatever the holder allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zuvo {

// A copy of the size bytes of block, made at least as long as the block's
// own size fields (and the public structure) say, zero past size. Never
// reads beyond size.
std::vector<uint8_t> deviceModeForDriver(const uint8_t* block, size_t size);

}  // namespace zuvo
