// The password dialog's rules: whether a typed entry is the document's
// password, and what follows a wrong one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "format/document_header.h"

namespace zuvo {

// Only this many typed characters count.
constexpr size_t kPasswordEntryMax = 19;

// typed is the edit field's text. Spaces after the password do not matter;
// spaces before it are part of the key, and so make the entry wrong.
bool passwordAccepted(int16_t passwordLength, const std::array<uint8_t, kPasswordFieldSize>& stored,
                      const std::string& typed);

struct WrongPasswordOutcome {
    int messageText;  // interface text to show: an invalid-password message
    bool closeDialog;
};

// After failedTries earlier wrong entries (0, 1, 2): three tries in all.
WrongPasswordOutcome wrongPassword(int failedTries);

}  // namespace zuvo
