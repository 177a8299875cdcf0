/*
 * Cuts stored strings at their first zero or at the length limit, whichever comes first; paths
 * take the same cut before their spaces are trimmed.
 */
#include "render/record_text.h"

#include "format/document_header.h"
#include "format/plain_text.h"
#include "format/unicode_text.h"

namespace zuvo {

std::string recordText(const std::string& stored) {
    size_t end = stored.find('\0');
    if (end == std::string::npos) end = stored.size();
    return stored.substr(0, end < kMaxRecordText ? end : kMaxRecordText);
}

std::u16string recordText(const std::u16string& stored) {
    size_t end = stored.find(u'\0');
    if (end == std::u16string::npos) end = stored.size();
    // When units 3998 and 3999 form a surrogate pair, the cut moves back to 3998.
    if (end > kMaxRecordText) end = codePointStart(stored, kMaxRecordText);
    return stored.substr(0, end);
}

std::string recordPath(const std::string& stored) {
    return trimSpaces(recordText(stored));
}

}  // namespace zuvo
