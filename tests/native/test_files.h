// Scratch folders and file helpers for tests; each TempDir is removed with
// everything in it when it goes out of scope.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zuvo::test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const;

  private:
    std::string path_;
};

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readFile(const std::string& path);
bool fileExists(const std::string& path);

}  // namespace zuvo::test
