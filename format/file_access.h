// The file operations that writing a package needs, so that the same writer
// runs over the C library here and over Win32 files in the viewer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "format/byte_source.h"

namespace zuvo {

// A file being written from start to end.
class ByteSink {
  public:
    virtual ~ByteSink() = default;
    virtual bool write(const uint8_t* data, size_t len) = 0;
    // Flushes and closes; false when anything written was lost.
    virtual bool close() = 0;
};

class FileAccess {
  public:
    virtual ~FileAccess() = default;
    // True when a normal file (not a directory) of exactly this name exists.
    virtual bool fileExists(const std::string& path) = 0;
    // Opens for reading, letting others read and write; null on failure.
    virtual std::unique_ptr<ByteSource> openRead(const std::string& path) = 0;
    // Creates a new file; fails (null) when one of that name already exists.
    virtual std::unique_ptr<ByteSink> createNew(const std::string& path) = 0;
    virtual bool removeFile(const std::string& path) = 0;
};

}  // namespace zuvo
