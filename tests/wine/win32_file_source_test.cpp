/*
 * Checks Win32FileSource on a ten-byte file written anew for each test. The tests cover reads
 * around the end of the file, writes that make it longer, growth seen through a second handle, and
 * opening while another handle or the file's attribute stands in the way. Where writing is
 * refused, openShared still gives a source that can only read; where the file cannot be opened at
 * all, the result is null.
 */
#include "win32/win32_file_source.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <vector>

#include "tests/support/temp_folder.h"
#include "win32/unique_handle.h"

namespace zuvo {
namespace {

// Each byte is its offset plus one, so a value tells where it was read from: offset 8 holds 9.
const std::vector<uint8_t> kTenBytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

class Win32FileSourceTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.created());
        ASSERT_TRUE(folder_.write("ten.bin", kTenBytes));
    }
    std::string path() const { return folder_.file("ten.bin"); }

    TempFolder folder_;
};

TEST_F(Win32FileSourceTest, ReadsBeyondTheEndGiveNothingAndZeroFilledReadsPadWithZeros) {
    std::unique_ptr<Win32FileSource> source = Win32FileSource::openRead(path());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->size(), 10);

    // The filler 0xEE does not occur in the file and is not zero, so a byte the read left alone
    // can be told from one it set.
    uint8_t buffer[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    // Offset 10 is the first one past the end; reading there gives a count of zero.
    EXPECT_EQ(source->readAt(10, buffer, sizeof buffer), 0u);
    EXPECT_EQ(source->readAt(1000000, buffer, sizeof buffer), 0u);
    EXPECT_EQ(source->readAt(8, buffer, sizeof buffer), 2u);
    EXPECT_EQ(buffer[0], 9);
    EXPECT_EQ(buffer[1], 10);
    EXPECT_EQ(buffer[2], 0xEE) << "bytes past the count are left as they were";

    // Three bytes remain from offset 7, and the other three of the six asked for become zeros.
    EXPECT_EQ(readZeroFilled(*source, 7, 6), (std::vector<uint8_t>{8, 9, 10, 0, 0, 0}));
    EXPECT_EQ(readZeroFilled(*source, 50, 3), (std::vector<uint8_t>{0, 0, 0}));
    // Offsets -2 and -1 lie before the file and read as zeros, so the file's first byte lands at
    // index 2 of the result.
    EXPECT_EQ(readZeroFilled(*source, -2, 4), (std::vector<uint8_t>{0, 0, 1, 2}));
    // Unlike the zero-filled read, the bounded one shortens its result to the ten bytes there are.
    EXPECT_EQ(readBounded(*source, 0, 1000), kTenBytes);
}

TEST_F(Win32FileSourceTest, WritesAtAnOffsetAndTheGapReadsAsZeros) {
    std::unique_ptr<Win32FileSource> source = Win32FileSource::openShared(path());
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->writable());
    const uint8_t tail[2] = {0xAB, 0xCD};
    // The file ends at 10, so writing two bytes at 12 leaves a gap at offsets 10 and 11 and brings
    // the size to 14. The write at 0 then replaces one byte and leaves the size alone.
    ASSERT_TRUE(source->writeAt(12, tail, sizeof tail));
    ASSERT_TRUE(source->writeAt(0, tail, 1));
    EXPECT_EQ(source->size(), 14);
    EXPECT_EQ(readZeroFilled(*source, 0, 14),
              (std::vector<uint8_t>{0xAB, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0xAB, 0xCD}));
    EXPECT_FALSE(source->writeAt(-1, tail, 1));
}

// The viewer follows a document that another process is still writing.
TEST_F(Win32FileSourceTest, SeesWhatAnotherHandleAppendsWhileOpen) {
    std::unique_ptr<Win32FileSource> reader = Win32FileSource::openShared(path());
    std::unique_ptr<Win32FileSource> writer = Win32FileSource::openShared(path());
    ASSERT_NE(reader, nullptr);
    ASSERT_NE(writer, nullptr);
    const uint8_t more[3] = {11, 12, 13};
    // The reader was opened while the file had ten bytes; seeing 13 shows that its size is not
    // fixed at opening.
    ASSERT_TRUE(writer->writeAt(10, more, sizeof more));
    EXPECT_EQ(reader->size(), 13);
    EXPECT_EQ(readZeroFilled(*reader, 9, 4), (std::vector<uint8_t>{10, 11, 12, 13}));
}

// Another program has the file open for reading and lets nobody write.
TEST_F(Win32FileSourceTest, OpenSharedFallsBackToReadOnlyWhenWritersAreShutOut) {
    // Sharing only reads refuses any open that asks for write access, so this handle has to stay
    // open until the source has been tried.
    UniqueFileHandle reader(CreateFileA(path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(reader.valid());
    std::unique_ptr<Win32FileSource> source = Win32FileSource::openShared(path());
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->writable());
    EXPECT_EQ(readBounded(*source, 0, source->size()), kTenBytes);
    const uint8_t byte = 0;
    EXPECT_FALSE(source->writeAt(0, &byte, 1));
    // Closes the source first, then reads the file to show that the refused write changed nothing.
    source.reset();
    EXPECT_EQ(readWholeFile(path()), kTenBytes);
}

TEST_F(Win32FileSourceTest, OpenSharedFallsBackToReadOnlyForAReadOnlyFile) {
    ASSERT_TRUE(SetFileAttributesA(path().c_str(), FILE_ATTRIBUTE_READONLY));
    // Tries whether the attribute really blocks writing here. When the test goes on, the probe
    // holds no open file and so cannot itself cause the fallback.
    UniqueFileHandle probe(CreateFileA(path().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (probe.valid()) {
        // Wine maps the attribute to the Unix mode bits, which root ignores.
        GTEST_SKIP() << "the read-only attribute does not refuse writing here";
    }
    std::unique_ptr<Win32FileSource> source = Win32FileSource::openShared(path());
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->writable());
    EXPECT_EQ(readBounded(*source, 0, source->size()), kTenBytes);
}

TEST_F(Win32FileSourceTest, OpenFailsForAMissingFile) {
    EXPECT_EQ(Win32FileSource::openShared(folder_.file("missing.bin")), nullptr);
    EXPECT_EQ(Win32FileSource::openRead(folder_.file("missing.bin")), nullptr);
}

TEST_F(Win32FileSourceTest, AFileHeldWithoutSharingCannotBeOpened) {
    UniqueFileHandle exclusive(CreateFileA(path().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(exclusive.valid());
    EXPECT_EQ(Win32FileSource::openShared(path()), nullptr);
    // Once the handle is released the same path opens, so the refusal came from the sharing mode
    // and not from the file.
    exclusive.reset();
    EXPECT_NE(Win32FileSource::openShared(path()), nullptr);
}

}  // namespace
}  // namespace zuvo
