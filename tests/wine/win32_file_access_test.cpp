/*
 * Runs the Win32 file layer on files in a temporary folder: the check for a normal file, then
 * creating, writing and removing through Win32FileAccess, and last the package writer working on
 * top of it. The package tests share a fixture that puts a small document and a 5000-byte stub on
 * disk and keeps both in memory, so that a finished package can be compared with its parts byte
 * for byte.
 */
#include "win32/win32_file_access.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "format/byte_cursor.h"
#include "format/document_header.h"
#include "format/document_writer.h"
#include "format/viewer_package.h"
#include "tests/support/temp_folder.h"
#include "win32/unique_handle.h"
#include "win32/win32_file_source.h"

namespace zuvo {
namespace {

TEST(NormalFileExists, OnlyANormalFileOfExactlyThatName) {
    TempFolder folder;
    ASSERT_TRUE(folder.created());
    ASSERT_TRUE(folder.write("report.zuv", {1}));
    // The folder carries the file's extension, so only its being a directory can make the check
    // refuse it.
    ASSERT_TRUE(CreateDirectoryA(folder.file("folder.zuv").c_str(), nullptr));

    EXPECT_TRUE(normalFileExists(folder.file("report.zuv")));
    EXPECT_FALSE(normalFileExists(folder.file("folder.zuv")));
    EXPECT_FALSE(normalFileExists(folder.file("missing.zuv")));
    // Both patterns would match report.zuv in a directory search; a name with wildcards must not
    // count as the file it matches.
    EXPECT_FALSE(normalFileExists(folder.file("*.zuv")));
    EXPECT_FALSE(normalFileExists(folder.file("report.zu?")));
    EXPECT_FALSE(normalFileExists(""));
}

TEST(Win32FileAccess, CreateNewRefusesAnExistingFileAndLeavesItAlone) {
    TempFolder folder;
    ASSERT_TRUE(folder.created());
    ASSERT_TRUE(folder.write("there.bin", {7, 7, 7}));
    Win32FileAccess files;

    EXPECT_EQ(files.createNew(folder.file("there.bin")), nullptr);
    EXPECT_EQ(readWholeFile(folder.file("there.bin")), (std::vector<uint8_t>{7, 7, 7}));

    std::unique_ptr<ByteSink> sink = files.createNew(folder.file("new.bin"));
    ASSERT_NE(sink, nullptr);
    const uint8_t bytes[2] = {4, 2};
    EXPECT_TRUE(sink->write(bytes, sizeof bytes));
    // Closed before the file is read back, with the result checked, since a write can still fail
    // at the close.
    EXPECT_TRUE(sink->close());
    EXPECT_EQ(readWholeFile(folder.file("new.bin")), (std::vector<uint8_t>{4, 2}));

    EXPECT_TRUE(files.removeFile(folder.file("new.bin")));
    EXPECT_FALSE(files.fileExists(folder.file("new.bin")));
    // Removing a file that is already gone counts as a failure, not as a success with nothing to
    // do.
    EXPECT_FALSE(files.removeFile(folder.file("new.bin")));
}

// The package writer of the document format, over Win32 files.
class PackageThroughWin32 : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.created());
        DocumentWriter writer;
        writer.header().setTitle("Packaged");
        writer.newPage();
        writer.text(1, 1, "inside");
        document_ = writer.finish();
        stub_.assign(5000, 0);
        // The bytes repeat only after 256 steps, so a copy shifted by less than that shows up.
        // Index 37 gives 259, stored as 3.
        for (size_t i = 0; i < stub_.size(); ++i) stub_[i] = static_cast<uint8_t>(i * 7);
        ASSERT_TRUE(folder_.write("doc.zuv", document_));
        ASSERT_TRUE(folder_.write("stub.exe", stub_));
    }
    // Takes bare names inside the test's folder and returns the package writer's status.
    int16_t write(const std::string& document, const std::string& stub, const std::string& output) {
        return writeViewerPackage(files_, folder_.file(document), folder_.file(stub),
                                  folder_.file(output));
    }

    TempFolder folder_;
    Win32FileAccess files_;
    std::vector<uint8_t> document_;
    std::vector<uint8_t> stub_;
};

