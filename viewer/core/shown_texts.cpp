/*
 * Chooses between the UTF-16 and the ANSI form of the title and of each bookmark title, and
 * returns UTF-8.
 */
#include "viewer/core/shown_texts.h"

#include "format/plain_text.h"
#include "format/unicode_text.h"

namespace zuvo {

std::string shownTitle(const DocumentReader& reader, const AnsiToUtf8& fromAnsi) {
    const UnicodeTexts& unicode = reader.unicodeTexts();
    if (!unicode.title) return fromAnsi(reader.header().title());
    const std::u16string& title = *unicode.title;
    // Cut at the first NUL before trimming, so spaces in front of the NUL go too.
    return utf8FromUtf16(trimSpaces(title.substr(0, title.find(u'\0'))));
}

std::vector<Bookmark> shownBookmarks(const DocumentReader& reader, const AnsiToUtf8& fromAnsi) {
    const std::map<int, std::u16string>& unicode = reader.unicodeTexts().bookmarks;
    // A copy, so the reader's own bookmarks keep their bytes. UTF-16 titles are keyed by place in
    // this list, counted from 0, so its order must not change before the lookup.
    std::vector<Bookmark> shown = reader.bookmarks();
    for (size_t place = 0; place < shown.size(); ++place) {
        auto found = unicode.find(static_cast<int>(place));
        if (found == unicode.end()) {
            shown[place].title = fromAnsi(shown[place].title);
            continue;
        }
        const std::u16string& title = found->second;
        size_t end = title.find(u'\0');
        if (end == std::u16string::npos) end = title.size();
        // The cut moves to the start of a code point so that it does not split a surrogate pair.
        if (end > kMaxBookmarkTitle) end = codePointStart(title, kMaxBookmarkTitle);
        shown[place].title = utf8FromUtf16(title.substr(0, end));
    }
    return shown;
}

}  // namespace zuvo
