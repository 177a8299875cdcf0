/*
 * Checks a typed password by running the stored bytes through the cipher with the typed text as
 * key and comparing the result with that text, and picks the reaction to a wrong one.
 */
#include "viewer/core/password_check.h"

#include <algorithm>

#include "format/password_cipher.h"
#include "format/plain_text.h"
#include "viewer/core/interface_texts.h"

namespace zuvo {

namespace {

constexpr int kTriesBeforeTheLast = 2;

}  // namespace

bool passwordAccepted(int16_t passwordLength, const std::array<uint8_t, kPasswordFieldSize>& stored,
                      const std::string& typed) {
    if (passwordLength <= 0) return false;
    // Without a NUL, find gives npos and the 19-character limit applies. The padding lets a short
    // entry still fill a key of the stored length.
    const std::string entry =
        typed.substr(0, std::min(typed.find('\0'), kPasswordEntryMax)) + std::string(20, ' ');
    const size_t length = static_cast<size_t>(passwordLength);
    // The stored field holds at most its 20 bytes; a longer length can never match.
    const std::string data(stored.begin(),
                           stored.begin() + std::min<size_t>(length, kPasswordFieldSize));
    const std::string key = entry.substr(0, std::min(length, entry.size()));
    const std::string password = passwordCipher(data, key).substr(0, length);
    // The trimmed entry must have exactly the stored length, so a length of 20 or more accepts
    // nothing.
    return password == trimSpaces(entry) && password.size() == length;
}

WrongPasswordOutcome wrongPassword(int failedTries) {
    // Earlier failures 0 and 1 keep the dialog open; 2 closes it.
    if (failedTries < kTriesBeforeTheLast) return {kInvalidPasswordText, false};
    return {kInvalidPasswordEndText, true};
}

}  // namespace zuvo
