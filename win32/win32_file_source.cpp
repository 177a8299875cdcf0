/*
 * Reads and writes an open file at explicit offsets. openShared falls back to openRead when its
 * own open fails, so writable_ matches the access the handle was opened with. readAt and writeAt
 * put the offset into each request instead of seeking first. They report a stop differently:
 * readAt returns the bytes it got, while writeAt returns false even if earlier pieces were
 * written.
 */
#include "win32/win32_file_source.h"

#include <algorithm>

#include "win32/wide_text.h"

namespace zuvo {

namespace {

// Without the write flag the open would fail while another process has the file open for writing.
constexpr DWORD kShareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;
// ReadFile and WriteFile take 32-bit counts; larger requests go in pieces.
constexpr size_t kMaxChunk = 1u << 30;

UniqueFileHandle openExisting(const std::string& path, DWORD access) {
    const std::u16string widePath = wideFromUtf8(path);
    if (widePath.empty()) return UniqueFileHandle();
    return UniqueFileHandle(CreateFileW(wideChars(widePath), access, kShareReadWrite, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Splits the offset into 32-bit halves: 0x100000005 gives OffsetHigh 1 and Offset 5.
OVERLAPPED at(int64_t offset) {
    OVERLAPPED position = {};
    position.Offset = static_cast<DWORD>(static_cast<uint64_t>(offset) & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(static_cast<uint64_t>(offset) >> 32);
    return position;
}

}  // namespace

std::unique_ptr<Win32FileSource> Win32FileSource::openRead(const std::string& path) {
    UniqueFileHandle file = openExisting(path, GENERIC_READ);
    if (!file) return nullptr;
    return std::make_unique<Win32FileSource>(std::move(file), false);
}

std::unique_ptr<Win32FileSource> Win32FileSource::openShared(const std::string& path) {
    UniqueFileHandle file = openExisting(path, GENERIC_READ | GENERIC_WRITE);
    if (file) return std::make_unique<Win32FileSource>(std::move(file), true);
    return openRead(path);
}

int64_t Win32FileSource::size() const {
    LARGE_INTEGER size;
    // Zero can mean a closed handle or a failed query as well as an empty file.
    if (!file_ || !GetFileSizeEx(file_.get(), &size)) return 0;
    return size.QuadPart;
}

size_t Win32FileSource::readAt(int64_t offset, uint8_t* dst, size_t len) const {
    if (!file_ || offset < 0) return 0;
    size_t done = 0;
    while (done < len) {
        DWORD want = static_cast<DWORD>(std::min(len - done, kMaxChunk));
        // Built anew for each piece: from offset 100, with 40 bytes done, the next read starts at
        // 140.
        OVERLAPPED position = at(offset + static_cast<int64_t>(done));
        DWORD got = 0;
        // At or past the end a read succeeds with nothing.
        if (!ReadFile(file_.get(), dst + done, want, &got, &position) || got == 0) break;
        done += got;
    }
    return done;
}

bool Win32FileSource::writeAt(int64_t offset, const uint8_t* src, size_t len) {
    if (!file_ || !writable_ || offset < 0) return false;
    size_t done = 0;
    while (done < len) {
        DWORD want = static_cast<DWORD>(std::min(len - done, kMaxChunk));
        OVERLAPPED position = at(offset + static_cast<int64_t>(done));
        DWORD put = 0;
        if (!WriteFile(file_.get(), src + done, want, &put, &position) || put == 0) return false;
        done += put;
    }
    return true;
}

}  // namespace zuvo
