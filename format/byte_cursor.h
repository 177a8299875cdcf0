// Bounds-checked little-endian reading of a byte span. Every read moves the
// cursor forward; fields that run past the end read as zero, and strings are
// cut at the end, so no length stored in a file can make a read overrun.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "format/unicode_text.h"

namespace zuvo {

inline int16_t loadI16(const uint8_t* at) {
    return static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8)));
}
inline int32_t loadI32(const uint8_t* at) {
    return static_cast<int32_t>(static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
                                (static_cast<uint32_t>(at[2]) << 16) |
                                (static_cast<uint32_t>(at[3]) << 24));
}
inline uint16_t loadU16(const uint8_t* at) {
    return static_cast<uint16_t>(loadI16(at));
}

// A table of 32-bit little-endian values read in one piece: on a
// little-endian host (every target we build for) the bytes already are the
// values.
inline void fromLittleEndian(int32_t* values, size_t count) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    for (size_t i = 0; i < count; ++i) {
        values[i] = loadI32(reinterpret_cast<const uint8_t*>(values + i));
    }
#else
    (void)values;
    (void)count;
#endif
}

class ByteCursor {
  public:
    ByteCursor(const uint8_t* data, size_t size, size_t pos = 0)
        : data_(data), size_(size), pos_(pos < size ? pos : size) {}

    size_t position() const { return pos_; }
    size_t remaining() const { return size_ - pos_; }

    int16_t i16() { return static_cast<int16_t>(u16()); }
    uint16_t u16() {
        if (remaining() < 2) return static_cast<uint16_t>(paddedUnsigned(2));
        pos_ += 2;
        return loadU16(data_ + pos_ - 2);
    }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    uint32_t u32() {
        if (remaining() < 4) return static_cast<uint32_t>(paddedUnsigned(4));
        pos_ += 4;
        return static_cast<uint32_t>(loadI32(data_ + pos_ - 4));
    }
    float f32() {
        uint32_t bits = u32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // A counted string whose length was read elsewhere: a length of 0 or less
    // reads nothing; the string is cut where the data ends.
    std::string text(int32_t length) {
        size_t n = take(length);
        std::string out(reinterpret_cast<const char*>(data_ + pos_ - n), n);
        return out;
    }
    // A counted UTF-16LE string of length bytes, cut where the data ends; an
    // odd last byte is dropped and unpaired surrogates are repaired.
    std::u16string wideText(int32_t length) {
        size_t n = take(length);
        return utf16FromBytes(data_ + pos_ - n, n);
    }
    // Steps over up to length bytes and returns how many were stepped over.
    size_t take(int64_t length) {
        if (length <= 0) return 0;
        size_t n =
            static_cast<uint64_t>(length) < remaining() ? static_cast<size_t>(length) : remaining();
        pos_ += n;
        return n;
    }
    const uint8_t* data() const { return data_; }

  private:
    // A field cut off by the end of the data: the missing bytes read as zero.
    uint64_t paddedUnsigned(size_t n) {
        uint64_t value = 0;
        for (size_t i = 0; i < n; ++i) {
            uint64_t byte = pos_ < size_ ? data_[pos_] : 0;
            value |= byte << (8 * i);
            if (pos_ < size_) ++pos_;
        }
        return value;
    }

    const uint8_t* data_;
    size_t size_;
    size_t pos_;
};

// Little-endian stores into a buffer the caller has sized.
inline void storeI16(uint8_t* at, int16_t v) {
    uint16_t u = static_cast<uint16_t>(v);
    at[0] = static_cast<uint8_t>(u & 0xff);
    at[1] = static_cast<uint8_t>(u >> 8);
}
inline void storeU32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>((v >> (8 * i)) & 0xff);
}
inline void storeI32(uint8_t* at, int32_t v) {
    storeU32(at, static_cast<uint32_t>(v));
}
}  // namespace zuvo
