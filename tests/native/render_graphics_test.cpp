/*
 * Draws lines, rectangles and bitmaps on a recording device and checks the calls it received. Each
 * case encodes records into a page, draws it through a RenderRun, picks out calls by kind and
 * looks up the pen, brush or bitmap that was in use. Bitmap files lie in a temporary folder or in
 * MemoryFiles, while the device learns their pixel sizes from its bitmaps map or a bitmapLoader,
 * both set before draw(). Many cases end by checking that the device was left restored and without
 * faults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/native/render_fixture.h"
#include "tests/support/temp_folder.h"

namespace zuvo {
namespace {

PageRecord lineOf(float x1, float y1, float x2, float y2, float points, uint32_t colour = 0) {
    return {REC_LINE, LineRecord{x1, y1, x2, y2, points, colour}};
}

PageRecord graphicOf(const std::string& path, float x1, float y1, float x2, float y2) {
    return {REC_GRAPHIC, GraphicRecord{x1, y1, x2, y2, path}};
}

TEST(RenderGraphics, LinePenWidthAndEnds) {
    // The width is points * resolution * zoom / 72, rounded: 0.5 at 600 is 4.17 and gives 4, 0.5
    // at 96 is 0.67 and gives 1. 1.875 at 96 is exactly 2.5 and gives 2, so a half is not rounded
    // up here.
    struct Case {
        float points;
        int32_t resolution;
        double zoom;
        int32_t penWidth;
    } cases[] = {
        {0.5f, 96, 1.0, 1}, {0.5f, 600, 1.0, 4},
        {0, 96, 1.0, 0},  // the thinnest line the device draws
        {2, 96, 0.75, 2},   {1.875f, 96, 1.0, 2},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.target.resolutionX = run.target.resolutionY = c.resolution;
        run.host.zoomValue = c.zoom;
        run.draw(pageBytes({lineOf(1, 2, 3, 4, c.points, 0x123456)}));
        auto moves = run.device.callsOf(DeviceOp::MoveTo);
        auto lines = run.device.callsOf(DeviceOp::LineTo);
        ASSERT_EQ(moves.size(), 1u);
        ASSERT_EQ(lines.size(), 1u);
        // Every case maps an inch to a whole number of units.
        const int32_t inch = static_cast<int32_t>(c.resolution * c.zoom);
        EXPECT_EQ(moves[0].x, inch);
        EXPECT_EQ(moves[0].y, 2 * inch);
        EXPECT_EQ(lines[0].x, 3 * inch);
        EXPECT_EQ(lines[0].y, 4 * inch);
        const RecordedObject& pen = run.device.object(lines[0].pen);
        EXPECT_EQ(pen.penWidth, c.penWidth) << c.points << " pt at " << c.resolution;
        EXPECT_EQ(pen.colour, 0x123456u);
    }
}

TEST(RenderGraphics, RectanglePenAndBrush) {
    // The record's border colour is 0x0000FF in every case; a negative border, however small,
    // replaces it with white. Zero still counts as a border, drawn with pen width 0 in its own
    // colour. 3 * 600 / 72 = 25.
    struct Case {
        float border;
        int32_t resolution;
        int32_t penWidth;
        uint32_t penColour;
    } cases[] = {
        {-1, 96, 0, 0xFFFFFF},  // no border: a white hairline
        {-0.01f, 600, 0, 0xFFFFFF}, {0, 96, 0, 0x0000FF},
        {3, 600, 25, 0x0000FF},     {0.5f, 96, 1, 0x0000FF},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.target.resolutionX = run.target.resolutionY = c.resolution;
        run.draw(pageBytes({{REC_RECT, RectRecord{1, 1, 2, 3, c.border, 0xE0E0E0, 0x0000FF}}}));
        auto rects = run.device.callsOf(DeviceOp::Rectangle);
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0].x, c.resolution);
        EXPECT_EQ(rects[0].y, c.resolution);
        // For a rectangle x2 and y2 are the second corner; for a stretched bitmap the same fields
        // hold width and height.
        EXPECT_EQ(rects[0].x2, 2 * c.resolution);
        EXPECT_EQ(rects[0].y2, 3 * c.resolution);
        const RecordedObject& pen = run.device.object(rects[0].pen);
        EXPECT_EQ(pen.penWidth, c.penWidth) << c.border;
        EXPECT_EQ(pen.colour, c.penColour) << c.border;
        EXPECT_EQ(run.device.object(rects[0].brush).colour, 0xE0E0E0u);
    }
}

TEST(RenderGraphics, EachPenAndBrushReplacesTheLastThroughTheDevicesOwn) {
    RenderRun run;
    run.draw(pageBytes({lineOf(0, 0, 1, 1, 1),
                        lineOf(0, 0, 1, 1, 2),
                        {REC_RECT, RectRecord{0, 0, 1, 1, 1, 0xFF, 0}},
                        {REC_RECT, RectRecord{0, 0, 1, 1, 1, 0xFF00, 0}}}));
    auto pens = run.device.callsOf(DeviceOp::CreatePen);
    auto brushes = run.device.callsOf(DeviceOp::CreateBrush);
    EXPECT_EQ(pens.size(), 5u);     // the page's own plus one per record
    EXPECT_EQ(brushes.size(), 3u);  // the page's own plus one per rectangle
    // Every created pen and brush but the last was deleted while the page ran.
    const auto& calls = run.device.calls();
    const DeviceObject ownPen = run.device.ownObject(ObjectKind::Pen);
    // The loop stops before the last pen, since no later pen replaces it and there is no next
    // creation to compare with.
    for (size_t i = 0; i + 1 < pens.size(); ++i) {
        auto deletion = std::find_if(calls.begin(), calls.end(), [&](const DeviceCall& call) {
            return call.op == DeviceOp::Delete && call.object == pens[i].object;
        });
        ASSERT_NE(deletion, calls.end());
        // As in GDI, a pen should not be deleted while it is selected. The call notes the pen
        // selected at that moment, which has to be the device's own again.
        EXPECT_EQ(deletion->pen, ownPen);  // selected out before it went
        auto next = std::find_if(calls.begin(), calls.end(), [&](const DeviceCall& call) {
            return call.op == DeviceOp::CreatePen && call.object == pens[i + 1].object;
        });
        // Positions in the call list stand for time: each pen is gone before the next is created,
        // so a long page does not pile up objects. The next creation is sure to be found, as pens
        // was taken from the same list.
        EXPECT_LT(deletion - calls.begin(), next - calls.begin());
    }
    EXPECT_TRUE(run.device.restored());
    EXPECT_TRUE(run.device.faults().empty());
}

TEST(RenderGraphics, BitmapFitsItsBoxFromTheFirstCorner) {
    TempFolder folder;
    ASSERT_TRUE(folder.write("wide.bmp", bitmapFileBytes(200, 100)));
    ASSERT_TRUE(folder.write("tall.bmp", bitmapFileBytes(100, 200)));
    const std::string wide = folder.file("wide.bmp"), tall = folder.file("tall.bmp");
    // The box is 2 inches square, 192 pixels. The 200 by 100 bitmap fills its width and gets 96
    // high; the 100 by 200 one is the reverse. With the corners swapped the size stays positive
    // and drawing still starts at the first corner, so x1 = 3 gives left 288 and not 96.
    struct Case {
        const char* name;
        std::string path;
        float x1, y1, x2, y2;
        int32_t left, top, width, height;
        bool drawn;
    } cases[] = {
        {"wide", wide, 1, 1, 3, 3, 96, 96, 192, 96, true},
        {"tall", tall, 1, 1, 3, 3, 96, 96, 96, 192, true},
        {"x2 left of x1", wide, 3, 1, 1, 3, 288, 96, 192, 96, true},
        {"y2 above y1", tall, 1, 3, 3, 1, 96, 288, 96, 192, true},
        {"zero height", wide, 1, 1, 3, 1, 0, 0, 0, 0, false},
        {"zero width", tall, 1, 1, 1, 3, 0, 0, 0, 0, false},
        {"padded path", "  " + wide + "  ", 1, 1, 3, 3, 96, 96, 192, 96, true},
    };
    for (const Case& c : cases) {
        RenderRun run;
        // Sizes are entered under the paths without padding, so the padded case gets its 192 by 96
        // only if the spaces are removed before loading.
        run.device.bitmaps[wide] = {200, 100};
        run.device.bitmaps[tall] = {100, 200};
        run.draw(pageBytes({graphicOf(c.path, c.x1, c.y1, c.x2, c.y2)}));
        auto stretches = run.device.callsOf(DeviceOp::StretchBitmap);
        auto loads = run.device.callsOf(DeviceOp::LoadBitmap);
        // The bitmap is loaded even for a box without width or height; only the stretch is left
        // out, and the bitmap still has to be deleted.
        ASSERT_EQ(loads.size(), 1u) << c.name;
        ASSERT_EQ(stretches.size(), c.drawn ? 1u : 0u) << c.name;
        if (c.drawn) {
            EXPECT_EQ(stretches[0].object, loads[0].object);
            EXPECT_EQ(stretches[0].x, c.left) << c.name;
            EXPECT_EQ(stretches[0].y, c.top) << c.name;
            EXPECT_EQ(stretches[0].x2, c.width) << c.name;
            EXPECT_EQ(stretches[0].y2, c.height) << c.name;
            EXPECT_FALSE(stretches[0].printerPath);
        }
        EXPECT_TRUE(run.device.restored()) << c.name;  // the bitmap was deleted once
        EXPECT_TRUE(run.device.faults().empty()) << c.name;
    }
}

// The stored name is ANSI; the files are reached by the name the host makes
// of it (UTF-8 in the programs).
TEST(RenderGraphics, StoredFileNamesGoThroughTheHost) {
    TempFolder folder;
    ASSERT_TRUE(folder.write("converted.bmp", bitmapFileBytes(200, 100)));
    const std::string converted = folder.file("converted.bmp");
    RenderRun run;
    // Only the exact stored bytes lead to the real file. If the renderer used the stored name
    // directly it would find no such file in the folder and draw nothing.
    run.host.fromAnsi = [&](const std::string& stored) {
        return stored == "logo \xFC" ? converted : stored;
    };
    run.device.bitmaps[converted] = {200, 100};
    run.draw(pageBytes({graphicOf("logo \xFC", 1, 1, 3, 3)}));
    EXPECT_EQ(run.device.callsOf(DeviceOp::StretchBitmap).size(), 1u);
}

TEST(RenderGraphics, PrinterTakesThePrinterPath) {
    TempFolder folder;
    ASSERT_TRUE(folder.write("logo.bmp", bitmapFileBytes(200, 100)));
    RenderRun run;
    // The flag selects the printer path but leaves the fitting rule alone: at 300 per inch the box
    // is 600 square, and the bitmap becomes 600 by 300.
    run.target.printer = true;
    run.target.resolutionX = run.target.resolutionY = 300;
    run.device.bitmaps[folder.file("logo.bmp")] = {200, 100};
    run.draw(pageBytes({graphicOf(folder.file("logo.bmp"), 1, 1, 3, 3)}));
    auto stretches = run.device.callsOf(DeviceOp::StretchBitmap);
    ASSERT_EQ(stretches.size(), 1u);
    EXPECT_TRUE(stretches[0].printerPath);
    EXPECT_EQ(stretches[0].x2, 600);
    EXPECT_EQ(stretches[0].y2, 300);
}

TEST(RenderGraphics, BitmapIsDeletedWhenThePrinterCopyFails) {
    MemoryFiles files;
    files.written["logo.bmp"] = bitmapFileBytes(200, 100);
    RenderRun run;
    run.host.fileAccess = &files;
    run.target.printer = true;
    run.device.bitmaps["logo.bmp"] = {200, 100};
    run.device.stretchFails = true;
    run.draw(pageBytes({graphicOf("logo.bmp", 1, 1, 3, 3), textAt(0, 0, "after")}));
    auto stretches = run.device.callsOf(DeviceOp::StretchBitmap);
    ASSERT_EQ(stretches.size(), 1u);
    // Exactly one deletion: none would leak the bitmap, and two would delete an object that is
    // already gone.
    EXPECT_EQ(run.device.object(stretches[0].object).deletions, 1);
    EXPECT_EQ(run.texts().back().text, "after");
    EXPECT_TRUE(run.device.restored());
    EXPECT_TRUE(run.device.faults().empty());
}

TEST(RenderGraphics, MissingOrUnloadableBitmapLeavesTheBoxAndTheRestIsDrawn) {
    TempFolder folder;
    ASSERT_TRUE(folder.write("not-a-bitmap.bmp", {'x'}));
    // The first path has no file, the second a file of one byte, too short for a bitmap's headers.
    // Both end the same way: no stretch, and the text record behind is still drawn.
    for (const std::string& path : {folder.file("missing.bmp"), folder.file("not-a-bitmap.bmp")}) {
        RenderRun run;
        run.draw(pageBytes({graphicOf(path, 1, 1, 2, 2), textAt(0, 0, "after")}));
        EXPECT_TRUE(run.device.callsOf(DeviceOp::StretchBitmap).empty()) << path;
        EXPECT_EQ(run.texts().size(), 1u) << path;
        // A graphic that cannot be loaded is still a known kind of record, so the host is not told
        // of an unknown code.
        EXPECT_TRUE(run.host.unknownCodes.empty());
        EXPECT_TRUE(run.device.restored());
    }
}

TEST(RenderGraphics, EmbeddedBitmapGoesThroughATemporaryFile) {
    TempFolder folder;
    ASSERT_TRUE(folder.created());
    const std::vector<uint8_t> data = bitmapFileBytes(100, 200);
    RenderRun run;
    // The file name is put directly behind the directory, so the directory has to end in a
    // separator.
    run.host.tempDirectory = folder.path() + "/";
    std::string loadedPath;
    std::vector<uint8_t> loadedBytes;
    // The loader runs while the temporary file exists. The bytes are copied here because the file
    // is gone again once draw() returns.
    run.device.bitmapLoader = [&](const std::string& path, int32_t& width, int32_t& height) {
        loadedPath = path;
        loadedBytes = readWholeFile(path);
        width = 100;
        height = 200;
        return true;
    };
    run.draw(
        pageBytes({{REC_EMBEDGRAPHIC,
                    EmbeddedGraphicRecord{1, 1, 3, 3, static_cast<int32_t>(data.size()), data}}}));
    EXPECT_EQ(loadedPath, run.host.tempDirectory + "~DB00001.bmp");
    EXPECT_EQ(loadedBytes, data);
    auto stretches = run.device.callsOf(DeviceOp::StretchBitmap);
    ASSERT_EQ(stretches.size(), 1u);
    EXPECT_EQ(stretches[0].x2, 96);
    EXPECT_EQ(stretches[0].y2, 192);
    // The folder started empty, so this shows that the renderer removed the file it made.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(run.device.restored());
}

TEST(RenderGraphics, EmbeddedBitmapTakesTheNextFreeNumber) {
    TempFolder folder;
    // Number 1 is occupied by a file the renderer did not make, which must be neither overwritten
    // nor removed.
    ASSERT_TRUE(folder.write("~DB00001.bmp", {'o', 'l', 'd'}));
    RenderRun run;
    run.host.tempDirectory = folder.path() + "/";
    std::string loadedPath;
    run.device.bitmapLoader = [&](const std::string& path, int32_t&, int32_t&) {
        loadedPath = path;
        // Refusing the load makes this a failure case as well: the temporary file has to be
        // removed even when no bitmap came of it.
        return false;
    };
    const std::vector<uint8_t> data = bitmapFileBytes(2, 2);
    run.draw(
        pageBytes({{REC_EMBEDGRAPHIC,
                    EmbeddedGraphicRecord{1, 1, 3, 3, static_cast<int32_t>(data.size()), data}}}));
    EXPECT_EQ(loadedPath, run.host.tempDirectory + "~DB00002.bmp");
    EXPECT_FALSE(regularFileExists(folder.file("~DB00002.bmp")));
    EXPECT_EQ(readWholeFile(folder.file("~DB00001.bmp")), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

TEST(RenderGraphics, EmbeddedBitmapThatCannotBeWrittenDrawsNothing) {
    // A file that was never created needs no removal. When only the write fails the file exists
    // already and has to be removed once.
    struct Case {
        const char* name;
        bool failCreation, failWrites;
        size_t removals;
    } cases[] = {
        {"creation fails", true, false, 0},
        {"write fails", false, true, 1},
    };
    for (const Case& c : cases) {
        MemoryFiles files;
        files.failCreation = c.failCreation;
        files.failWrites = c.failWrites;
        RenderRun run;
        // With MemoryFiles in place nothing reaches the disk, and the directory is merely the
        // front part of a name.
        run.host.fileAccess = &files;
        run.host.tempDirectory = "C:\\TEMP\\";
        const std::vector<uint8_t> data = bitmapFileBytes(2, 2);
        run.draw(
            pageBytes({{REC_EMBEDGRAPHIC,
                        EmbeddedGraphicRecord{1, 1, 3, 3, static_cast<int32_t>(data.size()), data}},
                       textAt(0, 0, "after")}));
        EXPECT_TRUE(run.device.callsOf(DeviceOp::LoadBitmap).empty()) << c.name;
        EXPECT_EQ(files.createAttempts.size(), 1u) << c.name;  // no hunt past a real failure
        EXPECT_EQ(files.removed.size(), c.removals) << c.name;
        // createNew enters the file before a byte is written, so an empty map after a failed write
        // means that it was removed again.
        EXPECT_TRUE(files.written.empty()) << c.name;
        EXPECT_EQ(run.texts().size(), 1u) << c.name;
    }
}

}  // namespace
}  // namespace zuvo
