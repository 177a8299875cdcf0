// zuvorender run as its own process, as people and scripts run it: the page
// images it writes are what the renderer draws in process, and every
// refusal is a message on standard error with a non-zero exit code.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "format/byte_cursor.h"
#include "format/document_writer.h"
#include "format/viewer_package.h"
#include "render/win32/standalone_render_host.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/render_canvas.h"
#include "tools/sample_documents.h"
#include "win32/unique_handle.h"
#include "win32/win32_file_access.h"

namespace zuvo {
namespace {

// The tool is built beside the tests: tools\ of the same build tree.
std::string toolPath() {
    char own[MAX_PATH + 1] = {};
    std::string path(own, GetModuleFileNameA(nullptr, own, MAX_PATH));
    size_t tests = path.rfind("\\tests\\wine\\");
    if (tests == std::string::npos) return {};
    return path.substr(0, tests) + "\\tools\\zuvorender.exe";
}

struct ToolRun {
    DWORD exitCode = 0xFFFFFFFF;
    std::string output;  // standard output and error together
};

// How long a run may take before it counts as hung. Only a guard: hostile
// pages are timed by the render benchmark, not here.
constexpr DWORD kToolWaitMs = 120000;

ToolRun runTool(const TempFolder& folder, const std::string& arguments) {
    ToolRun run;
    const std::string outputFile = folder.file("tool-output.txt");
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    // Shared for writing too: the last run's tool may not have let go of it yet.
    UniqueFileHandle output(CreateFileA(outputFile.c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!output) {
        run.output = "no output file: error " + std::to_string(GetLastError());
        return run;
    }
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = output.get();
    startup.hStdError = output.get();
    std::string commandLine = "\"" + toolPath() + "\" " + arguments;
    std::vector<char> mutableLine(commandLine.begin(), commandLine.end());
    mutableLine.push_back('\0');
    PROCESS_INFORMATION started = {};
    if (!CreateProcessA(nullptr, mutableLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        folder.path().c_str(), &startup, &started)) {
        run.output = "not started: error " + std::to_string(GetLastError());
        return run;
    }
    UniqueKernelHandle process(started.hProcess);
    UniqueKernelHandle thread(started.hThread);
    if (WaitForSingleObject(process.get(), kToolWaitMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.get(), 1);
        WaitForSingleObject(process.get(), 10000);
        run.output = "did not end in time";
        return run;
    }
    GetExitCodeProcess(process.get(), &run.exitCode);
    output.reset();
    std::vector<uint8_t> text = readWholeFile(outputFile);
    run.output.assign(text.begin(), text.end());
    return run;
}

struct BitmapFile {
    int32_t width = 0;
    int32_t height = 0;
    int16_t bitsPerPixel = 0;
    std::vector<uint8_t> bytes;
    // Row y counted from the top; rows are stored bottom-up.
    const uint8_t* row(int32_t y) const {
        size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
        return bytes.data() + loadI32(bytes.data() + 10) + stride * (height - 1 - y);
    }
};

BitmapFile readBitmap(const std::string& path) {
    BitmapFile file;
    file.bytes = readWholeFile(path);
    if (file.bytes.size() < 54 || file.bytes[0] != 'B' || file.bytes[1] != 'M') return file;
    file.width = loadI32(file.bytes.data() + 18);
    file.height = loadI32(file.bytes.data() + 22);
    file.bitsPerPixel = loadI16(file.bytes.data() + 28);
    size_t stride = (static_cast<size_t>(file.width) * 3 + 3) / 4 * 4;
    if (file.bytes.size() < 54 + stride * file.height) file.width = file.height = 0;
    return file;
}

// The image holds exactly what the canvas shows.
::testing::AssertionResult sameImage(const BitmapFile& image, const Canvas& canvas) {
    if (image.width != canvas.width() || image.height != canvas.height())
        return ::testing::AssertionFailure() << image.width << " x " << image.height << " against "
                                             << canvas.width() << " x " << canvas.height();
    for (int32_t y = 0; y < image.height; ++y)
        if (std::memcmp(image.row(y), canvas.row(y), 3 * static_cast<size_t>(image.width)) != 0)
            return ::testing::AssertionFailure() << "row " << y << " differs";
    return ::testing::AssertionSuccess();
}

void drawPageOne(DocumentWriter& w) {
    w.rect(1, 1, 3, 2, 2, 0xE0E0E0, 0x800000);
    w.font("Arial", 16, ZUVO_FONTBOLD, 0x0000FF);
    w.text(4.25f, 1.2f, "Centred heading", ZUVO_CENTER);
    w.line(1, 3, 7.5f, 3, 1);
}

void drawPageTwo(DocumentWriter& w) {
    w.font("Times New Roman", 12);
    w.text(10, 1, "1234.75", ZUVO_DECIMAL);
    w.rect(0.5f, 0.5f, 11, 8, -1, 0xF0F0F0, 0);
}

std::vector<uint8_t> twoPageDocument() {
    DocumentWriter writer;
    writer.newPage();
    drawPageOne(writer);
    writer.newPage(9 /* A4 */, ZUVO_LANDSCAPE);
    drawPageTwo(writer);
    return writer.finish();
}

class Zuvorender : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.created());
        ASSERT_TRUE(folder.write("two.zuv", twoPageDocument()));
        ASSERT_TRUE(CreateDirectoryA(folder.file("out").c_str(), nullptr));
        ASSERT_FALSE(toolPath().empty());
    }

