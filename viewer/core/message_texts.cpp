/*
 * Puts together the start-up messages and trims what the message box shows.
 */
#include "viewer/core/message_texts.h"

#include "format/document_header.h"
#include "format/plain_text.h"

namespace zuvo {

std::string unableToLocateMessage(const std::string& name) {
    return kUnableToLocateFile + name;
}

std::string unableToOpenMessage(const std::string& name) {
    return kUnableToOpenFile + name;
}

std::string invalidFileMessage(const std::string& name) {
    return kInvalidFile + name + "\r" + kNotADocument;
}

std::string messageCaption(const std::string& title) {
    // Without a NUL, find gives npos and substr keeps the whole title. Cutting comes before
    // trimming, so spaces just ahead of the NUL go too.
    std::string caption = trimSpaces(title.substr(0, title.find('\0')));
    return caption.empty() ? kDefaultCaption : caption;
}

std::string messageText(const std::string& text) {
    return trimSpaces(text);
}

}  // namespace zuvo
