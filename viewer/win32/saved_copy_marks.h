// The open document's header carries the saved-copy marks while a copy of
// it is made (saved, or attached to a message), and gets its own values back
// on every way out.
#pragma once

#include <cstdint>

#include "format/document_reader.h"

namespace zuvo {

class SavedCopyMarks {
  public:
    explicit SavedCopyMarks(DocumentReader& reader);
    ~SavedCopyMarks();
    SavedCopyMarks(const SavedCopyMarks&) = delete;
    SavedCopyMarks& operator=(const SavedCopyMarks&) = delete;

  private:
    DocumentReader& reader_;
    int32_t savedCopy_;
    int16_t deleteOnClose_;
};

}  // namespace zuvo