    TempFolder folder;
    StandaloneRenderHost host;
};

TEST_F(Zuvorender, WritesEachPageAsTheRendererDrawsIt) {
    ToolRun run = runTool(folder, "two.zuv --out out");
    ASSERT_EQ(run.exitCode, 0u) << run.output;

    Canvas letter(816, 1056), a4Landscape(1123, 794);
    ASSERT_TRUE(letter.ok() && a4Landscape.ok());
    drawOn(letter, pageOf(drawPageOne), host);
    drawOn(a4Landscape, pageOf(drawPageTwo, 9, ZUVO_LANDSCAPE), host);

    BitmapFile first = readBitmap(folder.file("out\\page-1.bmp"));
    BitmapFile second = readBitmap(folder.file("out\\page-2.bmp"));
    EXPECT_EQ(first.bitsPerPixel, 24);
    EXPECT_TRUE(sameImage(first, letter));
    EXPECT_TRUE(sameImage(second, a4Landscape));
}

TEST_F(Zuvorender, DrawsAtTheResolutionTimesTheZoom) {
    ToolRun run = runTool(folder, "two.zuv --pages 1 --dpi=48 --zoom 1.5 --out out");
    ASSERT_EQ(run.exitCode, 0u) << run.output;
    BitmapFile image = readBitmap(folder.file("out\\page-1.bmp"));
    // 72 pixels per inch: letter is 612 x 792, the rectangle's fill inside
    // (1, 1) to (3, 2) inches; right of it, below the heading, is white.
    EXPECT_EQ(image.width, 612);
    EXPECT_EQ(image.height, 792);
    ASSERT_GT(image.height, 0);
    const uint8_t* inside = image.row(100) + 3 * 150;
    EXPECT_EQ(inside[0], 0xE0);
    const uint8_t* outside = image.row(130) + 3 * 250;
    EXPECT_EQ(outside[0], 0xFF);
    EXPECT_FALSE(regularFileExists(folder.file("out\\page-2.bmp")));
}

TEST_F(Zuvorender, ReadsTheDocumentInsideASelfExtractingViewer) {
    ASSERT_TRUE(folder.write("stub.exe", std::vector<uint8_t>(5000, 0x4D)));
    Win32FileAccess files;
    ASSERT_EQ(writeViewerPackage(files, folder.file("two.zuv"), folder.file("stub.exe"),
                                 folder.file("package.exe")),
              kPackageWritten);
    ToolRun run = runTool(folder, "package.exe --pages 2-2 --out out");
    ASSERT_EQ(run.exitCode, 0u) << run.output;

    Canvas a4Landscape(1123, 794);
    ASSERT_TRUE(a4Landscape.ok());
    drawOn(a4Landscape, pageOf(drawPageTwo, 9, ZUVO_LANDSCAPE), host);
    EXPECT_TRUE(sameImage(readBitmap(folder.file("out\\page-2.bmp")), a4Landscape));
    EXPECT_FALSE(regularFileExists(folder.file("out\\page-1.bmp")));
}

TEST_F(Zuvorender, AnUnknownCodeIsReportedOnStandardError) {
    DocumentWriter writer;
    writer.newPage();
    writer.rect(1, 1, 2, 2, 0, 0, 0);
    writer.addRaw({99, 0});
    ASSERT_TRUE(folder.write("odd.zuv", writer.finish()));
    ToolRun run = runTool(folder, "odd.zuv --out out");
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_NE(run.output.find("page 1: unknown record code 99"), std::string::npos) << run.output;
    EXPECT_TRUE(regularFileExists(folder.file("out\\page-1.bmp")));
}

struct Refusal {
    const char* arguments;
    DWORD exitCode;
    const char* says;
};

