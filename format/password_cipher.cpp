/*
 * Combines data with a keystream by exclusive or, so applying the same key a second time restores
 * the data. The key's character codes are turned by a pass number and multiplied in chunks, and
 * the products are written out as one decimal text. A three-digit window sliding over that text
 * yields one byte per data byte. The data's length enters the products, so both the key and the
 * length determine the keystream, and the last one built is kept for reuse.
 */
#include "format/password_cipher.h"

#include <algorithm>

namespace zuvo {

namespace {

using K = PasswordCipherConstants;

int keyCode(const std::string& key, size_t index) {
    // Without the unsigned step a byte of 0xFF could become -1 where char is signed, and passCode
    // would then divide by zero.
    return static_cast<unsigned char>(key[index]);
}

// A key character's code turned for pass k.
int passCode(int pass, int code) {
    // In pass 1, code 65 gives 7920 % 66 = 0 and code 66 gives 7920 % 67 = 14.
    return (pass + K::kAddend) % (code + 1);
}

std::string digitText(const std::string& key, size_t n) {
    const size_t m = key.size();
    const size_t groups = m / K::kChunkLength;
    const size_t rest = m % K::kChunkLength;
    const size_t passes = n / m + 1;
    std::string digits;
    for (size_t pass = 1; pass <= passes; ++pass) {
        for (size_t group = 0; group < groups; ++group) {
            std::vector<int> chunk;
            for (size_t i = 0; i < static_cast<size_t>(K::kChunkLength); ++i)
                chunk.push_back(
                    passCode(static_cast<int>(pass), keyCode(key, group * K::kChunkLength + i)));
            digits += chunkDigits(chunk, n);
        }
        // Key characters left over after the full chunks form a shorter one: a 7-character key
        // gives chunks of 5 and 2.
        if (rest > 0) {
            std::vector<int> chunk;
            for (size_t i = m - rest; i < m; ++i)
                chunk.push_back(passCode(static_cast<int>(pass), keyCode(key, i)));
            digits += chunkDigits(chunk, n);
        }
        if (digits.size() > n) break;
    }
    return digits;
}

// The number written by up to W digits of S from 1-based position p; a
// digit text shorter than the window gives the digits there are.
int windowNumber(const std::string& digits, size_t p) {
    int value = 0;
    for (size_t i = p - 1; i < digits.size() && i < p - 1 + K::kDigitWindow; ++i)
        value = value * 10 + (digits[i] - '0');
    return value;
}

std::vector<uint8_t> keystream(const std::string& key, size_t n) {
    const std::string digits = digitText(key, n);
    std::vector<uint8_t> bytes;
    // Signed, because the digit text may be shorter than the window; p then stays at 1.
    const long long lastStart =
        static_cast<long long>(digits.size()) - static_cast<long long>(K::kDigitWindow);
    size_t p = 0;
    for (size_t i = 1; i <= n; ++i) {
        ++p;
        if (static_cast<long long>(p) > lastStart) p = 1;
        int byte = windowNumber(digits, p) % 256;
        // The divisor is at least 2, since p and i both start at 1.
        if (byte == 0) byte = K::kZeroByteValue % static_cast<int>(p + i);
        bytes.push_back(static_cast<uint8_t>(byte));
    }
    return bytes;
}

}  // namespace

// Codes 9, 8, 7 with n = 5 give 10 * 10 * 10 + 5 = 1005; dropping the first three digits leaves
// "5".
std::string chunkDigits(const std::vector<int>& chunk, size_t n) {
    int64_t product = 1;
    for (size_t i = 0; i < chunk.size(); ++i) product *= static_cast<int64_t>(i + 1) + chunk[i];
    product += static_cast<int64_t>(n);
    std::string text = std::to_string(product);
    if (text.size() > static_cast<size_t>(K::kDigitWindow)) text.erase(0, K::kDigitWindow);
    return text;
}

std::string PasswordCipher::apply(const std::string& data, const std::string& key) {
    if (data.empty() || key.empty()) return data;
    // The length must match too, as it changes the digits themselves and not just how many are
    // used.
    if (key != lastKey_ || data.size() != lastLength_ || keystream_.size() != data.size()) {
        keystream_ = keystream(key, data.size());
        lastKey_ = key;
        lastLength_ = data.size();
        ++built_;
    }
    std::string out = data;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) ^ keystream_[i]);
    return out;
}

PasswordCipher& sharedPasswordCipher() {
    static PasswordCipher cipher;
    return cipher;
}

std::string passwordCipher(const std::string& data, const std::string& key) {
    return sharedPasswordCipher().apply(data, key);
}

}  // namespace zuvo
