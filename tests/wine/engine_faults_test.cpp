// The engine where a document cannot be written: a disk that is full but for
// a few KiB, a read-only folder, and a temporary folder that is full,
// read-only or missing (small_disks.sh). Each ends with a status, leaves no
// file behind, and the engine then writes the next document as usual.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/wine/engine_calls_fixture.h"
#include "tests/wine/file_names.h"
#include "tests/wine/small_disks.h"

namespace zuvo::engine_test {
namespace {

constexpr int kPages = 40;

class EngineFaults : public EngineCalls {
  protected:
    void SetUp() override {
        EngineCalls::SetUp();
        std::string error;
        ASSERT_TRUE(findSmallDisks(disks_, error)) << error;
    }

    // What a run of calls left on both disks: they must hold what they held before.
    void expectDisksAsBefore(const std::string& what) {
        EXPECT_EQ(folderListing(disks_.full), kFullDiskListing) << what;
        EXPECT_EQ(folderListing(disks_.readOnly), "") << what;
    }

    // The engine still writes a document afterwards.
    void expectNextDocumentWritten(const std::string& what) {
        const Calls page = [](ZvInt h) {
            zvFont(h, 0, 12, 0, "Arial");
            zvText(h, 1, 1, 0, "after the failure");
        };
        EXPECT_TRUE(build("after.zuv", page).wellFormed) << what;
        DeleteFileA(path("after.zuv").c_str());
    }

    SmallDisks disks_;
};

// Some 130 KB of pages, far more than the full disk has room for. The first
// call that does not answer ZV_OK, or ZV_OK when all did.
ZvInt writeRoomyPages(ZvInt handle) {
    for (int page = 1; page <= kPages; ++page) {
        if (page > 1) {
            const ZvInt result = zvNewPage(handle, 0, 0, 0);
            if (result != ZV_OK) return result;
        }
        zvFont(handle, 0, 10, 0, "Arial");
        for (int line = 1; line <= 60; ++line) {
            const std::string text =
                "Line " + std::to_string(line) + " of page " + std::to_string(page);
            const ZvInt result =
                zvText(handle, 0.5f, 0.15f * static_cast<float>(line), 0, text.c_str());
            if (result != ZV_OK) return result;
        }
    }
    return ZV_OK;
}

struct Attempt {
    const char* name;
    std::string fileName;  // given to zvStartDoc; empty: the temporary folder's
    std::string temporaryFolder;
    ZvInt started;  // zvStartDoc's answer when it gives no handle
    ZvInt written;  // the first answer of the content calls that is not ZV_OK
    ZvInt ended;    // zvEndDoc's
};

TEST_F(EngineFaults, DocumentsWithoutRoomEndWithAStatusAndLeaveNothing) {
    const std::string full = disks_.full + "\\";
    const std::string readOnly = disks_.readOnly + "\\";
    const Attempt attempts[] = {
        {"named, on the full disk", full + "engine.zuv", tempDirectory(), 1, ZV_OK,
         ZV_WRITE_FAILED},
        {"named, in the read-only folder", readOnly + "engine.zuv", tempDirectory(),
         ZV_BAD_FILE_NAME, ZV_OK, ZV_OK},
        {"temporary folder on the full disk", "", full, 1, ZV_OK, ZV_WRITE_FAILED},
        {"temporary folder read-only", "", readOnly, ZV_BAD_FILE_NAME, ZV_OK, ZV_OK},
        {"temporary folder missing", "", full + "missing\\", ZV_BAD_FILE_NAME, ZV_OK, ZV_OK},
    };
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.name);
        {
            TemporaryFolderSetting temporary(attempt.temporaryFolder);
            const ZvInt handle = startDocument(attempt.fileName, {});
            if (attempt.started < 1) {
                EXPECT_EQ(handle, attempt.started);
            } else if (handle < 1) {
                ADD_FAILURE() << "zvStartDoc gave " << handle;
            } else {
                EXPECT_EQ(writeRoomyPages(handle), attempt.written);
                EXPECT_EQ(zvEndDoc(handle, ZV_END_CLOSE), attempt.ended);
                EXPECT_EQ(zvFont(handle, 0, 10, 0, "Arial"), ZV_UNKNOWN_HANDLE);
            }
        }
        expectDisksAsBefore(attempt.name);
        expectNextDocumentWritten(attempt.name);
    }
}

}  // namespace
}  // namespace zuvo::engine_test
