/*
 * Finds the running program's file and looks in it for an embedded document.
 */
#include "viewer/win32/own_program_file.h"

#include <windows.h>

#include <memory>

#include "format/document_header.h"
#include "format/plain_text.h"
#include "format/viewer_package.h"
#include "win32/wide_text.h"
#include "win32/win32_file_source.h"

namespace zuvo {

namespace {
constexpr DWORD kMaxProgramPath = 400;
}

std::string ownProgramPath() {
    wchar_t path[kMaxProgramPath + 1] = {};
    DWORD length = GetModuleFileNameW(nullptr, path, kMaxProgramPath + 1);
    // A path that does not fit is cut and the returned length is the buffer size, 401, which
    // counts the terminator; 400 characters are then used.
    if (length > kMaxProgramPath) length = kMaxProgramPath;
    return trimSpaces(utf8FromWide(path, length));
}

int64_t findSelfExtractBase(const std::string& programPath) {
    // Opened as the document is, since a package opens this same file again.
    std::unique_ptr<Win32FileSource> file = Win32FileSource::openShared(programPath);
    if (!file) return 0;
    return selfExtractBase(*file);
}

}  // namespace zuvo
