/*
 * Finds a query in page texts by trying each possible start in turn. TextQuery matches within one
 * text, firstMatchOnPage and lastMatchOnPage apply it to a page's records, and findInDocument
 * walks the pages around the document. A caller continues a search by turning the last match into
 * a position with positionAfter or positionBefore. Nothing is remembered between calls except what
 * the caller passes in.
 */
#include "viewer/core/text_search.h"

#include <limits>
#include <utility>

#include "viewer/core/search_characters.h"

namespace zuvo {

namespace {

// Stands for the end of a page when searching backwards: no record number exceeds it, so
// lastMatchOnPage skips none.
constexpr int32_t kPastLastRecord = std::numeric_limits<int32_t>::max();

std::u16string folded(std::u16string text) {
    for (char16_t& unit : text) unit = foldCase(unit);
    return text;
}

}  // namespace

// The query is folded once here; matchesAt folds the searched text unit by unit as it compares.
TextQuery::TextQuery(std::u16string text, SearchOptions options)
    : text_(options.matchCase ? std::move(text) : folded(std::move(text))), options_(options) {}

// Needs at + length() to lie within text, since the folded comparison indexes without a check;
// firstIn and lastIn keep their starts in that range.
bool TextQuery::matchesAt(std::u16string_view text, size_t at) const {
    const size_t n = text_.size();
    if (options_.matchCase) {
        if (text.compare(at, n, text_) != 0) return false;
    } else {
        for (size_t i = 0; i < n; ++i) {
            if (foldCase(text[at + i]) != text_[i]) return false;
        }
    }
    if (!options_.wholeWords) return true;
    // The text's own start and end count as word edges. "cat" is found in "cat-flap" but not in
    // "cats".
    const bool wordBefore = at > 0 && isWordCharacter(text[at - 1]);
    const bool wordAfter = at + n < text.size() && isWordCharacter(text[at + n]);
    return !wordBefore && !wordAfter;
}

size_t TextQuery::firstIn(std::u16string_view text, size_t from) const {
    // The length check also keeps the unsigned subtraction in the loop from wrapping round. A from
    // past the last possible start simply ends the loop at once.
    if (empty() || text.size() < length()) return std::u16string_view::npos;
    for (size_t at = from; at <= text.size() - length(); ++at) {
        if (matchesAt(text, at)) return at;
    }
    return std::u16string_view::npos;
}

size_t TextQuery::lastIn(std::u16string_view text, size_t end) const {
    if (end > text.size()) end = text.size();
    if (empty() || end < length()) return std::u16string_view::npos;
    // Testing before the decrement lets the unsigned counter reach 0 and stop: end 5 and length 3
    // try starts 2, 1 and 0.
    for (size_t at = end - length() + 1; at-- > 0;) {
        if (matchesAt(text, at)) return at;
    }
    return std::u16string_view::npos;
}

bool operator==(const TextMatch& a, const TextMatch& b) {
    return a.page == b.page && a.record == b.record && a.start == b.start && a.length == b.length;
}

TextPosition positionAfter(const TextMatch& match) {
    // Going on from the end means matches do not overlap: after "aa" at 0 in "aaa", the search
    // resumes at 2.
    return {match.page, match.record, match.start + match.length};
}

TextPosition positionBefore(const TextMatch& match) {
    return {match.page, match.record, match.start};
}

std::optional<TextMatch> firstMatchOnPage(int32_t page, const std::vector<PageText>& texts,
                                          const TextQuery& query, int32_t record, size_t offset) {
    for (const PageText& text : texts) {
        // Record numbers can have gaps, as records without a usable text have no entry, so they
        // are compared by number and not used as an index.
        if (text.record < record) continue;
        // The offset belongs to the starting record; later records are searched from their
        // beginning.
        const size_t at = query.firstIn(text.text, text.record == record ? offset : 0);
        if (at != std::u16string_view::npos)
            return TextMatch{page, text.record, at, query.length()};
    }
    return std::nullopt;
}

std::optional<TextMatch> lastMatchOnPage(int32_t page, const std::vector<PageText>& texts,
                                         const TextQuery& query, int32_t record, size_t offset) {
    for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
        if (text->record > record) continue;
        // Records before the starting one are searched from their very end, which npos stands for.
        const size_t end = text->record == record ? offset : std::u16string_view::npos;
        const size_t at = query.lastIn(text->text, end);
        if (at != std::u16string_view::npos)
            return TextMatch{page, text->record, at, query.length()};
    }
    return std::nullopt;
}

std::optional<TextMatch> findInDocument(const TextQuery& query, int32_t pageCount,
                                        const PageTextSource& pageTexts,
                                        std::optional<TextPosition> from,
                                        SearchDirection direction) {
    if (query.empty() || pageCount <= 0) return std::nullopt;
    const bool forwards = direction == SearchDirection::Next;
    if (!from || from->page < 1 || from->page > pageCount) {
        from = forwards ? TextPosition{1, 0, 0} : TextPosition{pageCount, kPastLastRecord, 0};
    }
    auto search = [&](int32_t page, const std::vector<PageText>& texts, int32_t record,
                      size_t offset) {
        return forwards ? firstMatchOnPage(page, texts, query, record, offset)
                        : lastMatchOnPage(page, texts, query, record, offset);
    };

    // The starting page is kept: its part before the position comes last.
    const std::vector<PageText> startTexts = pageTexts(from->page);
    if (auto match = search(from->page, startTexts, from->record, from->offset)) return match;
    int32_t page = from->page;
    for (int32_t visited = 1; visited < pageCount; ++visited) {
        // Page numbers start at 1. With 5 pages, Next goes from 5 to 5 % 5 + 1 = 1, and Previous
        // from 1 to 5.
        page = forwards ? page % pageCount + 1 : (page == 1 ? pageCount : page - 1);
        if (auto match = search(page, pageTexts(page), forwards ? 0 : kPastLastRecord, 0))
            return match;
    }
    // The whole starting page is searched again, but the part beyond the position has already
    // given nothing, so a match found here begins before it for Next or ends after it for
    // Previous. This also finds a sole match again.
    return search(from->page, startTexts, forwards ? 0 : kPastLastRecord, 0);
}

}  // namespace zuvo
