/*
 * Reads the header of a saved document, or of one embedded in a package, into a plain struct and
 * compares it with what a case expects. readStoredMarks does the file work; the two checkers look
 * only at its result, one as a yes or no, the other as findings.
 */
#include "tests/wine/stored_marks.h"

#include <memory>

#include "format/document_reader.h"
#include "format/viewer_package.h"
#include "win32/win32_file_source.h"

namespace zuvo {

StoredMarks readStoredMarks(const std::string& path, bool package) {
    StoredMarks marks;
    std::unique_ptr<Win32FileSource> file = Win32FileSource::openRead(path);
    if (!file) return marks;
    // A plain document starts at offset 0. For a package, a base of 0 or less ends the read with
    // valid still false.
    marks.base = package ? selfExtractBase(*file) : 0;
    if (package && marks.base <= 0) return marks;
    DocumentReader reader(*file, marks.base);
    marks.valid = reader.readHeader();
    marks.title = reader.header().title();
    marks.savedCopy = reader.header().savedCopy();
    marks.deleteOnClose = reader.header().deleteOnClose();
    marks.pageCount = reader.header().pageCount();
    return marks;
}

bool hasMarks(const StoredMarks& marks, int32_t savedCopy, int16_t deleteOnClose) {
    return marks.valid && marks.savedCopy == savedCopy && marks.deleteOnClose == deleteOnClose;
}

void expectStoredMarks(Findings& findings, const std::string& what, const StoredMarks& seen,
                       const std::string& title, std::optional<int32_t> pageCount,
                       int32_t savedCopy, int16_t deleteOnClose) {
    // An invalid header gives a single finding, because the other fields would then only add
    // noise.
    if (!seen.valid) {
        findings.add(what + ": no valid document header");
        return;
    }
    findings.expectText(what + " title", seen.title, title);
    if (pageCount) findings.expectNumber(what + " pageCount", seen.pageCount, *pageCount);
    findings.expectNumber(what + " savedCopy", seen.savedCopy, savedCopy);
    findings.expectNumber(what + " deleteOnClose", seen.deleteOnClose, deleteOnClose);
}

}  // namespace zuvo
