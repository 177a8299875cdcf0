#include <gtest/gtest.h>

#include "format/byte_source.h"
#include "format/document_reader.h"
#include "format/document_writer.h"
#include "viewer/core/shown_texts.h"

namespace zuvo {
namespace {

// Stands in for the code page: marks what went through it.
std::string fromAnsi(const std::string& text) {
    return "ansi:" + text;
}

TEST(ShownTexts, UnicodeTextsTakeThePlaceOfTheirByteStrings) {
    DocumentWriter writer;
    writer.header().setTitle("  ?????  ");
    writer.newPage();
    writer.bookmark(1, "First");
    writer.bookmark(1, "??");
    writer.bookmark(1, "Third");
    writer.unicodeTexts().title = u"  \u041E\u0442\u0447\u0451\u0442  ";
    writer.unicodeTexts().bookmarks[1] = u"\u4E2D\u6587";
    // A long title is cut like a stored one, before a pair rather than inside it.
    writer.unicodeTexts().bookmarks[2] = std::u16string(99, u'x') + u"\U0001F600 tail";
    MemorySource file(writer.finish());
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    reader.loadBookmarks();

    // Before the table is read, and for a document without one: the ANSI texts.
    EXPECT_EQ(shownTitle(reader, fromAnsi), "ansi:?????");
    reader.loadUnicodeTexts();
    EXPECT_EQ(shownTitle(reader, fromAnsi), "\xD0\x9E\xD1\x82\xD1\x87\xD1\x91\xD1\x82");
    std::vector<Bookmark> shown = shownBookmarks(reader, fromAnsi);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, "ansi:First");
    EXPECT_EQ(shown[1].title, "\xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_EQ(shown[2].title, std::string(99, 'x'));
    EXPECT_EQ(shown[1].page, 1);
}

}  // namespace
}  // namespace zuvo
