// The file a document is written into, created new so that nothing is ever
// written over: a named file, or a fresh one in the temporary folder.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "win32/unique_handle.h"

namespace zuvo {

struct DocumentFile {
    int16_t status = 0;  // ZV_OK, ZV_BAD_FILE_NAME or ZV_FILE_EXISTS
    UniqueFileHandle handle;
    std::u16string path;  // full path
};

// An empty (or blank) name asks for a new file in the temporary folder. The
// file is shared for reading, writing and deleting, so that a viewer can
// follow it while it grows.
DocumentFile createDocumentFile(const std::u16string& requestedName);

// Appends bytes at the file's end, or writes them at its start; false when
// not all of them were written.
bool appendToFile(HANDLE file, const std::vector<uint8_t>& bytes);
bool writeAtStart(HANDLE file, const uint8_t* bytes, size_t size);

// The whole of a file that can be read, or false.
bool readWholeFile(const std::u16string& path, std::vector<uint8_t>& bytes);

}  // namespace zuvo
