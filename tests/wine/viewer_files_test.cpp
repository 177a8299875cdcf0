// The viewer's own file handling, in process: the self-extract test and the
// open document.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "format/document_writer.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/packaged_document.h"
#include "viewer/win32/open_document.h"
#include "viewer/win32/own_program_file.h"
#include "win32/unique_handle.h"
#include "win32/win32_file_access.h"

namespace zuvo {
namespace {

// A one-page document as bytes. The title is what the tests below read back to tell that the right
// document was opened.
std::vector<uint8_t> titledDocument(const std::string& title) {
    DocumentWriter writer;
    writer.header().setTitle(title);
    writer.newPage();
    writer.text(1, 1, "page one");
    return writer.finish();
}

TEST(OwnProgramPath, NamesTheRunningProgramFile) {
    std::string path = ownProgramPath();
    EXPECT_TRUE(normalFileExists(path)) << path;
    EXPECT_NE(path.find("zuvo_win32_tests"), std::string::npos) << path;
}

TEST(FindSelfExtractBase, TheStubSizeOfAPackageElseZero) {
    TempFolder folder;
    ASSERT_TRUE(folder.created());
    // The stub is plain filler, 3000 equal bytes that could not run as a program. The base
    // expected below is this length, since the packaged document begins where the stub ends, so
    // the two numbers must change together.
    ASSERT_TRUE(folder.write("stub.exe", std::vector<uint8_t>(3000, 0x5A)));
    const std::string package =
        writePackagedDocument(folder, folder.file("stub.exe"), titledDocument("Inside"));
    ASSERT_FALSE(package.empty());

    EXPECT_EQ(findSelfExtractBase(package), 3000);
    // Zero answers for a file that is there but carries no document and also for a missing one, so
    // a caller cannot tell these two apart by the result.
    EXPECT_EQ(findSelfExtractBase(folder.file("stub.exe")), 0);
    EXPECT_EQ(findSelfExtractBase(folder.file("missing.exe")), 0);
    EXPECT_EQ(findSelfExtractBase(ownProgramPath()), 0);
}

TEST(OpenDocument, ReadsThePackagedDocumentAtItsBase) {
    TempFolder folder;
    ASSERT_TRUE(folder.created());
    ASSERT_TRUE(folder.write("stub.exe", std::vector<uint8_t>(1234, 0x90)));
    const std::string package = writePackagedDocument(folder, folder.file("stub.exe"),
                                                      titledDocument("Inside the package"));
    ASSERT_FALSE(package.empty());

    OpenDocument document;
    // The base is given by hand, the 1234 bytes of the stub, and not taken from
    // findSelfExtractBase, so a failure here points at the opening and not at the search for the
    // base.
    ASSERT_TRUE(openDocument(document, package, 1234));
    ASSERT_TRUE(document.reader->readHeader());
    EXPECT_EQ(document.reader->header().title(), "Inside the package");
    closeDocument(document);
    EXPECT_FALSE(document.isOpen());
}

TEST(OpenDocument, OpensForReadingOnlyWhileWritersAreShutOut) {
    TempFolder folder;
    ASSERT_TRUE(folder.created());
    ASSERT_TRUE(folder.write("shared.zuv", titledDocument("Held by another")));
    std::string path = folder.file("shared.zuv");
    // This handle shares reading only, so as long as it lives Windows refuses an open that asks
    // for write access. The open below can succeed only by asking for reading alone.
    UniqueFileHandle other(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(other.valid());

    OpenDocument document;
    ASSERT_TRUE(openDocument(document, path, 0));
    EXPECT_FALSE(document.file->writable());
    ASSERT_TRUE(document.reader->readHeader());
    EXPECT_EQ(document.reader->header().title(), "Held by another");
    EXPECT_FALSE(document.reader->writeHeader());
    closeDocument(document);

    // With the other handle gone, the same path opens for writing. The same OpenDocument is used
    // again, so this also holds closeDocument to leaving it fit for another open.
    other.reset();
    ASSERT_TRUE(openDocument(document, path, 0));
    EXPECT_TRUE(document.file->writable());
    ASSERT_TRUE(document.reader->readHeader());
    EXPECT_TRUE(document.reader->writeHeader());
}

TEST(OpenDocument, FailsForAMissingFile) {
    TempFolder folder;
    ASSERT_TRUE(folder.created());
    OpenDocument document;
    EXPECT_FALSE(openDocument(document, folder.file("missing.zuv"), 0));
    EXPECT_FALSE(document.isOpen());
}

}  // namespace
}  // namespace zuvo
