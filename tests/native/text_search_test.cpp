/*
 * Tests text search from single characters up to a whole document. Case folding and word
 * characters come first, then TextQuery, which finds offsets within one string, then
 * findInDocument, which runs a query over pages supplied by a callback and returns page, record,
 * start and length. positionAfter and positionBefore turn a match into the place where the next
 * search begins. Pages count from 1, and offsets and lengths are in UTF-16 units. Most document
 * tests use an in-memory page list that counts reads; the last one goes through real document
 * bytes.
 */
#include <gtest/gtest.h>

#include <map>

#include "format/byte_source.h"
#include "format/document_writer.h"
#include "tests/native/search_fixture.h"
#include "viewer/core/search_characters.h"
#include "viewer/core/text_search.h"

namespace zuvo {

// GoogleTest finds this by argument-dependent lookup when an expectation fails, so it stays in
// zuvo itself, outside the unnamed namespace.
void PrintTo(const TextMatch& match, std::ostream* out) {
    *out << "page " << match.page << " record " << match.record << " [" << match.start << ", +"
         << match.length << ")";
}

namespace {

constexpr size_t npos = std::u16string_view::npos;
constexpr SearchDirection kNext = SearchDirection::Next;
constexpr SearchDirection kPrevious = SearchDirection::Previous;

TEST(SearchCharacters, FoldMapsCapitalsOntoSmallLettersAndLeavesTheRestAlone) {
    struct Case {
        char16_t unit, folded;
    } cases[] = {
        {u'A', u'a'},     {u'Z', u'z'},     {u'a', u'a'},     {u'@', u'@'},     {u'[', u'['},
        {u'0', u'0'},     {0x00C4, 0x00E4}, {0x00DC, 0x00FC}, {0x00DE, 0x00FE}, {0x00D7, 0x00D7},
        {0x00DF, 0x00DF}, {0x00FF, 0x00FF}, {0x0178, 0x00FF}, {0x00B5, 0x03BC}, {0x0100, 0x0101},
        {0x0101, 0x0101}, {0x0130, u'i'},   {0x0131, 0x0131}, {0x0139, 0x013A}, {0x013A, 0x013A},
        {0x0141, 0x0142}, {0x0152, 0x0153}, {0x0160, 0x0161}, {0x017D, 0x017E}, {0x017F, u's'},
        {0x0218, 0x0219}, {0x021A, 0x021B}, {0x0386, 0x03AC}, {0x0388, 0x03AD}, {0x038C, 0x03CC},
        {0x038F, 0x03CE}, {0x0391, 0x03B1}, {0x03A3, 0x03C3}, {0x03C2, 0x03C3}, {0x03A9, 0x03C9},
        {0x03A2, 0x03A2}, {0x03C9, 0x03C9}, {0x03D1, 0x03B8}, {0x0401, 0x0451}, {0x040F, 0x045F},
        {0x0410, 0x0430}, {0x042F, 0x044F}, {0x0430, 0x0430}, {0x0462, 0x0463}, {0x0490, 0x0491},
        {0x04C0, 0x04CF}, {0x04C1, 0x04C2}, {0x04D0, 0x04D1}, {0x0531, 0x0561}, {0x1E9E, 0x00DF},
        {0x1EA0, 0x1EA1}, {0x212A, u'k'},   {0x2126, 0x03C9}, {0x212B, 0x00E5}, {0xFF21, 0xFF41},
        {0x4E2D, 0x4E2D}, {0xD800, 0xD800}, {0xFFFF, 0xFFFF},
    };
    // The table takes both ends of letter ranges and the gaps in them: 0x00D7, the multiplication
    // sign, lies among the Latin-1 capitals yet stays as it is, and so does the unassigned 0x03A2
    // among the Greek ones. Some small letters fold too, such as final sigma 0x03C2 onto 0x03C3
    // and long s 0x017F onto s. A lone surrogate is left unchanged.
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(foldCase(c.unit)), static_cast<int>(c.folded))
            << std::hex << static_cast<int>(c.unit);
    }
}

TEST(SearchCharacters, FoldedLettersFoldNoFurther) {
    // The counter is wider than char16_t because a 16-bit one would wrap from 0xFFFF to 0 and the
    // loop would never end.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const char16_t folded = foldCase(static_cast<char16_t>(unit));
        ASSERT_EQ(foldCase(folded), folded) << std::hex << static_cast<int>(unit);
    }
}

