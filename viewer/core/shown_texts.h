// The document's title and bookmark titles as the viewer shows them, in
// UTF-8: a UTF-16 text the document carries takes the place of the byte
// string it stands for; other byte strings are read in the ANSI code page.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "format/document_reader.h"

namespace zuvo {

// ANSI text (the system's code page) as UTF-8.
using AnsiToUtf8 = std::function<std::string(const std::string&)>;

// The title without surrounding spaces, as header().title() gives it.
// Needs loadUnicodeTexts().
std::string shownTitle(const DocumentReader& reader, const AnsiToUtf8& fromAnsi);
// The loaded bookmarks with their titles in UTF-8; a UTF-16 title is cut
// after as many characters as a stored one may have bytes.
std::vector<Bookmark> shownBookmarks(const DocumentReader& reader, const AnsiToUtf8& fromAnsi);

}  // namespace zuvo
