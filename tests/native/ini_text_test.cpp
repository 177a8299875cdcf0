/*
 * Checks hasIniSection and iniValue, which look up sections and key values in an INI text. Two
 * tests share kFixture, which packs repeated names, comments, stray spaces and mixed line ends
 * into one text; the others pass short texts of their own. A missing key reads as std::nullopt, a
 * different result from a key whose value is empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/ini_text.h"

namespace zuvo {
namespace {

// [First] comes back as [first] after [Second], so a lookup must go on past the first block: Late
// stands only in the repeated one, while Name must still come from the earlier one.
const char* const kFixture =
    "Orphan=before any section\n"
    "; a comment\n"
    "# another = comment\n"
    "\n"
    "[First]\n"
    "Name=one\n"
    "  Spaced Key  =   value with  inner  spaces   \n"
    "Empty=\n"
    "Equation=a=b\n"
    "name=second of the same key\n"
    "[ Second ]\r\n"
    "Name=two\r\n"
    "\tTabbed\t=\ttab\t\r\n"
    "NoEqualsSign\r\n"
    "[first]\n"
    "Late=from the repeated section\n"
    "Name=not the first\n";

TEST(IniText, FindsSectionsByTrimmedCaseInsensitiveName) {
    const std::string text = kFixture;
    for (const char* name : {"First", "FIRST", "first", "Second", " second ", "sEcOnD"}) {
        EXPECT_TRUE(hasIniSection(text, name)) << name;
    }
    // "Firs" would pass a prefix match; "Name" and "a comment" occur in the text, but not as
    // headers.
    for (const char* name : {"Third", "Firs", "Name", "", "a comment"}) {
        EXPECT_FALSE(hasIniSection(text, name)) << name;
    }
}

TEST(IniText, ReadsValues) {
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"First", "Name", "one"},  // the first of two, in any letter case
        {"first", "NAME", "one"},
        {"First", "Spaced Key", "value with  inner  spaces"},
        {"First", "Empty", ""},
        {"First", "Equation", "a=b"},
        {"First", "Late", "from the repeated section"},
        {"Second", "Name", "two"},  // CRLF lines
        {"Second", "Tabbed", "tab"},
        {"Second", "NoEqualsSign", std::nullopt},
        {"Second", "Spaced Key", std::nullopt},  // belongs to another section
        {"First", "Orphan", std::nullopt},       // before any section
        {"First", "; a comment", std::nullopt},
        {"First", "# another", std::nullopt},
        {"Third", "Name", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(iniValue(kFixture, c.section, c.key), c.expected) << c.section << "/" << c.key;
    }
}

TEST(IniText, CommentedSectionsAndOddLinesAreNotSections) {
    const std::string text =
        ";[Hidden]\n"
        "[Unclosed\n"
        "Unclosed]\n"
        "#[AlsoHidden]\n"
        "[Real]\n"
        "Key=value";  // no line end at the end of the text
    // "[Unclosed" lacks its closing bracket and "Unclosed]" its opening one, and the two lines
    // must not be joined into a header.
    for (const char* name : {"Hidden", "Unclosed", "AlsoHidden"}) {
        EXPECT_FALSE(hasIniSection(text, name)) << name;
    }
    EXPECT_EQ(iniValue(text, "Real", "Key"), "value");
}

TEST(IniText, ByteOrderMarkBeforeTheFirstSectionIsIgnored) {
    // The three escaped bytes are the UTF-8 byte order mark. The bracket also ends the last hex
    // escape, which would swallow any hex digit placed straight after it.
    const std::string text = "\xEF\xBB\xBF[Sheet]\r\nColumns=3\r\n";
    EXPECT_TRUE(hasIniSection(text, "Sheet"));
    EXPECT_EQ(iniValue(text, "Sheet", "Columns"), "3");
}

TEST(IniText, EmptyTextHasNothing) {
    EXPECT_FALSE(hasIniSection("", "Sheet"));
    EXPECT_EQ(iniValue("", "Sheet", "Key"), std::nullopt);
}

}  // namespace
}  // namespace zuvo
