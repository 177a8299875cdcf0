// The engine's calls pass every integer in a 32-bit slot of which only the
// low 16 bits count, both ways.
#pragma once

#include <cstdint>

namespace zuvo {

// The 16-bit value an argument slot carries.
inline int16_t lowHalf(int32_t slot) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(slot) & 0xFFFFu));
}

// A 16-bit result in its slot: sign-extended, so that a caller reading the
// whole slot and one reading its low half see the same number.
inline int32_t resultSlot(int16_t value) {
    return value;
}

}  // namespace zuvo
