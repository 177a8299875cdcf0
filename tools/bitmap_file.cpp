/*
 * Writes a page image to disk as one run of headers followed by the DIB section's own pixel bytes,
 * with no conversion between them. The result is true only when both writes and the closing of the
 * file succeed.
 */
#include "tools/bitmap_file.h"

#include <windows.h>

#include <vector>

#include "tools/bmp_image.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"
#include "win32/win32_file_access.h"

namespace zuvo {

namespace {

bool writeAll(HANDLE file, const uint8_t* data, size_t size) {
    DWORD done = 0;
    return WriteFile(file, data, static_cast<DWORD>(size), &done, nullptr) &&
           done == static_cast<DWORD>(size);
}

}  // namespace

bool writeBitmapFile(const DibPage& page, const std::string& path, int32_t dpi) {
    bool written = false;
    {
        // An empty path, or one that converts to nothing, fails here before any file is created.
        const std::u16string widePath = wideFromUtf8(path);
        if (widePath.empty()) return false;
        UniqueFileHandle file(CreateFileW(wideChars(widePath), GENERIC_WRITE, 0, nullptr,
                                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return false;
        std::vector<uint8_t> headers = bmpHeaders24(page.width(), page.height(), dpi);
        written = writeAll(file.get(), headers.data(), headers.size()) &&
                  writeAll(file.get(), page.bits(), page.pixelBytes());
        // reset() stands first so that the file is closed even after a failed write. The handle
        // shares nothing, so deleteFile below could not remove the file while it was open.
        written = file.reset() && written;
    }
    if (!written) deleteFile(path);
    return written;
}

}  // namespace zuvo
