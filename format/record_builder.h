// Little-endian byte building for the writers of documents and records.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace zuvo {

// The length field of a counted string: strings longer than an i16 can count
// are cut by the writer, so the length always matches the bytes that follow.
inline int16_t countedLength(const std::string& s) {
    return static_cast<int16_t>(s.size() > 32767 ? 32767 : s.size());
}

// The byte count of a UTF-16 string: whole code units, as many as an i16 can
// count.
inline int16_t countedBytes(const std::u16string& s) {
    return static_cast<int16_t>(s.size() > 16383 ? 32766 : 2 * s.size());
}

class RecordBuilder {
  public:
    // Room for a record's fixed part and a short text from the start: grown
    // byte by byte, the buffer would be reallocated several times for every
    // record written.
    RecordBuilder() : bytes_(&own_) { own_.reserve(64); }
    // Appends to a buffer of the caller's (take() then gives nothing): the
    // writer builds its records in place rather than copying each one in.
    explicit RecordBuilder(std::vector<uint8_t>& target) : bytes_(&target) {}
    RecordBuilder(RecordBuilder&& other) noexcept
        : own_(std::move(other.own_)), bytes_(other.bytes_ == &other.own_ ? &own_ : other.bytes_) {}
    RecordBuilder(const RecordBuilder&) = delete;
    RecordBuilder& operator=(const RecordBuilder&) = delete;
    RecordBuilder& operator=(RecordBuilder&&) = delete;

    void i16(int16_t v) {
        uint16_t u = static_cast<uint16_t>(v);
        bytes_->push_back(static_cast<uint8_t>(u & 0xff));
        bytes_->push_back(static_cast<uint8_t>(u >> 8));
    }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_->push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
    }
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(bits);
    }
    // The bytes of a counted string, as many as countedLength allows.
    void text(const std::string& s) {
        bytes_->insert(bytes_->end(), s.begin(), s.begin() + countedLength(s));
    }
    // The UTF-16LE bytes of a counted string, as many as countedBytes allows.
    void wideText(const std::u16string& s) {
        for (size_t i = 0; i < static_cast<size_t>(countedBytes(s)) / 2; ++i) {
            bytes_->push_back(static_cast<uint8_t>(s[i] & 0xff));
            bytes_->push_back(static_cast<uint8_t>(s[i] >> 8));
        }
    }
    void raw(const std::vector<uint8_t>& data) {
        bytes_->insert(bytes_->end(), data.begin(), data.end());
    }
    void zeros(size_t n) { bytes_->insert(bytes_->end(), n, 0); }

    size_t size() const { return bytes_->size(); }
    std::vector<uint8_t> take() { return std::move(own_); }

  private:
    std::vector<uint8_t> own_;
    std::vector<uint8_t>* bytes_;
};

}  // namespace zuvo
