// The message shown when a page holds a record code this viewer does not know.
#pragma once

#include <string>

namespace zuvo {

// The full message text; lines are separated by a carriage return alone, and
// the download page's address stands on a line of its own.
std::string unknownCodeMessage(const std::string& downloadAddress);

}  // namespace zuvo
