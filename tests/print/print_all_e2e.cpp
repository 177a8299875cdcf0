// "/PA <document>" end to end: zuvo.exe is started the way the engine starts
// it on a document of four papers, and must print every page on the default
// printer (the cups-pdf queue) without showing a window or a dialog, then end
// with exit code 0. For check_printed_pdf.sh it leaves in WORK_DIR the job's
// title (job.txt, the document's title, which is the job's name), what the
// driver must be given per page (pages.txt: the viewer's own device calls
// cannot be recorded from outside its process, so these are the expected
// values) and each page rendered on the screen path at 72 dpi (screen-N.ppm).
// With zero-size-font, page 1 also draws text with fonts of size 0, which
// must not cost the job that page or any after it.
//
//   zuvo_print_all_e2e ZUVO_EXE WORK_DIR [zero-size-font] [gtest options]
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/print/four_papers.h"
#include "tests/print/spooler_print_job.h"
#include "tests/wine/viewer_process.h"

namespace zuvo {
namespace {

std::string gViewer;
std::string gWorkDir;
bool gZeroSizeFont = false;

constexpr DWORD kPrintWaitMs = 240000;
constexpr DWORD kPollMs = 50;
constexpr int32_t kPrinterDpi = 300;

struct WindowSearch {
    DWORD processId;
    std::vector<std::string> found;  // "class 'caption'"
};

BOOL CALLBACK collectVisibleWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    search->found.push_back(std::string(className) + " '" + ViewerProcess::windowText(window) +
                            "'");
    return TRUE;
}

// Every visible top-level window the process shows before it ends or the wait
// runs out; the process is checked every kPollMs.
std::vector<std::string> windowsShownUntilEnd(ViewerProcess& viewer, DWORD timeoutMs) {
    std::vector<std::string> shown;
    DWORD started = GetTickCount();
    for (;;) {
        WindowSearch search{viewer.id(), {}};
        EnumWindows(collectVisibleWindow, reinterpret_cast<LPARAM>(&search));
        for (const std::string& window : search.found) {
            bool known = false;
            for (const std::string& seen : shown) known = known || seen == window;
            if (!known) shown.push_back(window);
        }
        if (viewer.waitForEnd(kPollMs) || GetTickCount() - started >= timeoutMs) return shown;
    }
}

std::string windowsPath(const std::string& path) {
    char full[MAX_PATH] = {};
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return length > 0 && length < sizeof full ? std::string(full, length) : path;
}

TEST(PrintAllSwitch, PrintsEveryPageOnTheDefaultPrinterWithoutAWindow) {
    ASSERT_FALSE(gWorkDir.empty()) << "usage: zuvo_print_all_e2e ZUVO_EXE WORK_DIR";
    ASSERT_EQ(defaultPrinterName(), "PDF") << "the cups-pdf queue must be the default printer";

    // Unique, so that the PDF check finds this job's queue entry and file.
    const std::string title = "zuvo print all " + std::to_string(GetCurrentProcessId()) + "-" +
                              std::to_string(GetTickCount());
    std::vector<uint8_t> document = fourPaperDocument(title, gZeroSizeFont);
    std::vector<std::vector<uint8_t>> pages = fourPaperPageRecords(document);
    ASSERT_EQ(pages.size(), fourPapers().size());
    RenderSettings settings = fourPaperRenderSettings();
    std::string expected;
    for (size_t i = 0; i < pages.size(); ++i) {
        const PaperPage& page = fourPapers()[i];
        auto bitmap = renderAtPdfScale(pages[i], static_cast<int>(i), settings);
        ASSERT_TRUE(bitmap) << page.name;
        ASSERT_TRUE(bitmap->writePpm(gWorkDir + "/screen-" + std::to_string(i + 1) + ".ppm"));
        expected += driverPageLine(static_cast<int>(i + 1), page.dmOrientation, page.physicalWidth,
                                   page.physicalHeight, kPrinterDpi);
    }
    ASSERT_TRUE(writeTextFile(gWorkDir + "/pages.txt", expected));
    const std::string documentPath = windowsPath(gWorkDir + "/four-papers.zuv");
    ASSERT_TRUE(writeTextFile(documentPath, std::string(document.begin(), document.end())));
    // Written before the viewer starts: whatever happens, the clean-up finds the job.
    ASSERT_TRUE(writeTextFile(gWorkDir + "/job.txt", title + "\n"));

    ViewerProcess viewer;
    ASSERT_TRUE(viewer.start(gViewer, "/PA " + documentPath, windowsPath(gWorkDir)));
    std::vector<std::string> shown = windowsShownUntilEnd(viewer, kPrintWaitMs);
    ASSERT_TRUE(viewer.waitForEnd(0))
        << "the viewer did not end within " << kPrintWaitMs / 1000 << " s";
    EXPECT_EQ(viewer.exitCode(), 0u);
    EXPECT_TRUE(shown.empty()) << "the viewer showed: " << testing::PrintToString(shown);
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc >= 3) {
        zuvo::gViewer = argv[1];
        zuvo::gWorkDir = argv[2];
        zuvo::gZeroSizeFont = argc >= 4 && std::string(argv[3]) == "zero-size-font";
        // What an earlier run left must not pass for this run's results.
        CreateDirectoryA(argv[2], nullptr);
        for (const char* name : {"job.txt", "pages.txt", "four-papers.zuv", "screen-1.ppm",
                                 "screen-2.ppm", "screen-3.ppm", "screen-4.ppm"}) {
            DeleteFileA((zuvo::gWorkDir + "/" + name).c_str());
        }
    }
    return RUN_ALL_TESTS();
}
