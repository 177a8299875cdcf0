// The status bar's page text and the bookmark titles it ends with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/document_reader.h"

namespace zuvo {

// First and last non-blank titles of the page's bookmarks.
std::string pageBookmarkSummary(const std::vector<Bookmark>& bookmarks, int32_t page);

// The words come from the interface texts ("Page", "of").
std::string pageStatusText(const std::string& pageWord, const std::string& ofWord, int16_t current,
                           int32_t pageCount, const std::string& summary);

}  // namespace zuvo
