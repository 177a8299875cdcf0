/*
 * Makes a directory under the system's temporary path, writes test files into it and removes the
 * whole tree when the object goes. path_ is set only after the directory was made, and the
 * destructor removes nothing unless created() holds. readWholeFile stands apart and takes any
 * path.
 */
#include "tests/wine/temp_folder.h"

#include <windows.h>

#include "win32/unique_handle.h"
#include "win32/win32_file_source.h"

namespace zuvo {

namespace {

// Works depth first, as RemoveDirectoryA takes only an empty directory. Failed deletions are
// passed over, so a file still held open stays, and its folders with it.
void removeTree(const std::string& path) {
    WIN32_FIND_DATAA entry;
    UniqueFindHandle search(FindFirstFileA((path + "\\*").c_str(), &entry));
    if (search) {
        do {
            std::string name = entry.cFileName;
            // Following "." would recurse without end, and ".." would climb out of the tree.
            if (name == "." || name == "..") continue;
            std::string full = path + "\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                removeTree(full);
            } else {
                // Tests leave read-only files behind on purpose.
                SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(full.c_str());
            }
        } while (FindNextFileA(search.get(), &entry));
    }
    // An open search keeps the directory in use, so it is closed before the removal.
    search.reset();
    RemoveDirectoryA(path.c_str());
}

}  // namespace

TempFolder::TempFolder() {
    char base[MAX_PATH + 1] = {};
    DWORD length = GetTempPathA(sizeof base, base);
    // A length above MAX_PATH is the size needed, with no path stored.
    if (length == 0 || length > MAX_PATH) return;
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string candidate = std::string(base) + "zuvo-test-" +
                                std::to_string(GetCurrentProcessId()) + "-" +
                                std::to_string(++counter);
        // Fails when the name exists, so the next number is tried.
        if (CreateDirectoryA(candidate.c_str(), nullptr)) {
            path_ = candidate;
            return;
        }
    }
}

TempFolder::~TempFolder() {
    if (created()) removeTree(path_);
}

bool TempFolder::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    UniqueFileHandle handle(CreateFileA(file(name).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle) return false;
    DWORD written = 0;
    return WriteFile(handle.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
           written == bytes.size() && handle.reset();
}

std::vector<uint8_t> readWholeFile(const std::string& path) {
    std::unique_ptr<Win32FileSource> source = Win32FileSource::openRead(path);
    if (!source) return {};
    return readBounded(*source, 0, source->size());
}

}  // namespace zuvo
