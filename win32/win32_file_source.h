// A ByteSource over a Win32 file handle. The size is asked of the file at
// every call, because a document can grow while the viewer follows its build
// in another process.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "format/byte_source.h"
#include "win32/unique_handle.h"

namespace zuvo {

class Win32FileSource : public ByteSource {
  public:
    explicit Win32FileSource(UniqueFileHandle file, bool writable)
        : file_(std::move(file)), writable_(writable) {}

    // Paths are UTF-8. Shared for reading and writing by others, read-only
    // for us; null when the file cannot be opened.
    static std::unique_ptr<Win32FileSource> openRead(const std::string& path);
    // Read and write, shared for reading and writing by others; when write
    // access is refused, read-only. Null when the file cannot be opened at all.
    static std::unique_ptr<Win32FileSource> openShared(const std::string& path);

    int64_t size() const override;
    size_t readAt(int64_t offset, uint8_t* dst, size_t len) const override;
    bool writeAt(int64_t offset, const uint8_t* src, size_t len) override;

    bool writable() const { return writable_; }
    HANDLE handle() const { return file_.get(); }
    // Closes the file; false when the system reported a failure.
    bool close() { return file_.reset(); }

  private:
    UniqueFileHandle file_;
    bool writable_;
};

}  // namespace zuvo
