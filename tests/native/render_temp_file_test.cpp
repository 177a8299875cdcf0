/*
 * Checks how names for temporary files are formed from a directory, prefix, number and extension,
 * and how creation walks through the numbers until one is free. An in-memory file system supplies
 * the collisions and failures and records each attempt.
 */
#include <gtest/gtest.h>

#include "render/temp_file.h"
#include "tests/native/render_fixture.h"

namespace zuvo {
namespace {

// Prefix and number together fill eight characters: "~DB" leaves five digits, "~D" six. A long
// prefix is cut to seven. Spaces around the directory go and a missing separator is added.
TEST(RenderTempFile, CandidateNames) {
    struct Case {
        const char* directory;
        const char* prefix;
        const char* extension;
        int counter;
        const char* name;
    } cases[] = {
        {"C:\\TEMP\\", "~DB", ".bmp", 1, "C:\\TEMP\\~DB00001.bmp"},
        {"  C:\\TEMP  ", "~DB", ".bmp", 1, "C:\\TEMP\\~DB00001.bmp"},
        {"C:\\TEMP", "~DB", ".bmp", 9999, "C:\\TEMP\\~DB09999.bmp"},
        {"C:\\T\\", "~D", ".exe", 1, "C:\\T\\~D000001.exe"},
        {"C:\\T\\", "ABCDEFGHIJ", ".tmp", 12, "C:\\T\\ABCDEFG12.tmp"},  // width 1 pads nothing
        {"C:\\T\\", "", "", 42, "C:\\T\\00000042"},
        {"/tmp/x/", "~DB", ".bmp", 3, "/tmp/x/~DB00003.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tempFileCandidate(c.directory, c.prefix, c.extension, c.counter), c.name);
}

TEST(RenderTempFile, CreatesTheFirstFreeNumberExclusively) {
    MemoryFiles files;
    // Numbers 1 and 2 collide and 3 succeeds, so there are three attempts and 4 is never tried.
    files.taken = {"C:\\T\\~DB00001.bmp", "C:\\T\\~DB00002.bmp", "C:\\T\\~DB00004.bmp"};
    CreatedTempFile created = createTempFile(files, "C:\\T", "~DB", ".bmp");
    EXPECT_EQ(created.path, "C:\\T\\~DB00003.bmp");
    ASSERT_NE(created.sink, nullptr);
    EXPECT_EQ(files.createAttempts.size(), 3u);
    EXPECT_EQ(files.written.count(created.path), 1u);
}

TEST(RenderTempFile, NoNameWhenAllAreTaken) {
    MemoryFiles files;
    for (int counter = 1; counter <= kMaxTempCounter; ++counter)
        files.taken.insert(tempFileCandidate("D:\\", "~DB", ".bmp", counter));
    CreatedTempFile created = createTempFile(files, "D:\\", "~DB", ".bmp");
    EXPECT_EQ(created.path, "");
    EXPECT_EQ(created.sink, nullptr);
    EXPECT_EQ(files.createAttempts.size(), static_cast<size_t>(kMaxTempCounter));
}

// Only a taken name leads to the next number; any other failure would just repeat.
TEST(RenderTempFile, StopsAtAFailureThatIsNotACollision) {
    MemoryFiles files;
    files.failCreation = true;
    CreatedTempFile created = createTempFile(files, "D:\\", "~DB", ".bmp");
    EXPECT_EQ(created.path, "");
    EXPECT_EQ(files.createAttempts.size(), 1u);
}

}  // namespace
}  // namespace zuvo
