#include "output/core/print_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuvo {
namespace {

TEST(PrinterName, TheEntryBeforeItsFirstComma) {
    struct Case {
        std::string entry;
        const char* name;
    } cases[] = {
        {"PDF,wineps.drv,CUPS:PDF", "PDF"},
        {"  Office Laser , winspool, LPT1:  ", "Office Laser "},
        {"PDF", ""},
        {"", ""},
        {",wineps.drv,LPT1:", ""},
        {std::string("PDF\0,x", 6), ""},  // cut at the NUL: no comma left
        {std::string(300, 'n') + ",d,p", nullptr},
    };
    for (const Case& c : cases) {
        std::string expected = c.name != nullptr ? c.name : std::string(255, 'n');
        EXPECT_EQ(printerNameFromDeviceEntry(c.entry), expected) << c.entry;
    }
}

TEST(PrintSequence, CopiesAreCollated) {
    EXPECT_EQ(printSequence(2, 3, 2), (std::vector<int32_t>{2, 3, 2, 3}));
    EXPECT_EQ(printSequence(1, 4, 1), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(printSequence(1, 0, 3).empty());
    EXPECT_TRUE(printSequence(1, 5, 0).empty());
}

TEST(PrintTexts, StatusAndJobName) {
    EXPECT_EQ(printStatusText(2, 3), "2 of 3");
    EXPECT_EQ(printJobName("  Invoice 10427 "), "Invoice 10427");
    EXPECT_EQ(printJobName("   "), "zuvo Document");
    EXPECT_EQ(printJobName(""), "zuvo Document");
}

}  // namespace
}  // namespace zuvo
