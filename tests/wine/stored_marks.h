// What a saved or mailed copy carries in its header: read from a document
// file, or from the document inside a self-extracting viewer, while another
// program may hold the file open.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tests/wine/e2e_case_runner.h"

namespace zuvo {

struct StoredMarks {
    bool valid = false;  // a readable, valid header
    int64_t base = 0;    // where the document starts in the file
    std::string title;
    // -1 until read, so that an unreadable file never passes for 0.
    int32_t savedCopy = -1;
    int16_t deleteOnClose = -1;
    int32_t pageCount = 0;
};

StoredMarks readStoredMarks(const std::string& path, bool package);

// A valid header with these marks.
bool hasMarks(const StoredMarks& marks, int32_t savedCopy, int16_t deleteOnClose);

// Adds findings unless seen is a valid header with these title and marks
// (and page count, when one is given).
void expectStoredMarks(Findings& findings, const std::string& what, const StoredMarks& seen,
                       const std::string& title, std::optional<int32_t> pageCount,
                       int32_t savedCopy, int16_t deleteOnClose);

}  // namespace zuvo
