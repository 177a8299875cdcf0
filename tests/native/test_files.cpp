/*
 * Gives tests a scratch folder of their own and reads and writes whole files as raw bytes.
 * Failures to create, write or open throw, so a test stops there rather than going on with bad
 * data.
 */
#include "tests/native/test_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace zuvo::test {

TempDir::TempDir() {
    std::random_device random;
    fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = base / ("zuvo-test-" + std::to_string(random()));
        std::error_code error;
        // An existing folder makes this return false, so a name already taken leads to another
        // random one and is never shared.
        if (fs::create_directory(candidate, error)) {
            path_ = candidate.string();
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code error;
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    fs::remove_all(path_, error);
}

std::string TempDir::file(const std::string& name) const {
    return (fs::path(path_) / name).string();
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Also catches a failed open, since writing to an unopened stream leaves it in a failed state.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

bool fileExists(const std::string& path) {
    return fs::is_regular_file(path);
}

}  // namespace zuvo::test
