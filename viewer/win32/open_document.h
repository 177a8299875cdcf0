// The one document the viewer works on: its file (or the self-extracting
// viewer's own program file) and the reader over it, for the whole run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "format/document_reader.h"
#include "win32/win32_file_source.h"

namespace zuvo {

struct OpenDocument {
    std::unique_ptr<Win32FileSource> file;
    // Reads through file, so it goes before file does.
    std::unique_ptr<DocumentReader> reader;
    // What readHeader said at start-up: only a valid document is ever deleted.
    bool headerValid = false;
    // Pages the building application has announced as finished.
    int32_t builtPages = 0;
    // The bookmarks as shown, in UTF-8 (see shown_texts.h): kept, as the
    // status bar needs them on every page change.
    std::vector<Bookmark> shownBookmarks;

    bool isOpen() const { return reader != nullptr; }
};

// Opens the file for reading and writing, shared with other programs for
// both, or read-only when write access is refused. The document starts at
// byte base of the file.
bool openDocument(OpenDocument& document, const std::string& path, int64_t base);
// After the header and the bookmarks were read: the texts the windows show.
void refreshShownTexts(OpenDocument& document);
// Closes the file; the document is then no longer open.
void closeDocument(OpenDocument& document);

}  // namespace zuvo
