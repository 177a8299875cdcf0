#include "viewer/win32/saved_copy_marks.h"

#include "viewer/core/copy_commands.h"

namespace zuvo {

// Errors writing the header into the open file are not reported: a read-only
// document simply keeps its own marks.
SavedCopyMarks::SavedCopyMarks(DocumentReader& reader)
    : reader_(reader),
      savedCopy_(reader.header().savedCopy()),
      deleteOnClose_(reader.header().deleteOnClose()) {
    markAsSavedCopy(reader_.header());
    reader_.writeHeader();
}

SavedCopyMarks::~SavedCopyMarks() {
    reader_.header().setSavedCopy(savedCopy_);
    reader_.header().setDeleteOnClose(deleteOnClose_);
    reader_.writeHeader();
}

}  // namespace zuvo
