// Saving the open document through the real save dialog, in process: a
// watcher thread types the name into the dialog and answers the messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "format/document_reader.h"
#include "format/document_writer.h"
#include "format/viewer_package.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/dialog_watcher.h"
#include "tests/wine/stored_marks.h"
#include "viewer/win32/save_document.h"
#include "viewer/win32/viewer_state.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"
#include "win32/win32_file_source.h"

namespace zuvo {
namespace {

constexpr int kFileNameField = 0x47C;

std::vector<uint8_t> deletableDocument() {
    DocumentWriter writer;
    writer.header().setTitle("Quarterly report");
    writer.header().setDeleteOnClose(1);
    writer.header().setSaveAllowed(1);
    for (int page = 0; page < 3; ++page) {
        writer.newPage();
        writer.text(1, 1, "Page");
    }
    return writer.finish();
}

class SaveDocument : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.created()); }
    void TearDown() override {
        ViewerState& state = viewerState();
        closeDocument(state.document);
        state.startup.documentName.clear();
    }

    std::string documentPath() const { return folder_.file("report.zuv"); }

    // readOnly: the document is opened as it is on a medium that refuses
    // writing (the read-only attribute does not stop root under Wine).
    void open(bool readOnly = false) {
        ASSERT_TRUE(folder_.write("report.zuv", deletableDocument()));
        ViewerState& state = viewerState();
        state.startup.documentName = documentPath();
        if (readOnly) {
            state.document.file = Win32FileSource::openRead(documentPath());
            ASSERT_TRUE(state.document.file);
            state.document.reader = std::make_unique<DocumentReader>(*state.document.file, 0);
        } else {
            ASSERT_TRUE(openDocument(state.document, documentPath(), 0));
        }
        ASSERT_TRUE(state.document.reader->readHeader());
    }

    // Saves with the dialog answered by typing name (or cancelled when
    // name is empty); the message boxes that follow are read and closed.
    std::vector<std::string> saveAs(const std::string& name) {
        // Filled on the watcher's thread, read once it has been joined.
        std::vector<std::string> messages;
        DialogWatcher watcher([&](const DialogSeen& dialog) {
            if (dialog.caption == "Save File") {
                if (name.empty()) {
                    DialogWatcher::press(dialog.window, IDCANCEL);
                } else {
                    typeFileName(dialog.window, name);
                    DialogWatcher::press(dialog.window, IDOK);
                }
            } else if (GetDlgItem(dialog.window, IDYES) != nullptr) {
                DialogWatcher::press(dialog.window, IDYES);  // replace the existing file
            } else if (!dialog.text.empty()) {
                messages.push_back(dialog.text);
                DialogWatcher::pressOk(dialog);
            }
        });
        saveDocumentAs();
        watcher.stop();
        return messages;
    }

    // The dialog may still be filling its fields when it first shows: the
    // name is typed until it reads back.
    static void typeFileName(HWND dialog, const std::string& name) {
        const std::u16string wideName = wideFromUtf8(name);
        for (int attempt = 0; attempt < 100; ++attempt) {
            wchar_t typed[MAX_PATH] = {};
            if (GetDlgItem(dialog, kFileNameField) != nullptr) {
                SetDlgItemTextW(dialog, kFileNameField, wideChars(wideName));
                Sleep(50);
                GetDlgItemTextW(dialog, kFileNameField, typed, MAX_PATH);
                if (wideName == fromWide(typed)) return;
            }
            Sleep(50);
        }
    }

    // The open document's own marks, in memory and in its file.
    void expectOriginalMarks() {
        const DocumentHeader& header = viewerState().document.reader->header();
        EXPECT_EQ(header.savedCopy(), 0);
        EXPECT_EQ(header.deleteOnClose(), 1);
        StoredMarks onDisk = readStoredMarks(documentPath(), false);
        EXPECT_EQ(onDisk.savedCopy, 0);
        EXPECT_EQ(onDisk.deleteOnClose, 1);
    }

    TempFolder folder_;
};

TEST_F(SaveDocument, CopiesAndPackagesCarryTheSavedCopyMarks) {
    open();
    struct Case {
        const char* name;
        bool package;
    } cases[] = {{"Copy.ZuV", false},
                 {"Viewer.eXe", true},
                 // Names no ANSI code page holds: Cyrillic, Greek, Chinese.
                 {"\xD0\x9E\xD1\x82\xD1\x87\xD1\x91\xD1\x82 \xCE\xB1.zuv", false},
                 {"\xE5\xA0\xB1\xE5\x91\x8A.exe", true}};
    for (const Case& c : cases) {
        std::string target = folder_.file(c.name);
        EXPECT_TRUE(saveAs(target).empty()) << c.name;
        StoredMarks copy = readStoredMarks(target, c.package);
        EXPECT_TRUE(copy.valid) << c.name;
        EXPECT_EQ(copy.savedCopy, 1) << c.name;
        EXPECT_EQ(copy.deleteOnClose, 0) << c.name;
        EXPECT_EQ(copy.pageCount, 3) << c.name;
        expectOriginalMarks();
    }
    // Saving over an existing package replaces it.
    std::string again = folder_.file("Viewer.eXe");
    EXPECT_TRUE(saveAs(again).empty());
    EXPECT_TRUE(readStoredMarks(again, true).valid);
}

TEST_F(SaveDocument, OtherExtensionsWriteNothing) {
    open();
    std::string target = folder_.file("report.pdf");
    std::vector<std::string> messages = saveAs(target);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Invalid file name: " + target + "\rFile must have an .EXE extension");
    EXPECT_FALSE(regularFileExists(target));
    expectOriginalMarks();
}

TEST_F(SaveDocument, CancelWritesNoFile) {
    open();
    EXPECT_TRUE(saveAs("").empty());
    expectOriginalMarks();
    WIN32_FIND_DATAA found;
    UniqueFindHandle search(FindFirstFileA(folder_.file("*").c_str(), &found));
    int files = 0;
    if (search) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++files;
        } while (FindNextFileA(search.get(), &found));
    }
    EXPECT_EQ(files, 1);  // the document itself
}

// A target held open by another program can be neither replaced nor written.
TEST_F(SaveDocument, AnUnwritableTargetIsReportedAndTheMarksAreRestored) {
    open();
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"Locked.zuv", "Unable to save file."},
        {"Locked.exe", "Unable to overwrite output file: "},
    };
    for (const Case& c : cases) {
        std::string target = folder_.file(c.name);
        ASSERT_TRUE(folder_.write(c.name, {'x'}));
        UniqueFileHandle held(CreateFileA(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(held);
        std::vector<std::string> messages = saveAs(target);
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << messages[0];
        expectOriginalMarks();
    }
}

// The open document cannot take the marks; the copy gets them all the same.
TEST_F(SaveDocument, ACopyOfAReadOnlyDocumentIsStillMarked) {
    open(true);
    ASSERT_FALSE(viewerState().document.file->writable());
    std::string target = folder_.file("copy.zuv");
    EXPECT_TRUE(saveAs(target).empty());
    StoredMarks copy = readStoredMarks(target, false);
    EXPECT_EQ(copy.savedCopy, 1);
    EXPECT_EQ(copy.deleteOnClose, 0);
    expectOriginalMarks();
}

}  // namespace
}  // namespace zuvo
