/*
 * Builds the status bar's page text; the bookmark summary is made first and passed in as its tail.
 */
#include "viewer/core/status_text.h"

#include "format/plain_text.h"

namespace zuvo {

std::string pageBookmarkSummary(const std::vector<Bookmark>& bookmarks, int32_t page) {
    std::string first;
    std::string last;
    bool haveFirst = false;
    bool haveLast = false;
    for (const Bookmark& bookmark : bookmarks) {
        if (bookmark.page != page) continue;
        std::string title = trimSpaces(bookmark.title);
        if (!haveFirst) {
            // Blank titles are passed over until a first one is found.
            if (title.empty()) continue;
            first = title;
            haveFirst = true;
        } else {
            last = title;
            haveLast = true;
        }
    }
    if (!haveFirst) return std::string();
    // Later titles overwrite last even when blank, so A, B and a blank give A alone, while A, B
    // and C give "A ... C".
    if (!haveLast || last.empty()) return first;
    return first + " ... " + last;
}

std::string pageStatusText(const std::string& pageWord, const std::string& ofWord, int16_t current,
                           int32_t pageCount, const std::string& summary) {
    // With an empty summary the seven separating spaces remain.
    return pageWord + " " + std::to_string(current) + " " + ofWord + " " +
           std::to_string(pageCount) + "       " + summary;
}

}  // namespace zuvo
