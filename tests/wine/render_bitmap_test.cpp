// Bitmaps through GDI: named by path and carried in the page, on the screen
// path and the printer's device-independent path, and the temporary files
// that embedded ones pass through.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "format/page_records.h"
#include "render/win32/gdi_device.h"
#include "render/win32/standalone_render_host.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/render_canvas.h"
#include "tools/bmp_image.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"
#include "win32/win32_file_access.h"

namespace zuvo {
namespace {

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kBlack = 0x000000;

// A 24-bit bitmap file of width x height pixels coloured by colourAt(x, y),
// y counted from the top.
template <typename ColourAt>
std::vector<uint8_t> bitmapFile(int32_t width, int32_t height, ColourAt colourAt) {
    std::vector<uint8_t> bytes = bmpHeaders24(width, height, 96);
    const size_t stride = bmpRowStride(width);
    for (int32_t row = height - 1; row >= 0; --row) {  // bottom-up
        std::vector<uint8_t> line(stride, 0);
        for (int32_t x = 0; x < width; ++x) {
            uint32_t colour = colourAt(x, row);
            line[3 * x] = static_cast<uint8_t>(colour >> 16);
            line[3 * x + 1] = static_cast<uint8_t>(colour >> 8);
            line[3 * x + 2] = static_cast<uint8_t>(colour);
        }
        bytes.insert(bytes.end(), line.begin(), line.end());
    }
    return bytes;
}

// 8 x 4 pixels: red, green / blue, black quadrants.
std::vector<uint8_t> quadrantBitmap() {
    return bitmapFile(8, 4, [](int32_t x, int32_t y) {
        if (y < 2) return x < 4 ? kRed : kGreen;
        return x < 4 ? kBlue : kBlack;
    });
}

// Win32 files, with every creation and removal written down.
class RecordingFiles : public FileAccess {
  public:
    bool fileExists(const std::string& path) override { return real_.fileExists(path); }
    std::unique_ptr<ByteSource> openRead(const std::string& path) override {
        return real_.openRead(path);
    }
    std::unique_ptr<ByteSink> createNew(const std::string& path) override {
        std::unique_ptr<ByteSink> sink = real_.createNew(path);
        (sink ? created : refused).push_back(path);
        return sink;
    }
    bool removeFile(const std::string& path) override {
        removed.push_back(path);
        return real_.removeFile(path);
    }

    std::vector<std::string> created, refused, removed;

  private:
    Win32FileAccess real_;
};

// Saves an environment variable and puts it back.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        char old[1024] = {};
        DWORD length = GetEnvironmentVariableA(name, old, sizeof old);
        had_ = length > 0 && length < sizeof old;
        if (had_) old_.assign(old, length);
        SetEnvironmentVariableA(name, value.c_str());
    }
    ~ScopedEnvironment() { SetEnvironmentVariableA(name_, had_ ? old_.c_str() : nullptr); }

  private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

class RenderBitmaps : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pictures.created() && temp.created());
        ASSERT_TRUE(pictures.write("quadrants.bmp", quadrantBitmap()));
        // The renderer's temporary directory is the system's: this test's own.
        char tempPath[MAX_PATH + 1] = {};
        ASSERT_GT(GetTempPathA(sizeof tempPath, tempPath), 0u);
        ASSERT_EQ(std::string(tempPath), temp.path() + "\\");
    }

    // Files named "~DB..." in the temporary folder.
    std::vector<std::string> tempBitmaps() const {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found;
        UniqueFindHandle search(FindFirstFileA(temp.file("~DB*").c_str(), &found));
        if (!search) return names;
        do names.push_back(found.cFileName);
        while (FindNextFileA(search.get(), &found));
        return names;
    }

    // Box (1, 1) to (2, 1.5) inches: 96 x 48 pixels at (96, 96), the
    // bitmap's own proportions.
    std::vector<uint8_t> pageNamingFile() const {
        return pageOf([&](DocumentWriter& w) {
            w.add(PageRecord{REC_GRAPHIC,
                             GraphicRecord{1, 1, 2, 1.5f, pictures.file("quadrants.bmp")}});
        });
    }
    std::vector<uint8_t> pageCarryingFile() const {
        std::vector<uint8_t> data = quadrantBitmap();
        EmbeddedGraphicRecord embedded{1, 1, 2, 1.5f, static_cast<int32_t>(data.size()), data};
        return pageOf([&](DocumentWriter& w) { w.add(PageRecord{REC_EMBEDGRAPHIC, embedded}); });
    }

    TempFolder pictures;
    TempFolder temp;
    ScopedEnvironment tmp{"TMP", temp.path()};
    ScopedEnvironment tempVariable{"TEMP", temp.path()};
    RecordingFiles files;
    StandaloneRenderHost host{files};
};

