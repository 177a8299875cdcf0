// The structure of a document file as JSON, for people who write documents:
// header fields by name, bookmarks, option records, interface texts and every
// page with its setup and decoded records. Secrets (the document password and
// the mail-system logon password) are reported only as present or absent.
#pragma once

#include <cstdint>
#include <ostream>

#include "format/byte_source.h"
#include "format/document_reader.h"

namespace zuvo {

struct DocumentJsonOptions {
    // Page bytes decoded in total may reach four times the file's size plus
    // this allowance. A sound document decodes each byte once; a damaged page
    // table can point all 32767 pages at the same large range, and the limit
    // keeps its output in proportion to the file. Pages past the limit are
    // listed without their records.
    int64_t decodeAllowance = int64_t{64} << 20;
    // Pages listed at most; the rest are only counted.
    int32_t pageListLimit = kMaxPageCount;
    // When false, a file without the "300A" version is described anyway.
    bool requireVersion = true;
};

enum class DocumentJsonResult {
    Written,
    NotADocument,  // version is not "300A"; nothing was written
};

// Describes the file, which may be a plain document or a self-extracting
// viewer (the document base is taken from its trailer).
DocumentJsonResult writeDocumentJson(ByteSource& file, std::ostream& out,
                                     const DocumentJsonOptions& options = {});

}  // namespace zuvo
