// Random access to the bytes of a file or buffer. Reads beyond the end give
// nothing; callers that need fixed-size fields use readZeroFilled, which pads
// with zero bytes, so a short or damaged file never becomes an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zuvo {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual int64_t size() const = 0;
    // Copies up to len bytes starting at offset into dst and returns how many
    // were copied; bytes of dst past that count are left as they were.
    virtual size_t readAt(int64_t offset, uint8_t* dst, size_t len) const = 0;
    // Writes len bytes at offset; false when the file refuses the write.
    virtual bool writeAt(int64_t offset, const uint8_t* src, size_t len) = 0;
};

// Exactly len bytes from offset; whatever lies outside the file reads as zero.
// Only for small fixed-size reads: len is never taken from the file.
std::vector<uint8_t> readZeroFilled(const ByteSource& source, int64_t offset, size_t len);
// The same into a buffer of len bytes the caller owns.
void readZeroFilled(const ByteSource& source, int64_t offset, uint8_t* dst, size_t len);

// The bytes from offset up to offset + len that lie inside the file; the part
// of the range outside it is dropped. A length read from a file can therefore
// never make us allocate more than the file holds.
std::vector<uint8_t> readBounded(const ByteSource& source, int64_t offset, int64_t len);

// An in-memory byte source, used for tests, tools and the document writer.
class MemorySource : public ByteSource {
  public:
    MemorySource() = default;
    explicit MemorySource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    int64_t size() const override { return static_cast<int64_t>(bytes_.size()); }
    size_t readAt(int64_t offset, uint8_t* dst, size_t len) const override;
    bool writeAt(int64_t offset, const uint8_t* src, size_t len) override;
    const std::vector<uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

}  // namespace zuvo
