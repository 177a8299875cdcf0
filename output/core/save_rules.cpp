/*
 * Decides from a name's ending how a document is saved, prepares the dialog's filter and words the
 * failures. The package messages join the package writer's own status text with the file that
 * status is about.
 */
#include "output/core/save_rules.h"

#include "format/viewer_package.h"

namespace zuvo {

namespace {

constexpr size_t kExtensionLength = 4;
constexpr size_t kFilterMax = 255;

std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

SaveForm saveFormOf(const std::string& name) {
    if (name.size() < kExtensionLength) return SaveForm::InvalidName;
    // The name is taken as given: "a.zuv" is a document copy, but with a space after it the last
    // four characters are "zuv " and the name is invalid.
    std::string extension = upperCase(name.substr(name.size() - kExtensionLength));
    if (extension == ".ZUV") return SaveForm::DocumentCopy;
    if (extension == ".EXE") return SaveForm::ViewerPackage;
    return SaveForm::InvalidName;
}

std::string dialogFilter(const std::string& filter) {
    // The cut comes before the closing NULs are added, so they always survive and the result has
    // at most 257 characters.
    std::string out = filter.substr(0, kFilterMax);
    for (char& c : out)
        if (c == '|') c = '\0';
    out.push_back('\0');
    out.push_back('\0');
    return out;
}

std::string invalidSaveNameMessage(const std::string& name) {
    return "Invalid file name: " + name + "\rFile must have an .EXE extension";
}

std::string packageFailureMessage(int16_t status, const std::string& documentName,
                                  const std::string& outputName, const std::string& programName) {
    std::string file;
    switch (status) {
        case kPackageWritten:
            return std::string();
        case kPackageInputMissing:
        case kPackageInputUnopenable:
            file = documentName;
            break;
        case kPackageStubUnopenable:
            file = programName;
            break;
        // The remaining failure statuses concern the output file. An unknown status lands here
        // too, with an empty text before the file name.
        default:
            file = outputName;
            break;
    }
    return packageStatusMessage(status) + file + "\rUnable to save document";
}

}  // namespace zuvo