TEST(SearchCharacters, WordCharactersAreLettersDigitsAndMarks) {
    // 0xD83D is half of a surrogate pair and counts as a word character, as does the combining
    // accent 0x0301, so neither ends a word.
    for (char16_t unit :
         {u'a', u'Z', u'7', char16_t{0x00E9}, char16_t{0x0142}, char16_t{0x03C9}, char16_t{0x0416},
          char16_t{0x0301}, char16_t{0x4E2D}, char16_t{0xD83D}, char16_t{0xFF21}}) {
        EXPECT_TRUE(isWordCharacter(unit)) << std::hex << static_cast<int>(unit);
    }
    // Underscore is not a word character here, unlike in programming identifiers. 0x00D7 and
    // 0x00F7 are signs lying between accented letters, so a plain range test over Latin-1 would
    // fail here.
    for (char16_t unit : {u' ', u'-', u'.', u'_', u'\t', char16_t{0x00A0}, char16_t{0x00D7},
                          char16_t{0x00F7}, char16_t{0x2013}, char16_t{0x3000}, char16_t{0x037E}}) {
        EXPECT_FALSE(isWordCharacter(unit)) << std::hex << static_cast<int>(unit);
    }
}

TEST(TextQuery, MatchCaseAndWholeWords) {
    struct Case {
        const char* name;
        std::u16string query;
        bool matchCase, wholeWords;
        std::u16string text;
        size_t first;  // firstIn(text) or npos
    } cases[] = {
        {"plain", u"cat", false, false, u"the cat sat", 4},
        {"case ignored", u"CAT", false, false, u"the Cat sat", 4},
        {"case kept", u"CAT", true, false, u"the Cat sat CAT", 12},
        {"inside a word", u"cat", false, false, u"concatenate", 3},
        {"whole words skip a match inside a word", u"cat", false, true, u"concat cat", 7},
        {"whole words: punctuation is a boundary", u"cat", false, true, u"(cat).", 1},
        {"whole words: digits are not", u"cat", false, true, u"cat9 cat", 5},
        {"whole words at both ends of the text", u"cat", false, true, u"cat", 0},
        {"whole words: a letter after the match", u"cat", false, true, u"cats", npos},
        {"whole words: an accented letter before", u"cat", false, true, u"\u00E9cat", npos},
        {"whole words: a combining mark after", u"cafe", false, true, u"cafe\u0301", npos},
        {"whole words: the query's own spaces", u"a b", false, true, u"xa b a b", 5},
        {"German", u"m\u00FCller", false, false, u"Herr M\u00DCLLER", 5},
        {"German, case kept", u"m\u00FCller", true, false, u"Herr M\u00DCLLER", npos},
        {"Polish", u"\u0141\u00D3D\u0179", false, false, u"w \u0142\u00F3d\u017A", 2},
        {"Greek", u"\u03A3\u039F\u03A6\u0399\u0391", false, false,
         u"\u03C3\u03BF\u03C6\u03B9\u03B1", 0},
        {"Greek final sigma", u"\u039B\u039F\u0393\u039F\u03A3", false, false,
         u"\u03BB\u03CC\u03B3\u03BF\u03C2 \u03BB\u03BF\u03B3\u03BF\u03C2", 6},
        {"Greek tonos", u"\u0386\u03A1\u03A4\u0391", false, false, u"\u03AC\u03C1\u03C4\u03B1", 0},
        {"Cyrillic", u"\u041F\u0420\u0418\u0412\u0415\u0422", false, false,
         u"\u0421\u043A\u0430\u0437\u0430\u043B \u043F\u0440\u0438\u0432\u0435\u0442", 7},
        {"Cyrillic yo", u"\u0401\u0416", false, true, u"\u0451\u0436", 0},
        {"accents are not folded away", u"cafe", false, false, u"caf\u00E9", npos},
        {"longer than the text", u"catalogue", false, false, u"cat", npos},
        {"empty query", u"", false, false, u"anything", npos},
        {"surrogate pairs match as units", u"\U0001F600x", false, false, u"a\U0001F600X", 1},
    };
    // Whole-word cases show that a rejected hit does not end the search: in "concat cat" the hit
    // at 3 follows an n, so the one at 7 is returned. In the final sigma case the first word has
    // an accented omicron, which does not fold onto the plain one, so the match is at 6, where the
    // closing sigma matches the capital.
    for (const Case& c : cases) {
        TextQuery query(c.query, SearchOptions{c.matchCase, c.wholeWords});
        EXPECT_EQ(query.firstIn(c.text), c.first) << c.name;
        // The last match of a text with at most one match is the first.
        if (c.first == npos || query.firstIn(c.text, c.first + 1) == npos) {
            EXPECT_EQ(query.lastIn(c.text), c.first) << c.name;
        }
    }
}

