/*
 * Checks the texts used to register the program for its file type: the open and print commands
 * with their length limit, the test for blank values, and the report of what is registered.
 */
#include "output/core/registration_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace zuvo {
namespace {

TEST(RegistrationTexts, CommandsQuoteThePathAndNotThePlaceholder) {
    EXPECT_EQ(openCommand("C:\\Program Files\\zuvo\\zuvo.exe"),
              "\"C:\\Program Files\\zuvo\\zuvo.exe\" %1");
    EXPECT_EQ(printCommand("C:\\Program Files\\zuvo\\zuvo.exe"),
              "\"C:\\Program Files\\zuvo\\zuvo.exe\" -PA %1");
}

TEST(RegistrationTexts, LongCommandsAreCut) {
    std::string path(400, 'p');
    EXPECT_EQ(openCommand(path).size(), kRegistryCommandMax);
    // The opening quote uses up one place of the limit. The cut falls inside the path, so the
    // closing quote, the switch and %1 are all gone.
    EXPECT_EQ(printCommand(path), "\"" + path.substr(0, kRegistryCommandMax - 1));
}

TEST(RegistrationTexts, LongUtf8CommandsAreCutBetweenCharacters) {
    // The quote and "C:\\" take 4 bytes, then two-byte letters: byte 299
    // would be the first half of the 148th.
    std::string path = "C:\\";
    for (int i = 0; i < 200; ++i) path += "\xD0\x96";  // Cyrillic Zhe
    std::string command = openCommand(path);
    // 4 bytes and 147 whole letters make 298, one short of the limit; the next letter would end at
    // 300.
    EXPECT_EQ(command.size(), kRegistryCommandMax - 1);
    EXPECT_EQ(command, "\"" + path.substr(0, kRegistryCommandMax - 2));
}

TEST(RegistrationTexts, BlankValuesRegisterNothing) {
    EXPECT_TRUE(registersExtension("zuvo Print Preview Document"));
    EXPECT_TRUE(registersExtension(" x "));
    EXPECT_FALSE(registersExtension(""));
    EXPECT_FALSE(registersExtension("     "));
}

TEST(RegistrationTexts, ReportLinesAreSeparatedByCarriageReturns) {
    // A command given as kCommandUnreadable appears in the report as "Unable to open key".
    EXPECT_EQ(registrationReport("T", "\"z.exe\" %1", kCommandUnreadable),
              "Registry Settings for the .zuv extension\r\rProgram Name: T\rOpen: \"z.exe\" "
              "%1\rPrint: Unable to open key");
}

}  // namespace
}  // namespace zuvo
