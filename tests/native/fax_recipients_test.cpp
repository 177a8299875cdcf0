/*
 * Checks how fax recipient lists gain and lose their FAX: prefix: adding it accepts a prefix in
 * either case, while removing it needs an exact match.
 */
#include "output/core/fax_recipients.h"

#include <gtest/gtest.h>

namespace zuvo {
namespace {

TEST(FaxRecipients, EveryEntryGetsThePrefixOnce) {
    EXPECT_EQ(normalizeFaxRecipients("Ann@555-1234;FAX:Bob@555-9;fax:Cy@7"),
              "FAX:Ann@555-1234;FAX:Bob@555-9;fax:Cy@7");
    EXPECT_EQ(normalizeFaxRecipients(""), "FAX:");
    // An empty entry is not dropped; it becomes a bare prefix.
    EXPECT_EQ(normalizeFaxRecipients("a;;b"), "FAX:a;FAX:;FAX:b");
}

TEST(FaxRecipients, TheDialogRemovesOnlyAnExactPrefix) {
    EXPECT_EQ(faxListEntries("FAX:Ann@1;fax:Cy@7;Bob@9;;   "),
              (std::vector<std::string>{"Ann@1", "fax:Cy@7", "Bob@9"}));
    // Sent from the dialog, the lower-case one gains a prefix of its own.
    EXPECT_EQ(faxRecipientsFromList(faxListEntries("fax:Cy@7;Ann@1")), "FAX:fax:Cy@7;FAX:Ann@1");
    EXPECT_EQ(faxRecipientsFromList({}), "");
    // Longer entries are cut to 199 characters.
    EXPECT_EQ(faxListEntries(std::string(250, 'x')).at(0).size(), 199u);
}

TEST(FaxRecipients, ListEntriesNeedANameAndANumber) {
    EXPECT_EQ(faxListEntry("  Ann ", " 555-1234 "), std::optional<std::string>("Ann@555-1234"));
    EXPECT_EQ(faxListEntry("Ann", "  "), std::nullopt);
    EXPECT_EQ(faxListEntry("", "555"), std::nullopt);
    // Name, @ and number would make 601 characters; the result is cut to 399.
    EXPECT_EQ(faxListEntry(std::string(300, 'n'), std::string(300, '5'))->size(), 399u);
}

}  // namespace
}  // namespace zuvo