TEST(TextQuery, FirstFromAndLastBeforeAnOffset) {
    // The matches in the text below start at 0, 3, 6 and 8. For firstIn the offset is the earliest
    // allowed start, so 3 still finds the match at 3, and an offset past the end gives npos. For
    // lastIn it is the latest allowed end: with 5 the match at 3 just fits, with 1 not even the
    // one at 0 does.
    TextQuery query(u"ab", {});
    const std::u16string text = u"ab ab abab";
    EXPECT_EQ(query.firstIn(text, 0), 0u);
    EXPECT_EQ(query.firstIn(text, 1), 3u);
    EXPECT_EQ(query.firstIn(text, 3), 3u);
    EXPECT_EQ(query.firstIn(text, 9), npos);
    EXPECT_EQ(query.firstIn(text, 99), npos);
    EXPECT_EQ(query.lastIn(text), 8u);
    EXPECT_EQ(query.lastIn(text, 9), 6u);  // the match at 8 would end past 9
    EXPECT_EQ(query.lastIn(text, 5), 3u);
    EXPECT_EQ(query.lastIn(text, 1), npos);
    EXPECT_EQ(query.lastIn(text, 0), npos);
}

// A document given as its pages' texts; counts how often each page is read.
struct TextDocument {
    std::vector<std::vector<PageText>> pages;
    // A page gets an entry only once it is read, so an empty map means that no page was touched.
    std::map<int32_t, int> reads;

    PageTextSource source() {
        // The callback keeps a pointer to this object, so the TextDocument must outlive it and
        // stay where it is.
        return [this](int32_t page) {
            ++reads[page];
            // Page numbers start at 1 and the vector at 0. at() throws for a page outside the
            // document, so a search that strays fails the test.
            return pages.at(static_cast<size_t>(page - 1));
        };
    }
    int32_t pageCount() const { return static_cast<int32_t>(pages.size()); }
    std::optional<TextMatch> find(const std::u16string& text, std::optional<TextPosition> from,
                                  SearchDirection direction, SearchOptions options = {}) {
        return findInDocument(TextQuery(text, options), pageCount(), source(), from, direction);
    }
};

PageText textOf(int32_t record, std::u16string text) {
    return PageText{record, 1, 1, std::move(text)};
}

// Page 1: "alpha beta" (record 2), "gamma" (5); page 2: nothing; page 3:
// "beta gamma beta" (0); page 4: "delta" (1), "Beta" (3).
TextDocument fourPages() {
    TextDocument doc;
    // Record numbers have gaps, as 2 and 5 on page 1, so a search that returned the index within
    // the page instead of the record number would be caught.
    doc.pages = {
        {textOf(2, u"alpha beta"), textOf(5, u"gamma")},
        {},
        {textOf(0, u"beta gamma beta")},
        {textOf(1, u"delta"), textOf(3, u"Beta")},
    };
    return doc;
}