TEST_F(RenderBitmaps, AFileIsFittedIntoTheBoxCorner) {
    Canvas canvas(400, 300);
    ASSERT_TRUE(canvas.ok());
    drawOn(canvas, pageNamingFile(), host);
    // Each bitmap pixel became 12 x 12.
    EXPECT_EQ(canvas.pixel(96, 96), kRed);
    EXPECT_EQ(canvas.pixel(191, 96), kGreen);
    EXPECT_EQ(canvas.pixel(96, 143), kBlue);
    EXPECT_EQ(canvas.pixel(191, 143), kBlack);
    EXPECT_EQ(canvas.pixel(143, 119), kRed);
    EXPECT_EQ(canvas.pixel(144, 120), kBlack);
    EXPECT_EQ(canvas.pixel(192, 96), kWhite);
    EXPECT_EQ(canvas.pixel(96, 144), kWhite);
    EXPECT_EQ(canvas.pixel(95, 95), kWhite);
}

// Documents store file names in the ANSI code page; the file is found by
// what those bytes mean, not read as UTF-8.
TEST_F(RenderBitmaps, AFileNamedInTheAnsiCodePageIsFound) {
    const std::string utf8Path = pictures.file("M\xC3\xBCller.bmp");
    ASSERT_TRUE(pictures.write("M\xC3\xBCller.bmp", quadrantBitmap()));
    const std::optional<std::string> stored = exactAnsi(wideFromUtf8(utf8Path));
    if (!stored) GTEST_SKIP() << "the ANSI code page has no \"\xC3\xBC\"";
    ASSERT_NE(*stored, utf8Path);  // one byte for the letter, not two
    Canvas canvas(400, 300);
    ASSERT_TRUE(canvas.ok());
    drawOn(canvas, pageOf([&](DocumentWriter& w) {
               w.add(PageRecord{REC_GRAPHIC, GraphicRecord{1, 1, 2, 1.5f, *stored}});
           }),
           host);
    EXPECT_EQ(canvas.pixel(96, 96), kRed);
    EXPECT_EQ(canvas.pixel(191, 143), kBlack);
}

TEST_F(RenderBitmaps, AnEmbeddedBitmapLooksLikeTheSameFileNamedByPath) {
    Canvas byPath(400, 300), embedded(400, 300);
    ASSERT_TRUE(byPath.ok() && embedded.ok());
    drawOn(byPath, pageNamingFile(), host);
    drawOn(embedded, pageCarryingFile(), host);
    EXPECT_EQ(embedded.pixel(96, 96), kRed);
    EXPECT_TRUE(embedded.samePixels(byPath));
}

TEST_F(RenderBitmaps, AnEmbeddedBitmapLeavesNoTemporaryFile) {
    Canvas canvas(400, 300);
    ASSERT_TRUE(canvas.ok());
    drawOn(canvas, pageCarryingFile(), host);
    const std::string first = temp.file("~DB00001.bmp");
    EXPECT_EQ(files.created, std::vector<std::string>{first});
    EXPECT_EQ(files.removed, std::vector<std::string>{first});
    EXPECT_TRUE(tempBitmaps().empty());
    EXPECT_EQ(canvas.pixel(96, 96), kRed);
}

TEST_F(RenderBitmaps, ATakenNameMovesToTheNextNumberAndIsLeftAlone) {
    // Somebody else's file under the first name: all green.
    std::vector<uint8_t> theirs = bitmapFile(2, 2, [](int32_t, int32_t) { return kGreen; });
    ASSERT_TRUE(temp.write("~DB00001.bmp", theirs));

    Canvas byPath(400, 300), embedded(400, 300);
    ASSERT_TRUE(byPath.ok() && embedded.ok());
    drawOn(embedded, pageCarryingFile(), host);
    drawOn(byPath, pageNamingFile(), host);

    EXPECT_EQ(files.refused, std::vector<std::string>{temp.file("~DB00001.bmp")});
    EXPECT_EQ(files.created, std::vector<std::string>{temp.file("~DB00002.bmp")});
    EXPECT_EQ(files.removed, std::vector<std::string>{temp.file("~DB00002.bmp")});
    EXPECT_TRUE(embedded.samePixels(byPath));
    EXPECT_EQ(tempBitmaps(), std::vector<std::string>{"~DB00001.bmp"});
    EXPECT_EQ(readWholeFile(temp.file("~DB00001.bmp")), theirs);
}

