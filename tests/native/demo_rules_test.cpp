/*
 * Pins the demo's small rules: which profile name means the main one, how the samples directory is
 * completed, how messages are worded, and how engine results are read. The functions under test
 * are called with literals and compared with exact values, so a changed space or line break in a
 * message fails here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "demo/core/demo_messages.h"
#include "demo/core/engine_results.h"
#include "demo/core/profile_rules.h"

namespace zuvo::demo {
namespace {

// The whole name is compared without regard to case. A path that ends in win.ini or a trailing
// space makes it a different profile, while an empty name counts as the main one.
TEST(DemoProfile, WinIniInAnyCaseOrNoNameIsTheMainProfile) {
    struct Case {
        const char* fileName;
        bool main;
    };
    const Case cases[] = {
        {"win.ini", true},   {"WIN.INI", true},     {"Win.Ini", true},
        {"", true},          {"zuvoml.ini", false}, {"c:\\windows\\win.ini", false},
        {"win.ini ", false}, {"win.in", false},     {"xwin.ini", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isMainProfile(c.fileName), c.main) << c.fileName;
}

// Only a backslash counts as a closing separator, so "e:\a/" still gets one added. An empty value
// becomes a lone backslash.
TEST(DemoProfile, SamplesDirectoryEndsInExactlyOneAddedBackslash) {
    struct Case {
        const char* value;
        const char* dir;
    };
    const Case cases[] = {
        {"c:\\zuvo", "c:\\zuvo\\"},
        {"d:\\samples\\", "d:\\samples\\"},
        {"e:\\a/", "e:\\a/\\"},
        {"", "\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(withTrailingBackslash(c.value), c.dir) << c.value;
    EXPECT_EQ(withTrailingBackslash(kDefaultSamplesDir), "c:\\zuvo\\");
}

// The number follows the prefix directly, so spacing belongs to the prefix: one gives "Error:-3",
// another "Error: -2".
TEST(DemoMessages, ErrorsAreThePrefixAndTheSignedNumber) {
    EXPECT_EQ(numberedMessage(kBasicsErrorPrefix, -1),
              "Unable to initialize the print/preview engine. Error -1");
    EXPECT_EQ(numberedMessage(kFancyErrorPrefix, -3), "Error:-3");
    EXPECT_EQ(numberedMessage(kErrorPrefix, -2), "Error: -2");
    EXPECT_EQ(numberedMessage(kFailedPrefix, 9), "Failed: 9");
}

// Lines are separated by a carriage return alone, with no line feed.
TEST(DemoMessages, MissingSamplesNamesThePathAndTheProfileSection) {
    EXPECT_EQ(missingSamplesMessage("c:\\zuvo\\zuvo.bmp"),
              "Unable to locate: c:\\zuvo\\zuvo.bmp\r"
              "The zuvo installation should have put a section in your win.ini file so this "
              "program can find the sample graphics and zuvoml.ini files.\r"
              "[zuvo samples]\r"
              "zuvo=c:\\zuvo\r"
              "where zuvo= should be the directory of the zuvo installation");
}

// The low half is read as a signed 16-bit number and is a handle only when above zero. 0x7FFF0002
// gives 2 and is a handle; 0x8000 gives -32768 and is not, although the full 32-bit value is
// positive.
TEST(DemoEngineResults, OnlyTheLow16BitsSignedCount) {
    struct Case {
        int32_t result;
        int16_t low;
        bool handle;
    };
    const Case cases[] = {
        {1, 1, true},
        {32767, 32767, true},
        {0, 0, false},
        {-1, -1, false},
        {-3, -3, false},
        {0x0000FFFF, -1, false},  // a 16-bit -1 not sign-extended
        {0x00010000, 0, false},   // high half set, low half zero
        {0x7FFF0002, 2, true},    // high half ignored
        {0x00008000, -32768, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(low16(c.result), c.low) << c.result;
        EXPECT_EQ(isDocumentHandle(c.result), c.handle) << c.result;
    }
}

TEST(DemoEngineResults, EndOptionPrintsOrViewsThenDeletes) {
    EXPECT_EQ(endDocOption(true), 5);
    EXPECT_EQ(endDocOption(false), 4);
}

}  // namespace
}  // namespace zuvo::demo
