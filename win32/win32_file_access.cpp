/*
 * Creates, finds and deletes files by name through the wide Win32 calls. A path that converts to
 * nothing counts as a failure before the system is asked. createNew passes the opened handle to a
 * sink, which owns it from then on and writes from the start of the file onwards.
 */
#include "win32/win32_file_access.h"

#include <windows.h>

#include <algorithm>

#include "win32/unique_handle.h"
#include "win32/wide_text.h"
#include "win32/win32_file_source.h"

namespace zuvo {

namespace {

// Fits WriteFile's 32-bit count: 2.5 GiB goes as 1, 1 and 0.5 GiB when each write completes.
constexpr size_t kMaxChunk = 1u << 30;

class Win32FileSink : public ByteSink {
  public:
    explicit Win32FileSink(UniqueFileHandle file) : file_(std::move(file)) {}

    bool write(const uint8_t* data, size_t len) override {
        size_t done = 0;
        while (done < len) {
            DWORD want = static_cast<DWORD>(std::min(len - done, kMaxChunk));
            DWORD put = 0;
            // A write can take fewer bytes than asked, so the loop resumes at done; a count of
            // zero fails, as repeating it might never end.
            if (!file_ || !WriteFile(file_.get(), data + done, want, &put, nullptr) || put == 0) {
                return false;
            }
            done += put;
        }
        return true;
    }
    // A second close finds no handle left and returns true.
    bool close() override { return file_.reset(); }

  private:
    UniqueFileHandle file_;
};

}  // namespace

bool deleteFile(const std::string& path) {
    const std::u16string widePath = wideFromUtf8(path);
    return !widePath.empty() && DeleteFileW(wideChars(widePath)) != 0;
}

bool normalFileExists(const std::string& path) {
    // The search would expand these as a pattern and could report a different file.
    if (path.empty() || path.find_first_of("*?") != std::string::npos) return false;
    const std::u16string widePath = wideFromUtf8(path);
    if (widePath.empty()) return false;
    WIN32_FIND_DATAW found;
    UniqueFindHandle search(FindFirstFileW(wideChars(widePath), &found));
    return search && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::unique_ptr<ByteSource> Win32FileAccess::openRead(const std::string& path) {
    return Win32FileSource::openRead(path);
}

std::unique_ptr<ByteSink> Win32FileAccess::createNew(const std::string& path) {
    const std::u16string widePath = wideFromUtf8(path);
    if (widePath.empty()) return nullptr;
    // CREATE_NEW tests and creates in one step, so an existing file is never truncated.
    UniqueFileHandle file(CreateFileW(wideChars(widePath), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return nullptr;
    return std::make_unique<Win32FileSink>(std::move(file));
}

bool Win32FileAccess::removeFile(const std::string& path) {
    return deleteFile(path);
}

}  // namespace zuvo
