/*
 * Fixes the exact wording of the start-up messages and the trimming of message texts and captions.
 * The cases feed plain strings in and compare whole results, so spaces, carriage returns and
 * embedded NULs all count.
 */
#include "viewer/core/message_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace zuvo {
namespace {

TEST(StartupMessages, NameFollowsTheTextAndAnInvalidFileAddsACarriageReturnLine) {
    EXPECT_EQ(unableToLocateMessage("C:\\a b\\x.zuv"), "Unable to locate file: C:\\a b\\x.zuv");
    EXPECT_EQ(unableToOpenMessage("x.zuv"), "Unable to open file: x.zuv");
    EXPECT_EQ(invalidFileMessage("C:\\x.zuv"),
              "Invalid File: C:\\x.zuv\rThis file isn't a zuvo document.");
}

TEST(MessageCaption, TitleWithoutSurroundingSpacesElseTheDefault) {
    struct Case {
        std::string title;
        const char* expected;
    };
    const Case cases[] = {
        {"Quarterly Report", "Quarterly Report"},
        {"   Padded title      ", "Padded title"},
        {"", "zuvo Print and Preview"},
        {"      ", "zuvo Print and Preview"},
        {std::string("Cut\0rest", 8), "Cut"},
        {std::string("  \0Hidden", 9), "zuvo Print and Preview"},
    };
    for (const Case& c : cases) EXPECT_EQ(messageCaption(c.title), c.expected) << c.title;
}

TEST(MessageText, LosesSurroundingSpacesOnly) {
    EXPECT_EQ(messageText("  two  words \r next  "), "two  words \r next");
}

}  // namespace
}  // namespace zuvo
