/*
 * Joins fixed sentences around the caller's download address, which goes in unchanged.
 */
#include "render/unknown_code_message.h"

namespace zuvo {

std::string unknownCodeMessage(const std::string& downloadAddress) {
    std::string text;
    text += "zuvo has encountered a code that is not designed to handle. ";
    text += "This page may not be completely displayed. There are two things that ";
    text += "can cause this: ";
    // Only these carriage returns break lines; pieces appended without one run on, hence their
    // trailing spaces.
    text += "\r";
    text += "1. The print-preview may be corrupt. ";
    text += "Try regenerating the document.";
    text += "\r";
    text += "2. You may have an old version ";
    text += "of zuvo.exe on you machine. You can obtain the latest by downloading it from ";
    text += "the zuvo download page:";
    text += "\r";
    text += downloadAddress;
    // The first return ends the address's line, the second leaves a blank line.
    text += "\r\r";
    text += "If the problems persist, please contact your software vendor.";
    return text;
}

}  // namespace zuvo
