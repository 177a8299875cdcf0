// The viewer's Find: a query matched against the texts of a page and of a
// whole document, forwards or backwards from where the viewer stands,
// wrapping round the document once. Offsets and lengths count UTF-16 units of
// a record's text; a match never runs from one record into the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/core/page_text.h"

namespace zuvo {

struct SearchOptions {
    bool matchCase = false;
    bool wholeWords = false;  // a match may not touch a letter or digit on either side
};

// A query prepared once for the many texts it is matched against. An empty
// query matches nothing.
class TextQuery {
  public:
    TextQuery(std::u16string text, SearchOptions options);

    bool empty() const { return text_.empty(); }
    size_t length() const { return text_.size(); }

    // Where the first match starting at or after from begins, or npos.
    size_t firstIn(std::u16string_view text, size_t from = 0) const;
    // Where the last match ending at or before end begins, or npos.
    size_t lastIn(std::u16string_view text, size_t end = std::u16string_view::npos) const;

  private:
    bool matchesAt(std::u16string_view text, size_t at) const;

    std::u16string text_;  // folded unless case matters
    SearchOptions options_;
};

// A place in a document's text: before the unit offset of the text of the
// page's record with that index.
struct TextPosition {
    int32_t page = 1;
    int32_t record = 0;
    size_t offset = 0;
};

struct TextMatch {
    int32_t page = 0;
    int32_t record = 0;  // as in PageText::record
    size_t start = 0;
    size_t length = 0;
};
bool operator==(const TextMatch& a, const TextMatch& b);

// Where to go on from after a match: its end for Next, its start for
// Previous, so that neither finds the same text again.
TextPosition positionAfter(const TextMatch& match);
TextPosition positionBefore(const TextMatch& match);

// In one page's texts (in record order): the first match at or after
// (record, offset), and the last match ending at or before it.
std::optional<TextMatch> firstMatchOnPage(int32_t page, const std::vector<PageText>& texts,
                                          const TextQuery& query, int32_t record, size_t offset);
std::optional<TextMatch> lastMatchOnPage(int32_t page, const std::vector<PageText>& texts,
                                         const TextQuery& query, int32_t record, size_t offset);

enum class SearchDirection { Next, Previous };

// Searches pages 1..pageCount from `from` in the given direction (Next:
// matches starting at or after it; Previous: matches ending at or before it),
// on to the document's end (or start), round to the other end and back to
// `from`'s page, whose remaining part is searched last. Every page is read
// once at most. Without a position, or with one on no page of the document,
// Next starts at the document's start and Previous at its end. Nothing when
// no text matches.
std::optional<TextMatch> findInDocument(const TextQuery& query, int32_t pageCount,
                                        const PageTextSource& pageTexts,
                                        std::optional<TextPosition> from,
                                        SearchDirection direction);

}  // namespace zuvo
