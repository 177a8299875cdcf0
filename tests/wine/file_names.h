// Names of files as Windows gives them to a test: the temporary directory,
// the files of a folder that match a pattern, and names folded to lower case,
// since Windows compares them without case.
#pragma once

#include <string>
#include <vector>

namespace zuvo {

// The temporary directory with its trailing backslash; empty when unknown.
std::string tempDirectory();

// The names of the files (not folders) in folder, which ends with its
// backslash, that match a pattern such as "zuv*.zuv"; sorted.
std::vector<std::string> filesMatching(const std::string& folder, const std::string& pattern);

std::string lowerCase(std::string text);

// The names of the files in folder (no trailing backslash), lower case,
// sorted, as one text separated by spaces.
std::string folderListing(const std::string& folder);

}  // namespace zuvo
