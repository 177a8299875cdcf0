#include "render/record_text.h"

#include "format/document_header.h"
#include "format/plain_text.h"

namespace zuvo {

std::string recordText(const std::string& stored) {
    size_t end = stored.find('\0');
    if (end == std::string::npos) end = stored.size();
    return stored.substr(0, end < kMaxRecordText ? end : kMaxRecordText);
}

std::string recordPath(const std::string& stored) {
    return trimSpaces(recordText(stored));
}

}  // namespace zuvo
