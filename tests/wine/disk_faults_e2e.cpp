// Saving and mailing where there is no room, end to end: zuvo.exe runs as its
// own process on a document in a folder of the test's own, and the copy, or
// the temporary package a mail carries, is to go onto a disk that is full but
// for a few KiB or into a read-only folder (small_disks.sh). Every attempt
// must end with a message, leave nothing behind on the disk, give the open
// document its own header marks back, and leave the viewer working.
//
//   zuvo_disk_faults_e2e <path of zuvo.exe> [case ...]
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "format/document_writer.h"
#include "format/viewer_package.h"
#include "output/core/mail_texts.h"
#include "output/core/save_rules.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/file_names.h"
#include "tests/wine/saving_viewer.h"
#include "tests/wine/small_disks.h"
#include "tests/wine/stored_marks.h"
#include "tests/wine/viewer_runs.h"
#include "viewer/viewer_ids.h"

namespace zuvo {
namespace {

const std::string kTitle = "No room test";
constexpr int32_t kPages = 40;

// Some 130 KB, far more than the full disk has room for.
std::vector<uint8_t> roomyDocument(int16_t deleteOnClose) {
    DocumentWriter writer;
    writer.header().setTitle(kTitle);
    writer.header().setSaveAllowed(1);
    writer.header().setMailAllowed(1);
    writer.header().setDeleteOnClose(deleteOnClose);
    for (int page = 1; page <= kPages; ++page) {
        writer.newPage();
        writer.font("Arial", 10);
        for (int line = 1; line <= 60; ++line)
            writer.text(0.5f, 0.15f * static_cast<float>(line),
                        "Line " + std::to_string(line) + " of page " + std::to_string(page) +
                            ", which takes room");
    }
    return writer.finish();
}

// Both disks hold what they held before the attempt.
void expectDisksAsBefore(Findings& f, const SmallDisks& disks, const std::string& what) {
    f.expectText(what + ": the full disk holds", folderListing(disks.full), kFullDiskListing);
    f.expectText(what + ": the read-only folder holds", folderListing(disks.readOnly), "");
}

struct Attempt {
    std::string name;
    std::string message;
};

// The small disks, and the document in a folder of the test's own; what is
// missing, or empty.
std::string prepare(SmallDisks& disks, TempFolder& folder, int16_t deleteOnClose) {
    std::string error;
    if (!findSmallDisks(disks, error)) return error;
    if (!folder.created() || !folder.write("document.zuv", roomyDocument(deleteOnClose)))
        return "cannot write the document";
    return {};
}

std::string saveWithoutRoom(const std::string& viewer) {
    Findings f;
    SmallDisks disks;
    TempFolder folder;
    std::string error = prepare(disks, folder, 1);
    if (!error.empty()) return error;
    const std::string document = folder.file("document.zuv");
    const auto packageMessage = [&](int16_t status, const std::string& name) {
        return packageFailureMessage(status, document, name, std::string());
    };
    const Attempt attempts[] = {
        {disks.full + "\\copy.zuv", kSaveFailedMessage},
        {disks.full + "\\viewer.exe",
         packageMessage(kPackageWriteFailed, disks.full + "\\viewer.exe")},
        {disks.readOnly + "\\copy.zuv", kSaveFailedMessage},
        {disks.readOnly + "\\viewer.exe",
         packageMessage(kPackageOutputUnopenable, disks.readOnly + "\\viewer.exe")},
    };

    SavingViewer saving(folder.path(), document, kTitle, kPages, f);
    if (!saving.start(viewer)) return f.text();
    for (const Attempt& attempt : attempts) {
        Findings row;
        std::optional<DialogTexts> message;
        if (!saving.save(IDM_SAVE, attempt.name, message)) {
            f.add(attempt.name + ": the save did not run");
            continue;
        }
        if (!message) {
            row.add("no message");
        } else {
            row.expectText("message", message->text, attempt.message);
            row.expectText("caption", message->caption, kTitle);
        }
        expectDisksAsBefore(row, disks, "afterwards");
        f.addRow(attempt.name, row);
    }

    // Still working: a page change, then an ordinary close.
    MainWindowDriver& driver = saving.driver();
    f.expectTrue("Next Page was not handled", driver.command(IDM_NEXT_PAGE));
    WindowSnapshot shown;
    if (!driver.snapshot(shown, error)) return f.text() + "; " + error;
    f.expectText("status after the saves", shown.status.substr(0, 12), "Page 2 of 40");
    if (!driver.close(error)) f.add(error);
    return f.text();
}

// "/E <document>" with the temporary folder where the package cannot go.
std::string mailWithoutRoom(const std::string& viewer) {
    Findings f;
    SmallDisks disks;
    TempFolder folder;
    const std::string error = prepare(disks, folder, 0);
    if (!error.empty()) return error;
    const std::string document = folder.file("document.zuv");
    const Attempt attempts[] = {
        {disks.full + "\\", mailPackageFailureMessage(kPackageWriteFailed)},
        {disks.readOnly + "\\", kNoTempPackageNameMessage},
    };
    for (const Attempt& attempt : attempts) {
        Findings row;
        {
            TemporaryFolderSetting temporary(attempt.name);
            ViewerRun run = runToEnd(viewer, "/E " + document, folder.path(), row);
            if (!run.message) {
                row.add("no message");
            } else {
                row.expectText("message", run.message->text, attempt.message);
                row.expectText("caption", run.message->caption, kTitle);
            }
        }
        expectDisksAsBefore(row, disks, "afterwards");
        expectStoredMarks(row, "the document afterwards", readStoredMarks(document, false), kTitle,
                          kPages, 0, 0);
        f.addRow("temporary folder " + attempt.name, row);
    }
    return f.text();
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    return zuvo::runE2eCases(argc, argv,
                             {
                                 {"save_without_room", zuvo::saveWithoutRoom},
                                 {"mail_without_room", zuvo::mailWithoutRoom},
                             });
}
