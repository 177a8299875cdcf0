// FileAccess and a read-only ByteSource over the C runtime's files, for the
// command-line tools and the tests.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "format/file_access.h"

namespace zuvo {

class StdFileSource : public ByteSource {
  public:
    // Null when the file cannot be opened for reading.
    static std::unique_ptr<StdFileSource> open(const std::string& path);
    ~StdFileSource() override;
    StdFileSource(const StdFileSource&) = delete;
    StdFileSource& operator=(const StdFileSource&) = delete;

    int64_t size() const override { return size_; }
    size_t readAt(int64_t offset, uint8_t* dst, size_t len) const override;
    bool writeAt(int64_t, const uint8_t*, size_t) override { return false; }

  private:
    StdFileSource(std::FILE* file, int64_t size) : file_(file), size_(size) {}
    std::FILE* file_;
    int64_t size_;
};

class StdFileAccess : public FileAccess {
  public:
    bool fileExists(const std::string& path) override;
    std::unique_ptr<ByteSource> openRead(const std::string& path) override;
    std::unique_ptr<ByteSink> createNew(const std::string& path) override;
    bool removeFile(const std::string& path) override;
};

}  // namespace zuvo
