// FileAccess over Win32 files, for the package writer and everything else in
// the programs that creates, tests or removes files. Paths are UTF-8 and go
// to the wide file calls, so a name in any script can be reached.
#pragma once

#include <memory>
#include <string>

#include "format/file_access.h"

namespace zuvo {

// True when a directory search finds a normal file (not a directory) of
// exactly this name. Wildcards never count as a name.
bool normalFileExists(const std::string& path);
// Removes the file; false when it could not be removed.
bool deleteFile(const std::string& path);

class Win32FileAccess : public FileAccess {
  public:
    bool fileExists(const std::string& path) override { return normalFileExists(path); }
    std::unique_ptr<ByteSource> openRead(const std::string& path) override;
    // Creates the file only when none of that name exists, opened for us alone.
    std::unique_ptr<ByteSink> createNew(const std::string& path) override;
    bool removeFile(const std::string& path) override;
};

}  // namespace zuvo