TEST(FindInDocument, NextAndPreviousFromAPosition) {
    struct Case {
        const char* name;
        std::u16string text;
        std::optional<TextPosition> from;
        SearchDirection direction;
        TextMatch found;
    } cases[] = {
        {"next on the same page", u"gamma", {{1, 2, 3}}, kNext, {1, 5, 0, 5}},
        {"next from the middle of a text", u"beta", {{3, 0, 1}}, kNext, {3, 0, 11, 4}},
        {"next at the position itself", u"beta", {{3, 0, 11}}, kNext, {3, 0, 11, 4}},
        {"next skips an empty page", u"beta", {{1, 5, 0}}, kNext, {3, 0, 0, 4}},
        {"next from a record the page lacks", u"gamma", {{1, 3, 0}}, kNext, {1, 5, 0, 5}},
        {"next wraps round to the first page", u"alpha", {{3, 0, 0}}, kNext, {1, 2, 0, 5}},
        {"next wraps back to the start page", u"beta", {{4, 3, 1}}, kNext, {1, 2, 6, 4}},
        {"next without a position: page 1", u"gamma", std::nullopt, kNext, {1, 5, 0, 5}},
        {"previous on the same page", u"beta", {{3, 0, 11}}, kPrevious, {3, 0, 0, 4}},
        {"previous: whole match before it", u"beta", {{3, 0, 14}}, kPrevious, {3, 0, 0, 4}},
        {"previous goes to earlier pages", u"gamma", {{3, 0, 5}}, kPrevious, {1, 5, 0, 5}},
        {"previous wraps round to the last page", u"beta", {{1, 2, 6}}, kPrevious, {4, 3, 0, 4}},
        {"previous wraps back to the start page", u"alpha", {{1, 2, 4}}, kPrevious, {1, 2, 0, 5}},
        {"previous without a position: the end", u"beta", std::nullopt, kPrevious, {4, 3, 0, 4}},
        {"a position on no page is none", u"delta", {{9, 0, 0}}, kNext, {4, 1, 0, 5}},
    };
    // Going forward, a match may start at the position itself; going back, it must end by it. From
    // offset 14 on page 3 the "beta" at 11 would end at 15, so the one at 0 is found. "alpha"
    // sought backwards from offset 4 would end at 5, so the search goes round all the other pages
    // and finds it on its return to page 1.
    for (const Case& c : cases) {
        TextDocument doc = fourPages();
        std::optional<TextMatch> match = doc.find(c.text, c.from, c.direction);
        ASSERT_TRUE(match) << c.name;
        EXPECT_EQ(*match, c.found) << c.name;
    }
}

TEST(FindInDocument, NotFoundReadsEveryPageOnceAndEnds) {
    for (SearchDirection direction : {SearchDirection::Next, SearchDirection::Previous}) {
        for (int32_t start = 1; start <= 4; ++start) {
            TextDocument doc = fourPages();
            EXPECT_FALSE(doc.find(u"epsilon", TextPosition{start, 1, 2}, direction));
            // The start page has text on both sides of the position and is searched at the
            // beginning and again after wrapping, yet it may be read only once, so its text has to
            // be kept in between.
            EXPECT_EQ(doc.reads, (std::map<int32_t, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
        }
    }
}

TEST(FindInDocument, SearchOptionsApply) {
    TextDocument doc = fourPages();
    // The options are matchCase, then wholeWords. Matching case passes over "beta" on pages 1 and
    // 3 and stops at "Beta" on page 4.
    EXPECT_EQ(doc.find(u"Beta", TextPosition{1, 0, 0}, SearchDirection::Next, {true, false}),
              (TextMatch{4, 3, 0, 4}));
    EXPECT_EQ(doc.find(u"bet", TextPosition{1, 0, 0}, SearchDirection::Next, {false, false}),
              (TextMatch{1, 2, 6, 3}));
    // Each "bet" in the document is followed by an a, so none is a whole word.
    EXPECT_FALSE(doc.find(u"bet", TextPosition{1, 0, 0}, SearchDirection::Next, {false, true}));
}

TEST(FindInDocument, NothingToFind) {
    TextDocument doc = fourPages();
    EXPECT_FALSE(doc.find(u"", TextPosition{1, 0, 0}, SearchDirection::Next));
    // An empty query has to end the search before any page is fetched.
    EXPECT_TRUE(doc.reads.empty());
    TextDocument empty;
    EXPECT_FALSE(empty.find(u"beta", std::nullopt, SearchDirection::Next));
    EXPECT_FALSE(empty.find(u"beta", TextPosition{1, 0, 0}, SearchDirection::Previous));
}

TEST(FindInDocument, MatchesDoNotRunAcrossRecords) {
    TextDocument doc;
    doc.pages = {{textOf(0, u"new"), textOf(1, u"york")}};
    // Neighbouring records are joined neither directly nor with a space between them.
    EXPECT_FALSE(doc.find(u"newyork", std::nullopt, SearchDirection::Next));
    EXPECT_FALSE(doc.find(u"new york", std::nullopt, SearchDirection::Next));
}

// Going on from each match visits every match once, in order, then wraps.
TEST(FindInDocument, RepeatedNextAndPreviousVisitEveryMatchInOrder) {
    const std::vector<TextMatch> all = {{1, 2, 6, 4}, {3, 0, 0, 4}, {3, 0, 11, 4}, {4, 3, 0, 4}};
    TextDocument doc = fourPages();
    std::optional<TextMatch> match =
        doc.find(u"beta", TextPosition{1, 0, 0}, SearchDirection::Next);
    // One step more than there are matches, so the fifth has to be the first match again.
    for (size_t i = 0; i <= all.size(); ++i) {
        ASSERT_TRUE(match);
        EXPECT_EQ(*match, all[i % all.size()]) << "next " << i;
        match = doc.find(u"beta", positionAfter(*match), SearchDirection::Next);
    }
    match = doc.find(u"beta", std::nullopt, SearchDirection::Previous);
    for (size_t i = 0; i <= all.size(); ++i) {
        ASSERT_TRUE(match);
        // Counts down 3, 2, 1, 0 and then 3 again. Doubling the size keeps the unsigned
        // subtraction from going below zero when i is 4.
        EXPECT_EQ(*match, all[(2 * all.size() - 1 - i) % all.size()]) << "previous " << i;
        match = doc.find(u"beta", positionBefore(*match), SearchDirection::Previous);
    }
}

TEST(FindInDocument, OverlappingTextIsFoundWithoutRepeats) {
    TextDocument doc;
    doc.pages = {{textOf(0, u"aaaa")}};
    std::optional<TextMatch> first = doc.find(u"aa", TextPosition{1, 0, 0}, SearchDirection::Next);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->start, 0u);
    // "aa" also occurs at 1, but the position after a match is its end, so the next hit is at 2.
    std::optional<TextMatch> second = doc.find(u"aa", positionAfter(*first), SearchDirection::Next);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->start, 2u);
    // Going back from 2, the hit at 1 would end at 3 and overlap the match just left, so 0 is
    // found.
    std::optional<TextMatch> back =
        doc.find(u"aa", positionBefore(*second), SearchDirection::Previous);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->start, 0u);
}

