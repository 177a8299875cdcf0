// What the fuzz targets share: a check that ends the run when a property
// fails (libFuzzer then saves the input as a crash), and exactly sized copies
// of bytes, so that AddressSanitizer sees a read one byte past their end (a
// vector may own spare capacity behind its bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace zuvo::fuzz {

inline void require(bool condition) {
    if (!condition) std::abort();
}

class ExactBytes {
  public:
    ExactBytes(const uint8_t* data, size_t size)
        : bytes_(size > 0 ? new uint8_t[size] : nullptr), size_(size) {
        if (size > 0) std::memcpy(bytes_.get(), data, size);
    }
    explicit ExactBytes(const std::vector<uint8_t>& bytes)
        : ExactBytes(bytes.data(), bytes.size()) {}

    const uint8_t* data() const { return bytes_.get(); }
    size_t size() const { return size_; }

  private:
    std::unique_ptr<uint8_t[]> bytes_;
    size_t size_;
};

}  // namespace zuvo::fuzz
