/*
 * Checks how a mail message is put together from loose strings, then the fixed texts and small
 * decisions around sending. The message tests go through build(), which fixes the subject, note,
 * shown names and time and replaces the disk with a set of paths that exist, so a test varies
 * little more than paths and recipients. The limits test calls buildMailMessage() directly because
 * it needs oversized texts.
 */
#include "output/core/mail_message.h"

#include "output/core/mail_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zuvo {
namespace {

// Month and day differ and every part but the year has one digit, so the expected "03-07-2026
// 09:05:02" proves both the order, month first, and the zero padding.
const LocalTime kNow{2026, 3, 7, 9, 5, 2};

MailMessage build(const std::string& paths, const std::set<std::string>& existing,
                  const std::string& names = "Ann;Bob", const std::string& addresses = "a@x") {
    // The shown names are matched to the paths by place, so the first path gets one.exe whatever
    // its own file name is.
    return buildMailMessage("  Invoice  ", " Please find it attached. ", addresses, names, paths,
                            "one.exe;two.zuv", kNow,
                            [&](const std::string& p) { return existing.count(p) > 0; });
}

TEST(MailMessage, TextsDateAndRecipientsTakenPairwise) {
    MailMessage m = build("C:\\a.exe", {"C:\\a.exe"});
    EXPECT_EQ(m.subject, "Invoice");
    EXPECT_EQ(m.note, "Please find it attached.\r\n ");
    EXPECT_EQ(m.dateReceived, "03-07-2026 09:05:02");
    ASSERT_EQ(m.recipients.size(), 2u);
    EXPECT_EQ(m.recipients[0].name, "Ann");
    EXPECT_EQ(m.recipients[0].address, "a@x");
    EXPECT_EQ(m.recipients[1].name, "Bob");
    EXPECT_EQ(m.recipients[1].address, "");  // one address for two names
    // The names decide how many recipients there are: a blank list gives none, although the
    // default address is still passed.
    EXPECT_TRUE(build("", {}, "   ").recipients.empty());
}

TEST(MailMessage, AttachmentPositionsAreTheirSpacesAtTheEnd) {
    // One attachment: the last character of the note.
    MailMessage one = build("C:\\a.exe", {"C:\\a.exe"});
    ASSERT_EQ(one.attachments.size(), 1u);
    // The trimmed note has 24 characters, the line break 2 and the attachment's space 1: size 27,
    // position 26.
    EXPECT_EQ(one.attachments[0].position, one.note.size() - 1);
    EXPECT_EQ(one.attachments[0].fileName, "one.exe");
    // Two: the last but one and the last.
    MailMessage two = build("C:\\a.exe;C:\\b.zuv", {"C:\\a.exe", "C:\\b.zuv"});
    ASSERT_EQ(two.attachments.size(), 2u);
    EXPECT_EQ(two.note, "Please find it attached.\r\n  ");
    EXPECT_EQ(two.attachments[0].position, two.note.size() - 2);
    EXPECT_EQ(two.attachments[1].position, two.note.size() - 1);
    EXPECT_EQ(two.note[two.attachments[0].position], ' ');
    // A missing file is left out; the others keep their places.
    MailMessage missing = build("C:\\gone.exe;C:\\b.zuv", {"C:\\b.zuv"});
    ASSERT_EQ(missing.attachments.size(), 1u);
    EXPECT_EQ(missing.attachments[0].path, "C:\\b.zuv");
    // The shown name follows the path's place in the list as given, not among the files found, so
    // the second path keeps two.zuv though it is the only attachment.
    EXPECT_EQ(missing.attachments[0].fileName, "two.zuv");
    EXPECT_EQ(missing.attachments[0].position, missing.note.size() - 1);
    EXPECT_TRUE(build("", {}).attachments.empty());
}

TEST(MailMessage, FieldsAndLimits) {
    EXPECT_EQ(listFields("a;;b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(listFields("  ").empty());
    std::string longName(400, 'n');
    MailMessage m = buildMailMessage(std::string(1200, 's'), std::string(40000, 't'), "", longName,
                                     "", "", kNow, [](const std::string&) { return true; });
    EXPECT_EQ(m.subject.size(), kMailSubjectMax);
    EXPECT_EQ(m.note.size(), kMailNoteMax);
    EXPECT_EQ(m.recipients[0].name.size(), kMailRecipientTextMax);

    // Paths and shown names are UTF-8: a cut never splits a letter.
    std::string cyrillic;
    for (int i = 0; i < 200; ++i) cyrillic += "\xD0\x96";
    m = buildMailMessage("", "", "", "", "C:\\a" + cyrillic, cyrillic, kNow,
                         [](const std::string&) { return true; });
    ASSERT_EQ(m.attachments.size(), 1u);
    // Four one-byte characters precede the two-byte letters. The expected path is 4 +
    // (kMailPathMax - 5) bytes, one under the limit, because the limit falls inside a letter and
    // that letter is dropped whole. The shown name ends one byte short for the same reason.
    EXPECT_EQ(m.attachments[0].path, "C:\\a" + cyrillic.substr(0, kMailPathMax - 5));
    EXPECT_EQ(m.attachments[0].fileName, cyrillic.substr(0, kMailFileNameMax - 1));
}

}  // namespace
}  // namespace zuvo

namespace zuvo {
namespace {

TEST(MailTexts, MessagesCarryTheirNumbers) {
    EXPECT_EQ(mailPackageFailureMessage(-4),
              "Can't creating self extracting viewer file as email attachment. Status =-4");
    EXPECT_EQ(mailFailureMessage(2), "Unable to send document. Mapi failure error = 2");
    EXPECT_EQ(faxFailureMessage(26), "Unable to fax document. Mapi failure error = 26");
    EXPECT_FALSE(mailResultIsFailure(0));
    EXPECT_FALSE(mailResultIsFailure(1));
    EXPECT_TRUE(mailResultIsFailure(2));
}

TEST(MailTexts, DialogWhenTheRecipientsAreNotKnown) {
    EXPECT_TRUE(mailShowsDialog(false, "Ann", "a@x", 0));
    EXPECT_TRUE(mailShowsDialog(true, " ", "a@x", 0));
    EXPECT_TRUE(mailShowsDialog(true, "Ann", "", 0));
    // The one call that needs no dialog. Each of the others changes a single argument of it, so
    // each shows a condition that is enough by itself.
    EXPECT_FALSE(mailShowsDialog(true, "Ann", "a@x", 0));
    EXPECT_TRUE(mailShowsDialog(true, "Ann", "a@x", 1));
}

TEST(MailTexts, ProgramFilesAreAttachedAsTheyAre) {
    // Spaces around the path and the case of the extension don't matter, but the dot does: a bare
    // "exe" has no extension.
    EXPECT_TRUE(documentIsProgramFile(" C:\\out\\Viewer.eXe "));
    EXPECT_FALSE(documentIsProgramFile("C:\\out\\report.zuv"));
    EXPECT_FALSE(documentIsProgramFile("exe"));
}

}  // namespace
}  // namespace zuvo
