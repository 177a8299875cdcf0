#include "tests/wine/packaged_document.h"

#include "format/viewer_package.h"
#include "win32/win32_file_access.h"

namespace zuvo {

std::string writePackagedDocument(const TempFolder& folder, const std::string& stub,
                                  const std::vector<uint8_t>& document) {
    if (!folder.write("inside.zuv", document)) return {};
    Win32FileAccess files;
    const std::string package = folder.file("package.exe");
    if (writeViewerPackage(files, folder.file("inside.zuv"), stub, package) != kPackageWritten)
        return {};
    return package;
}

}  // namespace zuvo
