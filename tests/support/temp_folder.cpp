/*
 * Holds one UTF-8 path as the folder's whole state: the constructor sets it only after a folder
 * was made, and file names and the cleanup start from it. The free functions work on any path,
 * inside such a folder or not.
 */
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace zuvo {

TempFolder::TempFolder() {
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) return;
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = base / ("zuvo-test-" + std::to_string(random()));
        // True only when this call made the folder, so one that already exists is not taken over;
        // another number is tried, and after 100 failures path_ stays empty.
        if (fs::create_directory(candidate, error)) {
            path_ = candidate.u8string();
            return;
        }
    }
}

TempFolder::~TempFolder() {
    if (!created()) return;
    std::error_code error;
    // Tests leave read-only files behind on purpose; they must go too.
    for (const auto& entry : fs::recursive_directory_iterator(fs::u8path(path_), error)) {
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, error);
    }
    fs::remove_all(fs::u8path(path_), error);
}

std::string TempFolder::file(const std::string& name) const {
    return (fs::u8path(path_) / fs::u8path(name)).u8string();
}

bool TempFolder::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(fs::u8path(file(name)), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so a late write error still reaches the result below; a
    // failed open shows there too.
    out.close();
    return static_cast<bool>(out);
}

std::vector<uint8_t> readWholeFile(const std::string& path) {
    std::ifstream in(fs::u8path(path), std::ios::binary);
    // An empty file gives the same result; regularFileExists tells the two apart.
    if (!in) return {};
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

bool regularFileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::u8path(path), error);
}

}  // namespace zuvo
