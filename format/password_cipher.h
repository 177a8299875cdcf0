// The keyed transformation that keeps a document's password out of plain
// sight in its header: the password is stored combined with a keystream
// derived from itself, and combining the stored form with the right key
// gives the password back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zuvo {

// The cipher's fixed constants. The addend is far above every character
// code, so that (k + A) modulo (code + 1) differs from one code to the next
// rather than being k + A for most of them. The chunk length keeps the product of a
// chunk's factors, at most (C + 255)^C plus the data length, exact in a
// signed 64-bit integer: 262^7 < 2^63, so C may be up to 7.
struct PasswordCipherConstants {
    static constexpr int kChunkLength = 5;      // C
    static constexpr int kAddend = 7919;        // A
    static constexpr int kDigitWindow = 3;      // W
    static constexpr int kZeroByteValue = 131;  // Z
};

class PasswordCipher {
  public:
    // data combined with the keystream of key and data's length; an empty
    // data or key gives data unchanged.
    std::string apply(const std::string& data, const std::string& key);

    // How often a keystream was built rather than reused; for tests.
    int keystreamsBuilt() const { return built_; }

  private:
    std::string lastKey_;
    size_t lastLength_ = 0;
    std::vector<uint8_t> keystream_;
    int built_ = 0;
};

// Digit text of one chunk of key codes for data of length n.
std::string chunkDigits(const std::vector<int>& chunk, size_t n);

// The program's one cipher: it remembers the last keystream between calls.
std::string passwordCipher(const std::string& data, const std::string& key);
PasswordCipher& sharedPasswordCipher();

}  // namespace zuvo
