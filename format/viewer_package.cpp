/*
 * Builds a package as stub, patched document header, rest of the document and trailer, and finds
 * the document again from the trailer alone. The stub's size is also the document's offset, so it
 * is stored twice: in the header and in the trailer. writeViewerPackage owns the files and the
 * clean-up, while writePackageBody only writes in order and reports whether all of it succeeded.
 * With a stub of 50000 bytes the document's header begins at 50000, and selfExtractBase returns
 * 50000.
 */
#include "format/viewer_package.h"

#include <algorithm>
#include <vector>

#include "format/byte_cursor.h"
#include "format/document_header.h"
#include "format/plain_text.h"

namespace zuvo {

namespace {

constexpr size_t kCopyChunk = 64 * 1024;

// Copies count bytes from source at offset into sink.
bool copyBytes(const ByteSource& source, int64_t offset, int64_t count, ByteSink& sink) {
    std::vector<uint8_t> buffer(kCopyChunk);
    while (count > 0) {
        // The last chunk is shorter: 70000 bytes go out as 65536 and then 4464.
        size_t want = static_cast<size_t>(std::min<int64_t>(count, kCopyChunk));
        size_t got = source.readAt(offset, buffer.data(), want);
        // A short read counts as failure, so a source that ends early cannot yield a package with
        // bytes missing in the middle.
        if (got != want || !sink.write(buffer.data(), got)) return false;
        offset += static_cast<int64_t>(got);
        count -= static_cast<int64_t>(got);
    }
    return true;
}

bool writePackageBody(const ByteSource& document, const ByteSource& stub, ByteSink& out) {
    int64_t stubSize = stub.size();
    // The size must fit a signed 32-bit field, because the header stores it as i32 and
    // selfExtractBase loads the trailer's value as signed.
    if (stubSize > INT32_MAX || !copyBytes(stub, 0, stubSize, out)) return false;

    // The header is patched in a copy, so the source document stays unchanged.
    std::vector<uint8_t> header = readZeroFilled(document, 0, kHeaderSize);
    storeI16(header.data() + HeaderOffsets::embeddedFlag, 1);
    storeI32(header.data() + HeaderOffsets::documentOffset, static_cast<int32_t>(stubSize));
    if (!out.write(header.data(), header.size())) return false;
    // For a document shorter than the header this count is negative; copyBytes then writes nothing
    // and succeeds.
    if (!copyBytes(document, kHeaderSize, document.size() - kHeaderSize, out)) return false;

    uint8_t trailer[kTrailerSize];
    storeU32(trailer, static_cast<uint32_t>(stubSize));
    // The 17 marker bytes go in without the terminating NUL, which keeps the trailer at 21 bytes.
    std::copy(kSelfExtractMarker, kSelfExtractMarker + kMarkerSize, trailer + 4);
    return out.write(trailer, sizeof trailer);
}

}  // namespace

int16_t writeViewerPackage(FileAccess& files, const std::string& documentPath,
                           const std::string& stubPath, const std::string& outputPath) {
    if (!files.fileExists(documentPath)) return kPackageInputMissing;
    // This test comes before anything is created, so the removals further down can only hit a file
    // made by this call.
    if (files.fileExists(outputPath)) return kPackageOutputExists;

    std::unique_ptr<ByteSource> document = files.openRead(documentPath);
    if (!document) return kPackageInputUnopenable;
    std::unique_ptr<ByteSink> output = files.createNew(outputPath);
    if (!output) return kPackageOutputUnopenable;
    std::unique_ptr<ByteSource> stub = files.openRead(stubPath);
    if (!stub) {
        // The output was created by us a moment ago and holds nothing.
        output->close();
        files.removeFile(outputPath);
        return kPackageStubUnopenable;
    }

    bool written = writePackageBody(*document, *stub, *output);
    // close stands on the left so that it runs even after a failed write, and its own failure
    // counts as a failed package. The file is closed before it is removed.
    written = output->close() && written;
    if (!written) {
        files.removeFile(outputPath);
        return kPackageWriteFailed;
    }
    return kPackageWritten;
}

const char* packageStatusMessage(int16_t status) {
    switch (status) {
        case kPackageStubUnopenable:
            return "Can't open stub file: ";
        case kPackageOutputUnopenable:
            return "Can't open output file: ";
        case kPackageInputUnopenable:
            return "Can't open input file: ";
        case kPackageOutputExists:
            return "Unable to overwrite output file: ";
        case kPackageInputMissing:
            return "Can't find input file: ";
        case kPackageWriteFailed:
            return "Unable to write output file: ";
        default:
            return "";
    }
}

int64_t selfExtractBase(const ByteSource& programFile) {
    int64_t size = programFile.size();
    if (size < kTrailerSize) return 0;
    // The trailer is found from the end of the file, so bytes appended after it would hide the
    // package.
    std::vector<uint8_t> trailer = readZeroFilled(programFile, size - kTrailerSize, kTrailerSize);
    std::string marker(trailer.begin() + 4, trailer.end());
    // The comparison ignores letter case.
    if (trimSpaces(upperCased(marker)) != kSelfExtractMarker) return 0;
    int32_t stubSize = loadI32(trailer.data());
    if (stubSize < 1 || stubSize > size) return 0;
    return stubSize;
}

}  // namespace zuvo
