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
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "format/byte_source.h"
#include "format/document_reader.h"
#include "format/document_writer.h"
#include "render/win32/gdi_device.h"
#include "render/win32/rendering_startup.h"
#include "render/win32/standalone_render_host.h"
#include "tests/print/driver_recording_device.h"
#include "tests/print/page_bitmap.h"
#include "tests/print/spooler_print_job.h"

namespace zuvo {
namespace {

std::string gWorkDir;

constexpr uint32_t kRed = 0x0000ff;  // COLORREF: red in the low byte
constexpr uint32_t kBlue = 0xff0000;
constexpr uint32_t kWhite = 0xffffff;
constexpr int16_t kPaperA4 = 9;
constexpr int16_t kPaperLegal = 5;
constexpr int32_t kScreenDpi = 72;  // one pixel per PDF point
constexpr float kMargin = 0.75f;
constexpr float kBoxWidth = 2.5f, kBoxHeight = 1.75f;
constexpr DWORD kPageFields = DM_ORIENTATION | DM_PAPERSIZE | DM_DEFAULTSOURCE;

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

struct PaperPage {
    const char* name;
    int16_t paper, orientation, source;  // as the page stores them
    Corner boxCorner;                    // where the big red box sits
    // What the driver must be given and report, at the cups-pdf queue's 300 dpi.
    int16_t dmOrientation, dmPaperSize, dmDefaultSource;
    int32_t physicalWidth, physicalHeight;
};

// Sources 0 and 15 lie outside 1..14 and must reach the driver as 7.
const PaperPage kPages[] = {
    {"letter portrait", ZUVO_PAPER_LETTER, ZUVO_PORTRAIT, 7, Corner::TopLeft,  //
     DMORIENT_PORTRAIT, DMPAPER_LETTER, 7, 2550, 3300},
    {"letter landscape", ZUVO_PAPER_LETTER, ZUVO_LANDSCAPE, 0, Corner::TopRight,  //
     DMORIENT_LANDSCAPE, DMPAPER_LETTER, 7, 3300, 2550},
    {"A4 portrait", kPaperA4, ZUVO_PORTRAIT, 4, Corner::BottomLeft,  //
     DMORIENT_PORTRAIT, DMPAPER_A4, 4, 2479, 3508},
    {"legal portrait", kPaperLegal, ZUVO_PORTRAIT, 15, Corner::BottomRight,  //
     DMORIENT_PORTRAIT, DMPAPER_LEGAL, 7, 2550, 4200},
};
constexpr int kPageCount = sizeof kPages / sizeof kPages[0];

struct InchBox {
    float left, top, right, bottom;
};

PageSize pageSizeOf(const PaperPage& page) {
    return pageSizeInches(page.paper, page.orientation == ZUVO_LANDSCAPE);
}

InchBox redBoxOf(const PaperPage& page) {
    PageSize size = pageSizeOf(page);
    bool right = page.boxCorner == Corner::TopRight || page.boxCorner == Corner::BottomRight;
    bool bottom = page.boxCorner == Corner::BottomLeft || page.boxCorner == Corner::BottomRight;
    float left = right ? size.width - kMargin - kBoxWidth : kMargin;
    float top = bottom ? size.height - kMargin - kBoxHeight : kMargin;
    return {left, top, left + kBoxWidth, top + kBoxHeight};
}

// A frame half an inch inside the paper's edge, the red box in its corner
// and "Page N" in blue in the middle: each page tells its paper, its
// orientation and its number apart from the others.
std::vector<uint8_t> fourPaperDocument() {
    DocumentWriter doc;
    doc.header().setTitle("Four papers");
    for (int i = 0; i < kPageCount; ++i) {
        const PaperPage& page = kPages[i];
        doc.newPage(page.paper, page.orientation, page.source);
        PageSize size = pageSizeOf(page);
        doc.rect(0.5f, 0.5f, size.width - 0.5f, size.height - 0.5f, 3, kWhite, 0);
        InchBox box = redBoxOf(page);
        doc.rect(box.left, box.top, box.right, box.bottom, -1, kRed, kRed);
        doc.font("Arial", 40, ZUVO_FONTBOLD, kBlue);
        doc.text(size.width / 2, size.height / 2 - 0.3f, "Page " + std::to_string(i + 1),
                 ZUVO_CENTER);
    }
    return doc.finish();
}

class FourPaperPrint : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        MemorySource source(fourPaperDocument());
        DocumentReader reader(source, 0);
        ASSERT_TRUE(reader.readHeader());
        reader.fetchPageTable();
        ASSERT_EQ(static_cast<int>(reader.pageTable().size()), kPageCount);
        for (int i = 1; i <= kPageCount; ++i) pages_.push_back(reader.fetchPage(i));

