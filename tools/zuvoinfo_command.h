// The zuvoinfo command: prints the structure of a document file, or of the
// document inside a self-extracting viewer, as JSON.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zuvo {

constexpr int kInfoSuccess = 0;
constexpr int kInfoFailure = 1;  // file missing, unreadable or not a document
constexpr int kInfoUsage = 2;

// args are the command-line arguments after the program name. The JSON goes
// to out, messages to err; the result is the exit status.
int runZuvoInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zuvo
