// A folder of its own in the temporary directory for one test, removed with
// everything in it (read-only files included) when the test is done. Portable,
// so the native tests and the Wine tests share it. Names are UTF-8, as the
// programs hold them, so a test can use a name in any script.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zuvo {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool created() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // The full name of an entry in the folder.
    std::string file(const std::string& name) const;
    // Writes a whole file; false when it cannot be created or written.
    bool write(const std::string& name, const std::vector<uint8_t>& bytes) const;

  private:
    std::string path_;
};

// Every byte of a file, or nothing when it cannot be read.
std::vector<uint8_t> readWholeFile(const std::string& path);
// True for a regular file (not a folder) of that name.
bool regularFileExists(const std::string& path);

}  // namespace zuvo