        RenderingStartup startup = InitRendering();
        settings_.pageCount = kPageCount;
        settings_.decimalSeparator = startup.decimalSeparator;
        settings_.screenResolutionY = startup.screen.vertical;
    }
    static void TearDownTestSuite() { pages_.clear(); }

    static std::vector<std::vector<uint8_t>> pages_;
    static RenderSettings settings_;
};

std::vector<std::vector<uint8_t>> FourPaperPrint::pages_;
RenderSettings FourPaperPrint::settings_;

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    return !file.fail();
}

TEST_F(FourPaperPrint, EachPageReachesTheDriverWithItsOwnPaperAndOrientation) {
    ASSERT_FALSE(gWorkDir.empty()) << "usage: zuvo_print_papers_test WORK_DIR";
    ASSERT_EQ(pages_.size(), static_cast<size_t>(kPageCount));
    EXPECT_EQ(defaultPrinterName(), "PDF") << "the cups-pdf queue must be the default printer";

    // Unique, so that the PDF check finds this job's queue entry and file.
    const std::string title = "zuvo four papers " + std::to_string(GetCurrentProcessId()) + "-" +
                              std::to_string(GetTickCount());
    std::string error;
    std::unique_ptr<SpoolerPrintJob> job =
        SpoolerPrintJob::start(title, kPages[0].orientation == ZUVO_LANDSCAPE, error);
    ASSERT_TRUE(job) << error;
    ASSERT_TRUE(writeText(gWorkDir + "/job.txt", title + "\n"));
    EXPECT_EQ(job->resolutionX(), 300);
    EXPECT_EQ(job->resolutionY(), 300);

    DriverRecordingDevice device(job->dc());
    StandaloneRenderHost host;
    std::string driverPages;
    for (int i = 0; i < kPageCount; ++i) {
        const PaperPage& page = kPages[i];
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
        driverPages += std::to_string(i + 1) + " " + std::to_string(reset.orientation) + " " +
                       std::to_string(reset.physicalWidth) + " " +
                       std::to_string(reset.physicalHeight) + " " +
                       std::to_string(job->resolutionY()) + "\n";
    }
    EXPECT_TRUE(job->finish());
    EXPECT_TRUE(writeText(gWorkDir + "/pages.txt", driverPages));
}

// The reference the PDF's pages are compared with. The red box is checked
// here against its own inches, so a wrong reference cannot pass unseen.
TEST_F(FourPaperPrint, ScreenRenderingsAtThePdfScale) {
    ASSERT_FALSE(gWorkDir.empty()) << "usage: zuvo_print_papers_test WORK_DIR";
    ASSERT_EQ(pages_.size(), static_cast<size_t>(kPageCount));
    StandaloneRenderHost host;
    host.setZoom(1.0);
    for (int i = 0; i < kPageCount; ++i) {
        const PaperPage& page = kPages[i];
        SCOPED_TRACE(std::string("page ") + std::to_string(i + 1) + ", " + page.name);
        PageSize size = pageSizeOf(page);
        auto bitmap =
            PageBitmap::create(static_cast<int32_t>(std::lround(size.width * kScreenDpi)),
                               static_cast<int32_t>(std::lround(size.height * kScreenDpi)));
        ASSERT_TRUE(bitmap);
        GdiDevice device(bitmap->dc());
        RenderTarget target;
        target.page = static_cast<int16_t>(i + 1);
        target.resolutionX = kScreenDpi;
        target.resolutionY = kScreenDpi;
        drawPage(device, pages_[i], target, settings_, host);

        InchBox box = redBoxOf(page);
        auto at = [](float inches) {
            return static_cast<int32_t>(std::lround(inches * kScreenDpi));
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
