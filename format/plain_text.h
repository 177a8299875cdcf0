// Trimming and letter case of byte strings, the way every text rule of the
// documents and the programs applies them: only the space character counts as
// blank, and only the letters a to z change case, so a text keeps its length
// and every other byte as it is.
#pragma once

#include <string>

namespace zuvo {

// Removes spaces at both ends.
std::string trimSpaces(const std::string& text);
std::u16string trimSpaces(const std::u16string& text);
// Removes spaces at the end only.
std::string trimTrailingSpaces(const std::string& text);
std::u16string trimTrailingSpaces(const std::u16string& text);
// Letters a to z made upper case.
std::string upperCased(const std::string& text);

}  // namespace zuvo