TEST_F(PackageThroughWin32, WritesStubDocumentAndTrailer) {
    ASSERT_EQ(write("doc.zuv", "stub.exe", "out.exe"), kPackageWritten);
    std::vector<uint8_t> package = readWholeFile(folder_.file("out.exe"));
    // Must stop the test on a mismatch, because the checks below index into the package at offsets
    // that rely on this size.
    ASSERT_EQ(package.size(), stub_.size() + document_.size() + kTrailerSize);
    EXPECT_TRUE(std::equal(stub_.begin(), stub_.end(), package.begin()));
    // The document follows the stub directly, so its header starts at offset 5000. The package's
    // copy of the header has the embedded flag and the document offset set, which is why the
    // comparison with the source document begins only after kHeaderSize.
    const uint8_t* header = package.data() + stub_.size();
    EXPECT_EQ(loadI16(header + HeaderOffsets::embeddedFlag), 1);
    EXPECT_EQ(loadI32(header + HeaderOffsets::documentOffset), 5000);
    EXPECT_TRUE(std::equal(document_.begin() + kHeaderSize, document_.end(),
                           package.begin() + stub_.size() + kHeaderSize));
    // The trailer opens with the document's offset as a 32-bit number and closes with the marker
    // text.
    EXPECT_EQ(loadI32(package.data() + package.size() - kTrailerSize), 5000);
    EXPECT_EQ(std::string(package.end() - kMarkerSize, package.end()), "ZUVO_SELF_EXTRACT");

    std::unique_ptr<Win32FileSource> written = Win32FileSource::openRead(folder_.file("out.exe"));
    ASSERT_NE(written, nullptr);
    // Reading the package back has to arrive at the same offset the writer stored.
    EXPECT_EQ(selfExtractBase(*written), 5000);
}

TEST_F(PackageThroughWin32, FailuresBeforeWritingLeaveNoOutputBehind) {
    struct Case {
        const char* what;
        const char* document;
        const char* stub;
        const char* output;
        int16_t status;
    };
    // Each row spoils one path and has an output name of its own, so a file left by one case
    // cannot affect the next.
    const Case cases[] = {
        {"missing document", "missing.zuv", "stub.exe", "out1.exe", kPackageInputMissing},
        {"missing stub", "doc.zuv", "missing.exe", "out2.exe", kPackageStubUnopenable},
        {"output folder missing", "doc.zuv", "stub.exe", "nowhere\\out3.exe",
         kPackageOutputUnopenable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(write(c.document, c.stub, c.output), c.status) << c.what;
        EXPECT_FALSE(files_.fileExists(folder_.file(c.output))) << c.what;
    }
}

TEST_F(PackageThroughWin32, AnExistingOutputIsLeftUntouched) {
    ASSERT_TRUE(folder_.write("taken.exe", {1, 2, 3}));
    EXPECT_EQ(write("doc.zuv", "stub.exe", "taken.exe"), kPackageOutputExists);
    EXPECT_EQ(readWholeFile(folder_.file("taken.exe")), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(PackageThroughWin32, ADocumentHeldWithoutSharingCannotBeOpened) {
    std::string path = folder_.file("doc.zuv");
    // Share mode 0 makes other opens fail while this handle lives, so it must stay in scope across
    // the write. The file does exist, hence the status for an unopenable input and not for a
    // missing one.
    UniqueFileHandle exclusive(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(exclusive.valid());
    EXPECT_EQ(write("doc.zuv", "stub.exe", "out.exe"), kPackageInputUnopenable);
    EXPECT_FALSE(files_.fileExists(folder_.file("out.exe")));
}

}  // namespace
}  // namespace zuvo
