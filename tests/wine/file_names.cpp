/*
 * Asks Windows for the temporary path and for the files of a folder, and returns plain strings,
 * with empty results on failure. The folder listing builds on the pattern search and the
 * lower-casing.
 */
#include "tests/wine/file_names.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

#include "tests/wine/e2e_case_runner.h"
#include "win32/unique_handle.h"

namespace zuvo {

std::string tempDirectory() {
    char path[MAX_PATH + 1] = {};
    DWORD length = GetTempPathA(sizeof path, path);
    // When the buffer is too small, the returned length is the size needed, so it must be below
    // the buffer's size.
    return length > 0 && length < sizeof path ? std::string(path, length) : std::string();
}

std::vector<std::string> filesMatching(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found = {};
    UniqueFindHandle search(FindFirstFileA((folder + pattern).c_str(), &found));
    if (!search) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (FindNextFileA(search.get(), &found));
    std::sort(names.begin(), names.end());
    return names;
}

std::string lowerCase(std::string text) {
    // tolower is undefined for negative values, which a plain char above 127 can be.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string folderListing(const std::string& folder) {
    std::vector<std::string> names = filesMatching(folder + "\\", "*");
    for (std::string& name : names) name = lowerCase(name);
    // Folding can change the order: "B" sorts before "a", but "b" after it.
    std::sort(names.begin(), names.end());
    return joined(names, " ");
}

}  // namespace zuvo
