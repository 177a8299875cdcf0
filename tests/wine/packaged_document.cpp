#include "tests/wine/packaged_document.h"

#include <fstream>

#include "format/viewer_package.h"
#include "win32/win32_file_access.h"

namespace zuvo {

std::string writePackagedDocument(const TempFolder& folder, const std::string& stub,
                                  const std::vector<uint8_t>& document, const std::string& name) {
    if (!folder.write("inside.zuv", document)) return {};
    Win32FileAccess files;
    const std::string package = folder.file(name);
    if (writeViewerPackage(files, folder.file("inside.zuv"), stub, package) != kPackageWritten)
        return {};
    return package;
}

uint16_t programMachine(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    auto readAt = [&file](std::streamoff offset, void* into, std::streamsize size) {
        return static_cast<bool>(file.seekg(offset).read(static_cast<char*>(into), size));
    };
    unsigned char dos[2] = {};
    uint32_t headerOffset = 0;
    unsigned char signature[4] = {};
    uint16_t machine = 0;
    if (!readAt(0, dos, 2) || dos[0] != 'M' || dos[1] != 'Z' || !readAt(0x3c, &headerOffset, 4) ||
        !readAt(headerOffset, signature, 4) || signature[0] != 'P' || signature[1] != 'E' ||
        signature[2] != 0 || signature[3] != 0 || !readAt(headerOffset + 4, &machine, 2))
        return 0;
    return machine;
}

}  // namespace zuvo
