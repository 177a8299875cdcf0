#include "viewer/win32/open_document.h"

namespace zuvo {

bool openDocument(OpenDocument& document, const std::string& path, int64_t base) {
    closeDocument(document);
    document.file = Win32FileSource::openShared(path);
    if (!document.file) return false;
    document.reader = std::make_unique<DocumentReader>(*document.file, base);
    return true;
}

void closeDocument(OpenDocument& document) {
    document.reader.reset();
    document.file.reset();
    document.headerValid = false;
}

}  // namespace zuvo