// The whole path from a document's bytes: wide and clipped text are found,
// page numbers and interface texts are not.
TEST(FindInDocument, ThroughADocumentsRecords) {
    DocumentWriter writer;
    writer.newPage();
    writer.add(pageNumberAt(1, 1));
    writer.add(pageCountAt(2, 1));
    writer.add({REC_WORD, WordRecord{3, "Seite 2"}});
    writer.text(1, 2, "Seite");
    writer.newPage();
    writer.add(clipTextAt(1, 1, 1, "Kunde: M\xDCLLER GmbH"));
    writer.add(wideTextAt(1, 2, u"\u0417\u0430\u043A\u0430\u0437 2"));
    MemorySource file(writer.finish());
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    // The page table is fetched after the header and before the searches below, which need the
    // page count and the pages' records.
    reader.fetchPageTable();
    // A fixed Latin-1 conversion makes byte 0xDC a capital U umlaut whatever the system's code
    // page is.
    const PageTextSource texts = documentPageTexts(reader, latin1ToUtf8);
    auto find = [&](const std::u16string& text) {
        return findInDocument(TextQuery(text, {}), reader.pageCount(), texts, std::nullopt,
                              SearchDirection::Next);
    };
    // Page 1 holds a page number record, but the number it stands for is not searchable text.
    EXPECT_FALSE(find(u"1"));
    EXPECT_FALSE(find(u"Seite 2"));
    EXPECT_EQ(find(u"m\u00FCller"), (TextMatch{2, 0, 7, 6}));
    EXPECT_EQ(find(u"\u0437\u0430\u043A\u0430\u0437 2"), (TextMatch{2, 1, 0, 7}));
    // The page count and the "Seite 2" of the word record on page 1 are both passed over; the
    // first hit is the 2 at offset 6 of the wide text, record 1 of page 2.
    EXPECT_EQ(find(u"2"), (TextMatch{2, 1, 6, 1}));
}

}  // namespace
}  // namespace zuvo
