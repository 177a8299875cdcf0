/*
 * Checks the small rules around printing: taking the printer's name from a device entry, the order
 * of pages over several copies, and the status, job name and failure texts. They turn plain values
 * into strings or page lists, so no printer takes part.
 */
#include "output/core/print_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuvo {
namespace {

TEST(PrinterName, TheEntryBeforeItsFirstComma) {
    // Spaces before the name are dropped but those between name and comma stay. An entry without a
    // comma gives no name at all, not the whole entry.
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
        // A null name marks the long entry, whose 300 letters are cut to 255.
        std::string expected = c.name != nullptr ? c.name : std::string(255, 'n');
        EXPECT_EQ(printerNameFromDeviceEntry(c.entry), expected) << c.entry;
    }
}

TEST(PrintSequence, CopiesAreCollated) {
    // Pages 2 to 3 in two copies come as 2, 3, 2, 3, not 2, 2, 3, 3.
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

// Each refused step names the printer and what failed, the page where a page
// failed, and ends with a line saying that nothing came out.
TEST(PrintTexts, FailureNamesThePrinterAndTheStep) {
    struct Case {
        PrintStep step;
        const char* text;
    } cases[] = {
        {PrintStep::OpenPrinter, "The printer \"Office Laser\" could not be opened."},
        {PrintStep::StartJob, "The printer \"Office Laser\" could not start the print job."},
        {PrintStep::ApplyPaper,
         "The printer \"Office Laser\" did not accept the paper settings of page 12."},
        {PrintStep::StartPage, "The printer \"Office Laser\" could not start page 12."},
        {PrintStep::EndPage, "The printer \"Office Laser\" could not print page 12."},
        {PrintStep::EndJob, "The printer \"Office Laser\" did not accept the print job."},
    };
    for (const Case& c : cases) {
        // Page 12 is passed for every step, but only the paper and page steps mention it.
        EXPECT_EQ(printFailedMessage("Office Laser", c.step, 12),
                  std::string(c.text) + "\rNothing was printed.");
    }
}

}  // namespace
}  // namespace zuvo
