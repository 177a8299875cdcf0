/*
 * Reads byte ranges on top of ByteSource::readAt, either padded to a fixed length or clipped to
 * the source, and implements the vector-backed source. The vector form of readZeroFilled sizes its
 * result and passes it to the pointer form.
 */
#include "format/byte_source.h"

#include <algorithm>
#include <cstring>

namespace zuvo {

void readZeroFilled(const ByteSource& source, int64_t offset, uint8_t* dst, size_t len) {
    if (len == 0) return;
    // Cleared first because readAt leaves bytes past its returned count untouched.
    std::memset(dst, 0, len);
    if (offset < 0) {
        // Only the part of the range at or after byte 0 exists.
        int64_t skip = -offset;
        if (skip >= static_cast<int64_t>(len)) return;
        // Offset -3 with len 8 leaves three zeros, then reads five bytes from position 0.
        source.readAt(0, dst + skip, len - static_cast<size_t>(skip));
        return;
    }
    source.readAt(offset, dst, len);
}

std::vector<uint8_t> readZeroFilled(const ByteSource& source, int64_t offset, size_t len) {
    std::vector<uint8_t> out(len);
    readZeroFilled(source, offset, out.data(), len);
    return out;
}

std::vector<uint8_t> readBounded(const ByteSource& source, int64_t offset, int64_t len) {
    int64_t size = source.size();
    int64_t begin = std::max<int64_t>(offset, 0);
    // Comparing with size - len avoids overflow in offset + len. With size 100, offset 90 and len
    // 20, end becomes 100.
    int64_t end = (len > 0 && offset <= size - len) ? offset + len : size;
    if (len <= 0 || end <= begin) return {};
    std::vector<uint8_t> out(static_cast<size_t>(end - begin), 0);
    size_t got = source.readAt(begin, out.data(), out.size());
    out.resize(got);
    return out;
}

size_t MemorySource::readAt(int64_t offset, uint8_t* dst, size_t len) const {
    if (len == 0 || offset < 0 || offset >= size()) return 0;
    size_t n = std::min(len, bytes_.size() - static_cast<size_t>(offset));
    std::memcpy(dst, bytes_.data() + offset, n);
    return n;
}

bool MemorySource::writeAt(int64_t offset, const uint8_t* src, size_t len) {
    if (offset < 0) return false;
    size_t end = static_cast<size_t>(offset) + len;
    // Writing past the end fills any gap with zeros.
    if (end > bytes_.size()) bytes_.resize(end, 0);
    if (len > 0) std::memcpy(bytes_.data() + offset, src, len);
    return true;
}

}  // namespace zuvo
