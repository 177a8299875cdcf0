// Temporary files named directory + prefix + counter + extension, as
// "~DB00001.bmp": each candidate is created exclusively, so a name another
// program takes between the test and the creation is simply skipped.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "format/file_access.h"

namespace zuvo {

constexpr int kMaxTempCounter = 9999;

// The name for one counter value: the directory without surrounding spaces
// and with a closing separator, the prefix cut to 7 characters, the counter
// padded with zeros to 8 minus the prefix's length.
std::string tempFileCandidate(const std::string& directory, const std::string& prefix,
                              const std::string& extension, int counter);

enum class TempClaim { Claimed, Taken, Failed };

// Tries counters 1 to 9999 in turn: the first candidate that claim takes is
// the answer; Taken moves to the next number, Failed gives up. Empty when no
// candidate was claimed.
std::string claimTempFileName(const std::string& directory, const std::string& prefix,
                              const std::string& extension,
                              const std::function<TempClaim(const std::string&)>& claim);

struct CreatedTempFile {
    std::string path;                // empty when none could be created
    std::unique_ptr<ByteSink> sink;  // open for writing
};

// Creates a new, empty temporary file that no other file had the name of.
CreatedTempFile createTempFile(FileAccess& files, const std::string& directory,
                               const std::string& prefix, const std::string& extension);

}  // namespace zuvo
