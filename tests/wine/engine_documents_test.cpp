// Starting and ending documents: the files zvStartDoc makes or refuses, the
// engine's 32 handles, a handle after its document ended, and zvEndDoc's
// close options.
#include "tests/wine/engine_calls_fixture.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/wine/file_names.h"

namespace zuvo::engine_test {
namespace {

// Deletes files the engine made outside the test's folder.
class DeleteWhenDone {
  public:
    DeleteWhenDone() = default;
    // Runs on each way out of the test, an early return from a failed ASSERT included. The results
    // of DeleteFileA are ignored, so a path already gone changes nothing.
    ~DeleteWhenDone() {
        for (const std::string& path : paths_) DeleteFileA(path.c_str());
    }
    DeleteWhenDone(const DeleteWhenDone&) = delete;
    DeleteWhenDone& operator=(const DeleteWhenDone&) = delete;
    void add(const std::string& path) { paths_.push_back(path); }

  private:
    std::vector<std::string> paths_;
};

TEST_F(EngineCalls, EmptyFileNameMakesNewFilesInTheTemporaryFolder) {
    const std::string temp = tempDirectory();
    ASSERT_FALSE(temp.empty());
    // Taken before either document starts, so files left by earlier runs drop out of the
    // difference below.
    const std::vector<std::string> before = filesMatching(temp, "zuv*.zuv");

    StartArgs start;
    start.title = "Made in the temporary folder";
    // Both documents stay open together, so the engine has to find a second free name and a second
    // handle while the first of each is in use.
    OpenDocument first("", start);
    OpenDocument second("", start);
    ASSERT_TRUE(first.started()) << first.handle();
    ASSERT_TRUE(second.started()) << second.handle();
    EXPECT_NE(first.handle(), second.handle());
    const std::vector<std::string> after = filesMatching(temp, "zuv*.zuv");
    std::vector<std::string> added;
    // set_difference needs both lists sorted the same way, so this relies on the order in which
    // filesMatching returns names.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    // Filled before the count is asserted, so that a wrong count still leaves the paths registered
    // for deletion. Each name is joined straight onto temp, which therefore has to end with a
    // separator.
    DeleteWhenDone cleanUp;
    for (const std::string& name : added) cleanUp.add(temp + name);
    ASSERT_EQ(added.size(), 2u);
    for (const std::string& name : added) {
        // zuvNNNNN.zuv
        ASSERT_EQ(name.size(), 12u) << name;
        EXPECT_EQ(name.substr(0, 3), "zuv") << name;
        EXPECT_TRUE(std::all_of(name.begin() + 3, name.begin() + 8, [](char c) {
            return c >= '0' && c <= '9';
        })) << name;
        EXPECT_EQ(name.substr(8), ".zuv") << name;
    }
    EXPECT_EQ(first.end(), ZV_OK);
    EXPECT_EQ(second.end(), ZV_OK);
    for (const std::string& name : added) {
        WrittenDocument document = readWrittenDocument(temp + name);
        EXPECT_TRUE(document.wellFormed) << name;
        EXPECT_EQ(document.header.title(), "Made in the temporary folder") << name;
    }
}

TEST_F(EngineCalls, ExistingFileIsRefusedAndLeftAsItWas) {
    // Zero and 0xFF among the bytes make the final comparison cover binary contents, not just text
    // up to a NUL.
    const std::vector<uint8_t> contents = {'k', 'e', 'e', 'p', ' ', 'm', 'e', 0, 1, 2, 0xFF};
    ASSERT_TRUE(folder_.write("taken.zuv", contents));
    const ZvInt result = startDocument(path("taken.zuv"), {});
    EXPECT_EQ(result, ZV_FILE_EXISTS);
    // A positive result is an open document; ending it here gives its handle back, so one failure
    // does not cut into the 32 that a later test counts on.
    if (result > 0) zvEndDoc(result, ZV_END_CLOSE);
    EXPECT_EQ(readWholeFile(path("taken.zuv")), contents);
}

TEST_F(EngineCalls, BadFileNamesAreRefused) {
    const std::string names[] = {
        path("no-such-folder\\report.zuv"),
        path("report|1.zuv"),
        path("report?.zuv"),
    };
    for (const std::string& name : names) {
        const ZvInt result = startDocument(name, {});
        EXPECT_EQ(result, ZV_BAD_FILE_NAME) << name;
        if (result > 0) zvEndDoc(result, ZV_END_CLOSE);
    }
    // The refusals must leave nothing behind, not even a file under a shortened name.
    EXPECT_TRUE(filesMatching(folder_.path() + "\\", "*").empty());
}

TEST_F(EngineCalls, ThirtyTwoDocumentsTakeEveryHandle) {
    std::vector<std::unique_ptr<OpenDocument>> open;
    std::set<ZvInt> handles;
    for (int i = 0; i < 32; ++i) {
        open.push_back(std::make_unique<OpenDocument>(path("open" + std::to_string(i) + ".zuv")));
        EXPECT_TRUE(open.back()->started()) << i << ": " << open.back()->handle();
        handles.insert(open.back()->handle());
    }
    EXPECT_EQ(handles.size(), 32u);  // all distinct

    EXPECT_EQ(startDocument(path("one-too-many.zuv"), {}), ZV_NO_FREE_HANDLE);
    EXPECT_FALSE(regularFileExists(path("one-too-many.zuv")));

    // Ending one frees a handle for the next document.
    EXPECT_EQ(open[7]->end(), ZV_OK);
    OpenDocument next(path("after-one-ended.zuv"));
    EXPECT_TRUE(next.started()) << next.handle();
    // The freed place is expected under a number that none of the first 32 had, so that an old
    // handle value does not reach the new document.
    EXPECT_EQ(handles.count(next.handle()), 0u);

    for (auto& document : open)
        if (document.get() != open[7].get()) {
            EXPECT_EQ(document->end(), ZV_OK);
        }
}

TEST_F(EngineCalls, EndedHandleIsRefusedByEveryCall) {
    const std::string bitmap = bitmapPath();
    const std::string labels = labelsPath();
    OpenDocument ended(path("ended.zuv"));
    ASSERT_TRUE(ended.started());
    const ZvInt stale = ended.handle();
    // A call that works before the end shows that the later refusals come from the document having
    // ended.
    ASSERT_EQ(zvFont(stale, 0, 10, 0, "Arial"), ZV_OK);
    ASSERT_EQ(ended.end(), ZV_OK);

    // No label call should write through its pointer when it refuses, so the -1 has to survive
    // both runs.
    float x = -1;
    struct Case {
        const char* call;
        std::function<ZvInt()> run;
        ZvInt expected;
    };
    // The lambdas read stale and the paths by reference, and the same table runs twice: with
    // nothing open, then with another document open.
    const Case cases[] = {
        {"zvNewPage", [&] { return zvNewPage(stale, 0, 0, 0); }, ZV_UNKNOWN_HANDLE},
        {"zvEndDoc", [&] { return zvEndDoc(stale, ZV_END_CLOSE); }, ZV_UNKNOWN_HANDLE},
        {"zvFont", [&] { return zvFont(stale, 0, 10, 0, "Arial"); }, ZV_UNKNOWN_HANDLE},
        {"zvText", [&] { return zvText(stale, 1, 1, 0, "stale"); }, ZV_UNKNOWN_HANDLE},
        {"zvAngleText", [&] { return zvAngleText(stale, 1, 1, 90, "stale"); }, ZV_UNKNOWN_HANDLE},
        // Consumes nothing, so that a caller's wrapping loop ends.
        {"zvWrapText", [&] { return zvWrapText(stale, 1, 1, 3, 3, 0.17f, "stale text"); }, 0},
        {"zvWrapCount", [&] { return zvWrapCount(stale); }, 0},
        {"zvPageNo", [&] { return zvPageNo(stale, 1, 1, 0, 0); }, ZV_UNKNOWN_HANDLE},
        {"zvPageCount", [&] { return zvPageCount(stale, 1, 1, 0, 0); }, ZV_UNKNOWN_HANDLE},
        {"zvLine", [&] { return zvLine(stale, 1, 1, 2, 2, 0, 0); }, ZV_UNKNOWN_HANDLE},
        {"zvRect", [&] { return zvRect(stale, 1, 1, 2, 2, 0, 0, 0); }, ZV_UNKNOWN_HANDLE},
        {"zvGraphic", [&] { return zvGraphic(stale, 1, 1, 2, 2, bitmap.c_str()); },
         ZV_UNKNOWN_HANDLE},
        {"zvBookmark", [&] { return zvBookmark(stale, "stale"); }, ZV_UNKNOWN_HANDLE},
        {"zvMailInit", [&] { return zvMailInit(stale, labels.c_str(), "Avery5260", 0); },
         ZV_UNKNOWN_HANDLE},
        {"zvPrintTemplate", [&] { return zvPrintTemplate(stale, 0); }, ZV_UNKNOWN_HANDLE},
        {"zvSetLabel", [&] { return zvSetLabel(stale, 1); }, ZV_UNKNOWN_HANDLE},
        {"zvLabelText", [&] { return zvLabelText(stale, "stale"); }, ZV_UNKNOWN_HANDLE},
        {"zvNextLabel", [&] { return zvNextLabel(stale); }, ZV_UNKNOWN_HANDLE},
        {"zvLabelX", [&] { return zvLabelX(stale, &x); }, ZV_UNKNOWN_HANDLE},
        {"zvLabelY", [&] { return zvLabelY(stale, &x); }, ZV_UNKNOWN_HANDLE},
    };
    const auto runAll = [&](const char* when) {
        for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.call << " " << when;
    };
    runAll("with no document open");
    EXPECT_EQ(x, -1);

    // A document started since then neither takes the old handle nor
    // receives its calls.
    const Calls content = [](ZvInt h) {
        zvFont(h, 0, 10, 0, "Arial");
        zvText(h, 1, 1, 0, "the new document");
    };
    // The same content written without any stale calls; bytes equal to it at the end show that
    // none of the refused calls left a trace in the later document.
    const std::vector<uint8_t> plain = readWholeFile(write("plain.zuv", content));
    OpenDocument later(path("later.zuv"));
    ASSERT_TRUE(later.started());
    EXPECT_NE(later.handle(), stale);
    content(later.handle());
    // The table includes zvEndDoc, so the ZV_OK from later.end() below also shows that the stale
    // handle did not end the new document.
    runAll("with a new document open");
    EXPECT_EQ(x, -1);
    EXPECT_EQ(later.end(), ZV_OK);
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(readWholeFile(path("later.zuv")), plain);
}

TEST_F(EngineCalls, CloseWithDeleteKeepsTheFileAndMarksItForTheViewer) {
    struct Case {
        ZvInt options;
        int16_t deleteOnClose;
    };
    const Case cases[] = {{ZV_END_CLOSE, 0}, {ZV_END_CLOSE | ZV_END_DELETE, 1}};
    for (const Case& c : cases) {
        // The option value in the name gives each case its own file, since the engine refuses a
        // name that exists.
        const std::string name = "end" + std::to_string(c.options) + ".zuv";
        OpenDocument document(path(name));
        ASSERT_TRUE(document.started());
        EXPECT_EQ(zvText(document.handle(), 1, 1, 0, "kept"), ZV_OK);
        EXPECT_EQ(document.end(c.options), ZV_OK);
        // Fatal because the reading below needs the file. With ZV_END_DELETE the file must still
        // be there after the end; the difference checked is deleteOnClose in its header, 1 instead
        // of 0.
        ASSERT_TRUE(regularFileExists(path(name))) << c.options;
        WrittenDocument written = readWrittenDocument(path(name));
        EXPECT_TRUE(written.wellFormed) << c.options;
        EXPECT_EQ(written.header.deleteOnClose(), c.deleteOnClose) << c.options;
    }
}

}  // namespace
}  // namespace zuvo::engine_test
