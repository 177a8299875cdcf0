// Prints a document of four papers (letter, letter landscape, A4, legal)
// through the spooler onto the default printer (the cups-pdf queue) the way
// the viewer prints, and checks what reached the driver page by page: the
// device-mode block handed to ResetDCA and the paper the printer DC reports
// after that reset. For check_printed_pdf.sh it leaves in WORK_DIR the job's
// title (job.txt), what the driver was given per page (pages.txt) and each
// page rendered on the screen path at 72 dpi (screen-N.ppm), the scale the
// PDF is rasterised at.
//
//   zuvo_print_papers_test WORK_DIR [gtest options]
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "render/win32/standalone_render_host.h"
#include "tests/print/driver_recording_device.h"
#include "tests/print/four_papers.h"
#include "tests/print/spooler_print_job.h"

namespace zuvo {
namespace {

std::string gWorkDir;

constexpr DWORD kPageFields = DM_ORIENTATION | DM_PAPERSIZE | DM_DEFAULTSOURCE;

class FourPaperPrint : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        pages_ = fourPaperPageRecords(fourPaperDocument("Four papers"));
        ASSERT_EQ(pages_.size(), fourPapers().size());
        settings_ = fourPaperRenderSettings();
    }
    static void TearDownTestSuite() { pages_.clear(); }

    static std::vector<std::vector<uint8_t>> pages_;
    static RenderSettings settings_;
};

std::vector<std::vector<uint8_t>> FourPaperPrint::pages_;
RenderSettings FourPaperPrint::settings_;

TEST_F(FourPaperPrint, EachPageReachesTheDriverWithItsOwnPaperAndOrientation) {
    ASSERT_FALSE(gWorkDir.empty()) << "usage: zuvo_print_papers_test WORK_DIR";
    ASSERT_EQ(pages_.size(), fourPapers().size());
    EXPECT_EQ(defaultPrinterName(), "PDF") << "the cups-pdf queue must be the default printer";

    // Unique, so that the PDF check finds this job's queue entry and file.
    const std::string title = "zuvo four papers " + std::to_string(GetCurrentProcessId()) + "-" +
                              std::to_string(GetTickCount());
    std::string error;
    std::unique_ptr<SpoolerPrintJob> job =
        SpoolerPrintJob::start(title, fourPapers()[0].orientation == ZUVO_LANDSCAPE, error);
    ASSERT_TRUE(job) << error;
    ASSERT_TRUE(writeTextFile(gWorkDir + "/job.txt", title + "\n"));
    EXPECT_EQ(job->resolutionX(), 300);
    EXPECT_EQ(job->resolutionY(), 300);

    DriverRecordingDevice device(job->dc());
    StandaloneRenderHost host;
    std::string driverPages;
    for (size_t i = 0; i < fourPapers().size(); ++i) {
        const PaperPage& page = fourPapers()[i];
        SCOPED_TRACE(std::string("page ") + std::to_string(i + 1) + ", " + page.name);
        device.clear();
        EXPECT_TRUE(
            job->printPage(device, pages_[i], static_cast<int16_t>(i + 1), settings_, host));

        EXPECT_EQ(device.pageCalls(), (std::vector<std::string>{"reset", "start"}));
        ASSERT_EQ(device.resets().size(), 1u);
        const DriverReset& reset = device.resets()[0];
        ASSERT_TRUE(reset.fieldsPresent);
        EXPECT_TRUE(reset.accepted);
        EXPECT_EQ(reset.fields, kPageFields);
        EXPECT_EQ(reset.orientation, page.dmOrientation);
        EXPECT_EQ(reset.paperSize, page.dmPaperSize);
        EXPECT_EQ(reset.defaultSource, page.dmDefaultSource);
        EXPECT_EQ(reset.physicalWidth, page.physicalWidth);
        EXPECT_EQ(reset.physicalHeight, page.physicalHeight);
        driverPages +=
            driverPageLine(static_cast<int>(i + 1), reset.orientation, reset.physicalWidth,
                           reset.physicalHeight, job->resolutionY());
    }
    EXPECT_TRUE(job->finish());
    EXPECT_TRUE(writeTextFile(gWorkDir + "/pages.txt", driverPages));
}

// The reference the PDF's pages are compared with. The red box is checked
// here against its own inches, so a wrong reference cannot pass unseen.
TEST_F(FourPaperPrint, ScreenRenderingsAtThePdfScale) {
    ASSERT_FALSE(gWorkDir.empty()) << "usage: zuvo_print_papers_test WORK_DIR";
    ASSERT_EQ(pages_.size(), fourPapers().size());
    for (size_t i = 0; i < fourPapers().size(); ++i) {
        const PaperPage& page = fourPapers()[i];
        SCOPED_TRACE(std::string("page ") + std::to_string(i + 1) + ", " + page.name);
        auto bitmap = renderAtPdfScale(pages_[i], static_cast<int>(i), settings_);
        ASSERT_TRUE(bitmap);

        InchBox box = redBoxOf(page);
        auto at = [](float inches) {
            return static_cast<int32_t>(std::lround(inches * kPdfScaleDpi));
        };
        auto isRed = [](Rgb p) { return p.red > 200 && p.green < 60 && p.blue < 60; };
        EXPECT_TRUE(isRed(bitmap->pixel(at(box.left) + 1, at(box.top) + 1)));
        EXPECT_TRUE(isRed(bitmap->pixel(at(box.right) - 2, at(box.bottom) - 2)));
        EXPECT_FALSE(isRed(bitmap->pixel(at(box.left) - 2, at(box.top) - 2)));
        EXPECT_FALSE(isRed(bitmap->pixel(at(box.right) + 1, at(box.bottom) + 1)));
        EXPECT_TRUE(bitmap->writePpm(gWorkDir + "/screen-" + std::to_string(i + 1) + ".ppm"));
    }
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc >= 2) {
        zuvo::gWorkDir = argv[1];
        // What an earlier run left must not pass for this run's results.
        CreateDirectoryA(argv[1], nullptr);
        for (const char* name : {"job.txt", "pages.txt", "screen-1.ppm", "screen-2.ppm",
                                 "screen-3.ppm", "screen-4.ppm"}) {
            DeleteFileA((zuvo::gWorkDir + "/" + name).c_str());
        }
    }
    return RUN_ALL_TESTS();
}