TEST_F(Zuvorender, RefusesWithAMessageAndAnExitCode) {
    ASSERT_TRUE(folder.write("notes.zuv", {'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't'}));
    const Refusal cases[] = {
        {"", 2, "no document given"},
        {"two.zuv", 2, "no output directory given"},
        {"two.zuv --dpi abc --out out", 2, "--dpi wants a whole number"},
        {"two.zuv --colour --out out", 2, "unknown option --colour"},
        {"missing.zuv --out out", 1, "cannot find the document missing.zuv"},
        {"notes.zuv --out out", 1, "notes.zuv is not a zuvo document"},
        {"two.zuv --pages 2-3 --out out", 1,
         "two.zuv: pages 2-3 asked for, but the document has 2 pages"},
        {"two.zuv --out nowhere", 1, "the output directory nowhere does not exist"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.arguments);
        ToolRun run = runTool(folder, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.output.find(std::string("zuvorender: ") + c.says), std::string::npos)
            << run.output;
    }
    EXPECT_FALSE(regularFileExists(folder.file("out\\page-1.bmp")));
}

// Blue, green, red of the pixel at (x, y) inches of a page image drawn at dpi.
uint32_t pixelAt(const BitmapFile& image, double x, double y, int32_t dpi) {
    const uint8_t* bgr =
        image.row(static_cast<int32_t>(y * dpi)) + 3 * static_cast<int32_t>(x * dpi);
    return static_cast<uint32_t>(bgr[2]) | (static_cast<uint32_t>(bgr[1]) << 8) |
           (static_cast<uint32_t>(bgr[0]) << 16);
}

// Pixels other than white outside the sentinel's square (a pixel's margin
// around it), counted over the whole image.
int64_t inkOutsideSentinel(const BitmapFile& image, int32_t dpi) {
    const int32_t left = static_cast<int32_t>(kHostileSentinel.left * dpi) - 1;
    const int32_t top = static_cast<int32_t>(kHostileSentinel.top * dpi) - 1;
    const int32_t right = static_cast<int32_t>(kHostileSentinel.right * dpi) + 1;
    const int32_t bottom = static_cast<int32_t>(kHostileSentinel.bottom * dpi) + 1;
    int64_t ink = 0;
    for (int32_t y = 0; y < image.height; ++y) {
        const uint8_t* row = image.row(y);
        for (int32_t x = 0; x < image.width; ++x) {
            if (x >= left && x <= right && y >= top && y <= bottom) continue;
            if (row[3 * x] != 0xFF || row[3 * x + 1] != 0xFF || row[3 * x + 2] != 0xFF) ++ink;
        }
    }
    return ink;
}

// Pages that ask for pens a million pixels wide, shapes at 1e30 and at NaN,
// 20,000 thick rectangles, fonts of size 0 and beyond any page and bitmaps
// claiming 60,000 x 60,000 pixels: each page is drawn to its end (its
// sentinel is red) into an image of the page's size, at the screen's
// resolution and at a printer's, where wide pens crashed at other widths.
TEST_F(Zuvorender, DrawsHostilePagesToTheirEnd) {
    constexpr uint32_t kSentinelRed = 0x0000FF;
    constexpr uint32_t kNavy = 0x5F3A1F;
    constexpr uint32_t kGrey = 0xC0C0C0;
    for (const SampleFile& document : hostileDocuments()) {
        ASSERT_TRUE(folder.write(document.name, document.bytes));
        for (int32_t dpi : {96, 300}) {
            SCOPED_TRACE(document.name + " at " + std::to_string(dpi) + " dpi");
            // A folder of its own, so that no page of another document passes for its own.
            const std::string stem = document.name.substr(0, document.name.find('.'));
            const std::string out = "out-" + stem + "-" + std::to_string(dpi);
            CreateDirectoryA(folder.file(out).c_str(), nullptr);
            ToolRun run =
                runTool(folder, document.name + " --dpi " + std::to_string(dpi) + " --out " + out);
            ASSERT_EQ(run.exitCode, 0u) << run.output;
            for (int page = 1;; ++page) {
                const std::string image = out + "\\page-" + std::to_string(page) + ".bmp";
                if (!regularFileExists(folder.file(image))) {
                    EXPECT_GT(page, 1);
                    break;
                }
                SCOPED_TRACE("page " + std::to_string(page));
                BitmapFile picture = readBitmap(folder.file(image));
                ASSERT_EQ(picture.width, static_cast<int32_t>(8.5 * dpi));  // letter
                ASSERT_EQ(picture.height, 11 * dpi);
                EXPECT_EQ(pixelAt(picture, 0.75, 0.75, dpi), kSentinelRed);
                if (document.name == "far-shapes.zuv" && page == 1) {
                    EXPECT_EQ(inkOutsideSentinel(picture, dpi), 0);
                } else if (document.name == "far-shapes.zuv") {
                    // Corners at 1e30 span the page; lines from far away cross it.
                    EXPECT_EQ(pixelAt(picture, 4, 2, dpi), kGrey);
                    EXPECT_EQ(pixelAt(picture, 6, 5, dpi), kNavy);      // across at 5 inches
                    EXPECT_EQ(pixelAt(picture, 3.005, 3, dpi), kNavy);  // the diagonal
                } else if (document.name == "bitmap-claims.zuv") {
                    EXPECT_EQ(inkOutsideSentinel(picture, dpi), 0);
                }
            }
        }
    }
}

}  // namespace
}  // namespace zuvo
