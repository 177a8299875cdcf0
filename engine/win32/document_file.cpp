/*
 * Creates the file a document is written into and moves raw bytes to and from files through Win32
 * handles. The handle that createDocumentFile returns goes to appendToFile and writeAtStart, which
 * both seek before they write, so a header rewrite and an append can follow one another in either
 * order. readWholeFile stands apart: it opens and closes a handle of its own. Failures come back
 * as a status or as false, with no cleanup of what was already written.
 */
#include "engine/win32/document_file.h"

#include "engine/include/zuvo32.h"
#include "format/document_header.h"
#include "format/plain_text.h"
#include "format/unicode_text.h"
#include "render/temp_file.h"
#include "render/win32/temp_directory.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// Files read whole (bitmaps, label definitions) stay below this.
constexpr LONGLONG kLargestReadFile = 256LL * 1024 * 1024;

// CREATE_NEW tests for the name and creates the file in one step, so two processes cannot both
// claim one name. On failure the handle is empty and the reason is in GetLastError, which callers
// must read before another system call replaces it.
UniqueFileHandle createNew(const std::u16string& path) {
    return UniqueFileHandle(CreateFileW(wideChars(path), GENERIC_READ | GENERIC_WRITE, kShareAll,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool alreadyThere(DWORD error) {
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

std::u16string fullPath(const std::u16string& name) {
    wchar_t buffer[MAX_PATH * 2];
    const DWORD size = sizeof buffer / sizeof buffer[0];
    DWORD length = GetFullPathNameW(wideChars(name), size, buffer, nullptr);
    // When the buffer is too small the call returns the size it needs, so a length of 520 or more
    // means the buffer holds no usable path. The name is then used as given.
    if (length == 0 || length >= size) return name;
    return fromWide(buffer, length);
}

bool writeAll(HANDLE file, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        // WriteFile counts in a DWORD, so large blocks go in pieces of 256 MiB: 600 MiB is written
        // as 256, 256 and 88. A write of zero bytes counts as failure, or the loop would not end.
        DWORD chunk = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file, bytes, chunk, &written, nullptr) || written == 0) return false;
        bytes += written;
        size -= written;
    }
    return true;
}

}  // namespace

DocumentFile createDocumentFile(const std::u16string& requestedName) {
    DocumentFile result;
    const std::u16string name = trimSpaces(requestedName);
    if (name.empty()) {
        // Named in UTF-8, so that a temporary folder of any name serves.
        const std::string claimed = claimTempFileName(
            systemTempDirectory(), "zuv", ".zuv", [&](const std::string& candidate) {
                UniqueFileHandle created = createNew(wideFromUtf8(candidate));
                if (created) {
                    result.handle = std::move(created);
                    return TempClaim::Claimed;
                }
                return alreadyThere(GetLastError()) ? TempClaim::Taken : TempClaim::Failed;
            });
        result.path = wideFromUtf8(claimed);
        // The handle decides success here, not the returned name.
        if (!result.handle) result.status = ZV_BAD_FILE_NAME;
        return result;
    }
    // Made absolute before the file is created, so that a later change of the current directory
    // cannot point the viewer or a deletion at another file.
    result.path = fullPath(name);
    result.handle = createNew(result.path);
    if (!result.handle)
        result.status = alreadyThere(GetLastError()) ? ZV_FILE_EXISTS : ZV_BAD_FILE_NAME;
    return result;
}

bool appendToFile(HANDLE file, const std::vector<uint8_t>& bytes) {
    LARGE_INTEGER end = {};
    if (!SetFilePointerEx(file, end, nullptr, FILE_END)) return false;
    return writeAll(file, bytes.data(), bytes.size());
}

bool writeAtStart(HANDLE file, const uint8_t* bytes, size_t size) {
    LARGE_INTEGER start = {};
    // Overwrites in place without truncating: what lies beyond size bytes stays.
    if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) return false;
    return writeAll(file, bytes, size);
}

bool readWholeFile(const std::u16string& path, std::vector<uint8_t>& bytes) {
    UniqueFileHandle file(CreateFileW(wideChars(path), GENERIC_READ, kShareAll, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    LARGE_INTEGER size = {};
    // Checked before the buffer is allocated; the limit also keeps the DWORD cast below from
    // losing bits.
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > kLargestReadFile) return false;
    bytes.assign(static_cast<size_t>(size.QuadPart), 0);
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        // A file that shrinks meanwhile ends in a read of zero bytes and is refused, not padded
        // with zeros. The caller's buffer may then be partly filled.
        if (!ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done),
                      &got, nullptr) ||
            got == 0)
            return false;
        done += got;
    }
    return true;
}

}  // namespace zuvo
