#include <gtest/gtest.h>

#include <string>

#include "format/byte_source.h"
#include "format/document_reader.h"
#include "format/document_writer.h"
#include "format/password_cipher.h"
#include "viewer/core/password_check.h"

namespace zuvo {
namespace {

DocumentHeader protectedHeader(const std::string& password) {
    DocumentWriter writer;
    writer.password(password);
    writer.newPage();
    std::vector<uint8_t> bytes = writer.finish();
    MemorySource source(bytes);
    DocumentReader reader(source, 0);
    EXPECT_TRUE(reader.readHeader());
    return reader.header();
}

TEST(PasswordCipher, RoundTripsThroughTheWriterForEveryLength) {
    const std::string letters = "Kx7 pQ2#mZ9!aB4 eR8";
    for (size_t length = 1; length <= kPasswordEntryMax; ++length) {
        std::string password = letters.substr(0, length);
        if (password.back() == ' ') password.back() = '_';  // trailing spaces are not typed
        DocumentHeader header = protectedHeader(password);
        ASSERT_EQ(header.passwordLength(), static_cast<int16_t>(length));
        std::array<uint8_t, kPasswordFieldSize> stored = header.password();
        // Not kept in the clear.
        EXPECT_NE(std::string(stored.begin(), stored.begin() + length), password) << length;
        EXPECT_TRUE(passwordAccepted(header.passwordLength(), stored, password)) << password;
        EXPECT_TRUE(passwordAccepted(header.passwordLength(), stored, password + "   "));
        EXPECT_FALSE(passwordAccepted(header.passwordLength(), stored, " " + password));
        std::string wrong = password;
        wrong[length / 2] = static_cast<char>(wrong[length / 2] ^ 1);
        EXPECT_FALSE(passwordAccepted(header.passwordLength(), stored, wrong)) << wrong;
        // A 19-character entry is all that is read, so a longer one counts as its start.
        EXPECT_EQ(passwordAccepted(header.passwordLength(), stored, password + "x"),
                  length == kPasswordEntryMax);
        if (length > 1) {
            EXPECT_FALSE(passwordAccepted(header.passwordLength(), stored, password.substr(1)));
        }
    }
}

TEST(PasswordCipher, IsItsOwnInverseAndNeedsTheRightKey) {
    PasswordCipher cipher;
    for (const std::string key : {"a", "secret", "twentycharacterskey!", "\xff\x01\x7f"}) {
        std::string data(20, 'q');
        data[3] = '\0';
        std::string stored = cipher.apply(data, key);
        EXPECT_EQ(stored.size(), data.size());
        EXPECT_NE(stored, data);
        EXPECT_EQ(cipher.apply(stored, key), data);
        EXPECT_NE(cipher.apply(stored, "X" + key.substr(1)), data);
    }
}

// The keystream is built once per key and length: a call with the same pair
// reuses it, any change builds it anew, and reuse never changes a result.
TEST(PasswordCipher, ReusesTheKeystreamOnlyForTheSameKeyAndLength) {
    PasswordCipher cipher;
    std::string first = cipher.apply("abcdef", "key");
    EXPECT_EQ(cipher.keystreamsBuilt(), 1);
    EXPECT_EQ(cipher.apply("abcdef", "key"), first);
    EXPECT_EQ(cipher.apply("zzzzzz", "key").size(), 6u);
    EXPECT_EQ(cipher.keystreamsBuilt(), 1);
    std::string otherKey = cipher.apply("abcdef", "kez");
    EXPECT_EQ(cipher.keystreamsBuilt(), 2);
    EXPECT_NE(otherKey, first);
    cipher.apply("abcdefg", "kez");
    EXPECT_EQ(cipher.keystreamsBuilt(), 3);
    EXPECT_EQ(cipher.apply("abcdef", "key"), first);
    EXPECT_EQ(cipher.keystreamsBuilt(), 4);
    // A fresh cipher agrees with one that had a keystream to reuse.
    PasswordCipher fresh;
    EXPECT_EQ(fresh.apply("abcdef", "key"), first);
}

// Twenty bytes of data with a key of the highest codes: the largest
// product a chunk can reach still gives digits, never an overflowed sign.
TEST(PasswordCipher, ChunkProductsStayExactForTwentyBytes) {
    std::vector<int> highest(PasswordCipherConstants::kChunkLength, 255);
    std::string digits = chunkDigits(highest, 20);
    ASSERT_FALSE(digits.empty());
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
    // 256 * 257 * 258 * 259 * 260 + 20, less its first three digits.
    EXPECT_EQ(digits, std::to_string(256LL * 257 * 258 * 259 * 260 + 20).substr(3));
    EXPECT_EQ(chunkDigits({0}, 20), "21");  // short texts are kept whole
    std::string key(20, '\xff');
    std::string data(20, 'x');
    EXPECT_EQ(PasswordCipher().apply(PasswordCipher().apply(data, key), key), data);
}

TEST(PasswordCheck, TwentyCharacterPasswordsNeverOpen) {
    std::string password(20, 'p');
    DocumentHeader header = protectedHeader(password);
    EXPECT_EQ(header.passwordLength(), 20);
    EXPECT_FALSE(passwordAccepted(20, header.password(), password));
    EXPECT_FALSE(passwordAccepted(20, header.password(), password.substr(0, 19)));
}

TEST(PasswordCheck, ThreeTries) {
    EXPECT_EQ(wrongPassword(0).messageText, 22);
    EXPECT_FALSE(wrongPassword(0).closeDialog);
    EXPECT_EQ(wrongPassword(1).messageText, 22);
    EXPECT_FALSE(wrongPassword(1).closeDialog);
    EXPECT_EQ(wrongPassword(2).messageText, 23);
    EXPECT_TRUE(wrongPassword(2).closeDialog);
}

}  // namespace
}  // namespace zuvo
