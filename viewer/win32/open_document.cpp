/*
 * Opens and closes the file and its reader as a pair, keeping the reader's life inside the file's.
 */
#include "viewer/win32/open_document.h"

#include "viewer/core/shown_texts.h"
#include "win32/wide_text.h"

namespace zuvo {

bool openDocument(OpenDocument& document, const std::string& path, int64_t base) {
    // The previous document is closed first, so a failed open leaves none open.
    closeDocument(document);
    document.file = Win32FileSource::openShared(path);
    if (!document.file) return false;
    document.reader = std::make_unique<DocumentReader>(*document.file, base);
    return true;
}

void refreshShownTexts(OpenDocument& document) {
    DocumentReader& reader = *document.reader;
    reader.loadUnicodeTexts();
    document.shownBookmarks = shownBookmarks(reader, utf8FromAnsi);
}

void closeDocument(OpenDocument& document) {
    // The reader refers to the file and therefore goes first.
    document.reader.reset();
    document.file.reset();
    document.headerValid = false;
}

}  // namespace zuvo
