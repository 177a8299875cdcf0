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

}  // namespace zuvo
