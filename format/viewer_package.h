// The self-extracting viewer: the viewer's program file, a document, and a
// 21-byte trailer (the stub length and the marker "ZUVO_SELF_EXTRACT").
#pragma once

#include <cstdint>
#include <string>

#include "format/byte_source.h"
#include "format/file_access.h"

namespace zuvo {

constexpr char kSelfExtractMarker[] = "ZUVO_SELF_EXTRACT";
constexpr int kMarkerSize = 17;
constexpr int kTrailerSize = 4 + kMarkerSize;

enum PackageStatus : int16_t {
    kPackageWritten = 0,
    kPackageStubUnopenable = -1,
    kPackageOutputUnopenable = -2,
    kPackageInputUnopenable = -3,
    kPackageOutputExists = -4,
    kPackageInputMissing = -5,
    // A read or write failed after the files were opened; the partial output
    // has been removed.
    kPackageWriteFailed = -6,
};

// Writes a package from a plain document file and a stub file. Existing
// output files are left untouched (kPackageOutputExists): callers delete them
// first when they mean to replace them.
int16_t writeViewerPackage(FileAccess& files, const std::string& documentPath,
                           const std::string& stubPath, const std::string& outputPath);

// The text a caller puts before the file name when a status is a failure.
const char* packageStatusMessage(int16_t status);

// The document base stored in a program file's trailer, or 0 when the file
// is no package (no marker, or a stub length below 1 or beyond the file).
int64_t selfExtractBase(const ByteSource& programFile);

}  // namespace zuvo