// The printer path copies the pixels through a device-independent bitmap;
// on the same device both paths must give the same picture.
TEST_F(RenderBitmaps, ThePrinterPathGivesTheScreenPathsPicture) {
    struct Box {
        int32_t left, top, width, height;
    };
    const Box boxes[] = {{10, 20, 96, 48}, {0, 0, 8, 4}, {30, 5, 200, 30}};
    for (const Box& box : boxes) {
        SCOPED_TRACE(testing::Message() << box.width << " x " << box.height);
        Canvas screen(400, 300), printer(400, 300);
        ASSERT_TRUE(screen.ok() && printer.ok());
        GdiDevice screenDevice(screen.dc());
        GdiDevice printerDevice(printer.dc());
        int32_t width = 0, height = 0;
        UniqueGdiObject bitmap(reinterpret_cast<HGDIOBJ>(
            screenDevice.loadBitmapFile(pictures.file("quadrants.bmp"), width, height)));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(width, 8);
        EXPECT_EQ(height, 4);
        const DeviceObject object = reinterpret_cast<DeviceObject>(bitmap.get());

        EXPECT_TRUE(
            screenDevice.stretchBitmap(object, box.left, box.top, box.width, box.height, false));
        EXPECT_TRUE(
            printerDevice.stretchBitmap(object, box.left, box.top, box.width, box.height, true));
        EXPECT_EQ(printer.pixel(box.left, box.top), kRed);
        EXPECT_EQ(printer.pixel(box.left + box.width - 1, box.top + box.height - 1), kBlack);
        EXPECT_TRUE(printer.samePixels(screen));
    }
}

// Headers claiming 60,000 x 60,000 pixels over a few bytes reach neither
// the temporary folder nor the platform's loader, whether the page names the
// file or carries it, and the page goes on.
TEST_F(RenderBitmaps, ABitmapClaimingTooMuchIsRefusedAndThePageGoesOn) {
    std::vector<uint8_t> claim = bmpHeaders24(60000, 60000, 96);
    claim.resize(claim.size() + 16, 0);
    ASSERT_TRUE(pictures.write("claims.bmp", claim));
    const std::string claimPath = pictures.file("claims.bmp");
    const std::vector<uint8_t> page = pageOf([&](DocumentWriter& w) {
        w.add(PageRecord{REC_GRAPHIC, GraphicRecord{1, 1, 2, 1.5f, claimPath}});
        w.add(PageRecord{
            REC_EMBEDGRAPHIC,
            EmbeddedGraphicRecord{1, 1, 2, 1.5f, static_cast<int32_t>(claim.size()), claim}});
        w.rect(3, 1, 4, 2, 0, kGreen, kGreen);
    });
    Canvas canvas(500, 300);
    ASSERT_TRUE(canvas.ok());
    drawOn(canvas, page, host);
    EXPECT_TRUE(files.created.empty());
    EXPECT_TRUE(tempBitmaps().empty());
    EXPECT_EQ(canvas.pixel(100, 100), kWhite);  // the box stays empty
    EXPECT_EQ(canvas.pixel(336, 144), kGreen);  // and what follows is drawn
}

TEST_F(RenderBitmaps, WhatIsNoBitmapLoadsAsNothing) {
    ASSERT_TRUE(pictures.write("text.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'}));
    Canvas canvas(10, 10);
    ASSERT_TRUE(canvas.ok());
    GdiDevice device(canvas.dc());
    int32_t width = -1, height = -1;
    EXPECT_EQ(device.loadBitmapFile(pictures.file("text.bmp"), width, height), 0u);
    EXPECT_EQ(device.loadBitmapFile(pictures.file("missing.bmp"), width, height), 0u);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

}  // namespace
}  // namespace zuvo
