// The mail and fax options records that the header points at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zuvo {

struct MailOptions {
    int32_t showDialog = 0;
    int32_t attachViewer = 0;
    std::string profile;
    std::string password;
    std::string recipientNames;
    std::string recipientAddresses;
    std::string subject;
    std::string note;
};

struct FaxOptions {
    int32_t showDialog = 0;
    std::string profile;
    std::string password;
    std::string recipients;
    std::string subject;
    std::string note;
};

// Decoding from the bytes of a record (code first); short data reads as zeros
// and empty texts.
MailOptions decodeMailOptions(const std::vector<uint8_t>& record);
FaxOptions decodeFaxOptions(const std::vector<uint8_t>& record);

// Encoding as a send-options page record with the given code (14 or 15).
std::vector<uint8_t> encodeMailOptions(const MailOptions& options, int16_t code);
std::vector<uint8_t> encodeFaxOptions(const FaxOptions& options, int16_t code);

}  // namespace zuvo
