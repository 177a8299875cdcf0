/*
 * Builds numbered file names and creates the first one that can be claimed. createTempFile passes
 * a lambda to claimTempFileName, which gets each name from tempFileCandidate in counter order; the
 * lambda does the creating and leaves the open sink in the result, and the name returned becomes
 * its path.
 */
#include "render/temp_file.h"

#include "format/document_header.h"
#include "format/plain_text.h"

namespace zuvo {

namespace {

constexpr size_t kMaxTempPrefix = 7;
constexpr size_t kTempNameDigits = 8;

}  // namespace

std::string tempFileCandidate(const std::string& directory, const std::string& prefix,
                              const std::string& extension, int counter) {
    std::string name = trimSpaces(directory);
    // A forward slash also ends a folder name for the platform's file calls.
    if (name.empty() || (name.back() != '\\' && name.back() != '/')) name += '\\';
    const std::string head = prefix.substr(0, kMaxTempPrefix);
    std::string digits = std::to_string(counter);
    // Prefix and number share eight characters: "~DB" leaves 5, so counter 1 gives "00001". head
    // has at most 7 characters, so this unsigned subtraction cannot wrap. Digits wider than width
    // are kept whole, so a 7-character prefix with counter 12 makes nine.
    const size_t width = kTempNameDigits - head.size();
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return name + head + digits + extension;
}

std::string claimTempFileName(const std::string& directory, const std::string& prefix,
                              const std::string& extension,
                              const std::function<TempClaim(const std::string&)>& claim) {
    for (int counter = 1; counter <= kMaxTempCounter; ++counter) {
        std::string candidate = tempFileCandidate(directory, prefix, extension, counter);
        switch (claim(candidate)) {
            case TempClaim::Claimed:
                return candidate;
            case TempClaim::Taken:
                continue;
            case TempClaim::Failed:
                return {};
        }
    }
    return {};
}

CreatedTempFile createTempFile(FileAccess& files, const std::string& directory,
                               const std::string& prefix, const std::string& extension) {
    CreatedTempFile created;
    created.path = claimTempFileName(directory, prefix, extension, [&](const std::string& name) {
        // A failed creation leaves sink null, so when no name is claimed both path and sink end up
        // empty.
        created.sink = files.createNew(name);
        if (created.sink) return TempClaim::Claimed;
        // Only a name in use is worth another number; anything else fails the same way again.
        return files.fileExists(name) ? TempClaim::Taken : TempClaim::Failed;
    });
    return created;
}

}  // namespace zuvo
