/*
 * Encodes small pages of records, draws them and checks the calls a recording device received and
 * the notices its host collected. A test sets up a RenderRun, passes the bytes to draw(), then
 * queries the run's device, host and texts(). Settings must be in place before draw(), because the
 * checks read what that call left behind. Deleted objects stay readable through object(), so fonts
 * and pens can be inspected after the page has given them back. Pages that must stop early are
 * built by joining raw bytes behind an encoded page.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "format/byte_cursor.h"
#include "render/printer_page_start.h"
#include "render/unknown_code_message.h"
#include "tests/native/render_fixture.h"

namespace zuvo {
namespace {

// Takes the page by value, so the caller's bytes stay as they were and one drawn page can be
// reused with several endings. The raw bytes are joined on without any check, which is what lets a
// test place an unknown code or half a record there.
std::vector<uint8_t> withRaw(std::vector<uint8_t> page, const std::vector<uint8_t>& raw) {
    page.insert(page.end(), raw.begin(), raw.end());
    return page;
}

// Writes a record code alone, with no body behind it. That is enough for codes at which the page
// stops, since nothing after them is read.
std::vector<uint8_t> codeBytes(int16_t code) {
    RecordBuilder out;
    out.i16(code);
    return out.take();
}

// The order matters as much as the set: each object is selected right after it is created. The
// create calls therefore sit at indexes 0, 2 and 4 and the text colour at index 6, which the
// checks below rely on.
TEST(RenderPage, StartsWithItsOwnObjectsAndBlackTransparentText) {
    RenderRun run;
    run.draw(pageBytes({}));
    const auto& calls = run.device.calls();
    const DeviceOp expected[] = {DeviceOp::CreateBrush,   DeviceOp::Select,
                                 DeviceOp::CreateFont,    DeviceOp::Select,
                                 DeviceOp::CreatePen,     DeviceOp::Select,
                                 DeviceOp::SetTextColour, DeviceOp::SetTransparentBackground};
    // At least, not exactly, this many calls: the page's clean-up adds more behind them. Stopping
    // here on a short list also keeps the indexing below in range.
    ASSERT_GE(calls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(calls[i].op, expected[i]) << i;
    EXPECT_EQ(run.device.object(calls[0].object).colour, 0u);
    const LogicalFont& font = run.device.object(calls[2].object).font;
    EXPECT_EQ(font.faceName, "Arial");
    // 8 points on a 96-dpi screen are 8 x 96 / 72 = 10.67 pixels, rounded to 11. The minus sign is
    // the Windows way to ask for a character height instead of a cell height.
    EXPECT_EQ(font.height, -11);
    EXPECT_EQ(font.weight, 400);
    EXPECT_EQ(run.device.object(calls[4].object).penWidth, 1);
    EXPECT_EQ(run.device.object(calls[4].object).colour, 0u);
    EXPECT_EQ(calls[6].colour, 0u);
}

// The page uses a font record, a pen, a brush and a turned font, so the clean-up has replaced and
// short-lived objects to account for besides the three default ones.
TEST(RenderPage, EndsWithTheDevicesOwnObjectsAndNothingLeftAlive) {
    RenderRun run;
    run.target.page = 3;
    run.draw(pageBytes({fontOf("Arial", 12),
                        {REC_LINE, LineRecord{0, 0, 1, 1, 1, 0}},
                        {REC_RECT, RectRecord{0, 0, 1, 1, 1, 0xFF, 0}},
                        {REC_ANGLETEXT, TextRecord{1, 1, 90, "up"}}}));
    EXPECT_TRUE(run.device.restored());
    EXPECT_EQ(run.device.liveCreatedObjects(), 0);
    EXPECT_TRUE(run.device.faults().empty());
    // The own brush, font and pen go back before the page's are deleted.
    const auto& calls = run.device.calls();
    // The last six calls are three selections and three deletions. Without this guard a shorter
    // list would make the unsigned subtraction below wrap round to a huge index.
    ASSERT_GE(calls.size(), 6u);
    const size_t end = calls.size() - 6;
    // An object must not be deleted while the device has it selected, so the device's own three
    // have to be back before the first deletion. The selections are checked in the order brush,
    // font, pen; for the deletions only the kind of call is checked, not which object goes first.
    EXPECT_EQ(calls[end].object, run.device.ownObject(ObjectKind::Brush));
    EXPECT_EQ(calls[end + 1].object, run.device.ownObject(ObjectKind::Font));
    EXPECT_EQ(calls[end + 2].object, run.device.ownObject(ObjectKind::Pen));
    for (size_t i = end + 3; i < calls.size(); ++i) EXPECT_EQ(calls[i].op, DeviceOp::Delete);
}

// The fuzz target's device only counts its calls: it must see the same page,
// and still notice a misuse.
TEST(RenderPage, ADeviceThatOnlyCountsCallsSeesTheSamePage) {
    const std::vector<uint8_t> page = pageBytes({fontOf("Arial", 12),
                                                 {REC_LINE, LineRecord{0, 0, 1, 1, 1, 0}},
                                                 {REC_TEXT, TextRecord{1, 1, 0, "text"}}});
    RenderRun kept, counted;
    // Has to be set before drawing, since it decides whether calls are stored as they arrive. The
    // other run keeps its calls and serves as the reference.
    counted.device.keepCalls = false;
    kept.draw(page);
    counted.draw(page);
    EXPECT_TRUE(counted.device.calls().empty());
    // Goes through every operation number, so a call that is missing or extra in one of the two
    // runs shows up under its own number, even for operations this page never uses.
    for (size_t op = 0; op < kDeviceOpCount; ++op) {
        const DeviceOp kind = static_cast<DeviceOp>(op);
        EXPECT_EQ(counted.device.callCount(kind), kept.device.callsOf(kind).size()) << op;
    }
    // Two runs that drew nothing would agree as well; this shows that the page really reached the
    // text record.
    EXPECT_GT(counted.device.callCount(DeviceOp::TextOut), 0);
    EXPECT_TRUE(counted.device.restored());
    // Deleting an object that belongs to the device is a misuse. It comes after the other checks,
    // as it spoils the device's state on purpose.
    counted.device.deleteObject(counted.device.ownObject(ObjectKind::Pen));
    EXPECT_FALSE(counted.device.faults().empty());
}

// Draws twice on one device. The first page leaves a bold 20-point red font and a thick pen as its
// last state; the second has no font record, so anything other than the defaults in its text would
// have leaked from the first.
TEST(RenderPage, NothingCarriesOverToTheNextCall) {
    RenderRun run;
    run.draw(pageBytes({fontOf("Times New Roman", 20, ZUVO_FONTBOLD, 0x0000FF),
                        {REC_LINE, LineRecord{0, 0, 1, 1, 5, 0xFF}}}));
    // Drops the first page's calls so that texts() returns the second page's text alone.
    run.device.clearCalls();
    run.draw(pageBytes({textAt(0, 0, "second"), {REC_LINE, LineRecord{0, 0, 1, 1, 0, 0}}}));
    auto texts = run.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(run.fontOfCall(texts[0]).faceName, "Arial");
    // A font left over from the first page would show here as 20 x 96 / 72 = 26.67, that is -27.
    EXPECT_EQ(run.fontOfCall(texts[0]).height, -11);
    EXPECT_EQ(run.fontOfCall(texts[0]).weight, 400);
    EXPECT_EQ(texts[0].textColour, 0u);
    EXPECT_TRUE(run.device.restored());
    EXPECT_TRUE(run.device.faults().empty());
}

// Orientation 1 is landscape and swaps the sides: paper 9 is 210 x 297 mm, so the width becomes
// 297 / 25.4 = 11.69 inches. Orientations 0 and 2 both give portrait. Paper 0 turns into code 1,
// while 24 keeps its code but is laid out at the 8.5 x 11 inches of paper 1.
TEST(RenderPage, ScreenPathLaysOutThePageSetup) {
    struct Case {
        int16_t paper, orientation, source;
        int16_t paperCode;
        bool landscape;
        float width, height;
    } cases[] = {
        {9, 1, 7, 9, true, 297 / 25.4f, 210 / 25.4f},
        {5, 0, 1, 5, false, 8.5f, 14},
        {0, 2, 0, 1, false, 8.5f, 11},
        {24, 0, 7, 24, false, 8.5f, 11},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.draw(pageBytes({}, c.paper, c.orientation, c.source));
        ASSERT_EQ(run.host.layouts.size(), 1u);
        const PageGeometry& g = run.host.layouts[0];
        EXPECT_EQ(g.setup.paperSize, c.paperCode) << c.paper;
        EXPECT_EQ(g.setup.landscape, c.landscape) << c.paper;
        EXPECT_FLOAT_EQ(g.size.width, c.width) << c.paper;
        EXPECT_FLOAT_EQ(g.size.height, c.height) << c.paper;
        // On the screen the setup goes to the host as a layout; starting a page is left to the
        // printer path.
        EXPECT_TRUE(run.device.callsOf(DeviceOp::StartPage).empty());
    }
}

// An empty byte list is a valid page on both paths, not an error: the defaults take the place of
// the missing setup and no unknown code is reported.
TEST(RenderPage, PageWithoutBytesIsABlankLetterPage) {
    RenderRun screen;
    screen.draw({});
    ASSERT_EQ(screen.host.layouts.size(), 1u);
    EXPECT_EQ(screen.host.layouts[0].setup.paperSize, 1);
    EXPECT_TRUE(screen.host.unknownCodes.empty());
    EXPECT_TRUE(screen.device.restored());

    RenderRun printer;
    printer.target.printer = true;
    // The block starts as zeros, so the paper code 1 found later must have been written by the
    // drawing. The mask of used fields is zero too, which shows that writing does not depend on
    // the driver having marked a field beforehand.
    std::vector<uint8_t> block(64, 0);
    printer.target.deviceMode = block.data();
    printer.target.deviceModeSize = block.size();
    printer.draw({});
    EXPECT_EQ(printer.device.callsOf(DeviceOp::StartPage).size(), 1u);
    EXPECT_EQ(loadI16(block.data() + DeviceModeLayout::paperSize), 1);
    EXPECT_EQ(loadI16(block.data() + DeviceModeLayout::orientation), kPortraitOrientation);
}

// With 2048 set, a zoom below 1 is drawn as 1: at 0.75 the text lands at 96 instead of 96 x 0.75 =
// 72. Larger zooms are left alone, so 1.25 still gives 120. When 128 is set as well, 2048 has no
// effect and the result is 72 again.
TEST(RenderPage, ViewFlags2048DrawsSmallZoomsAtFullSize) {
    struct Case {
        int32_t viewFlags;
        double zoom;
        int32_t x;  // of a text at 1 inch on a 96-dpi screen
    } cases[] = {
        {2048, 0.75, 96}, {0, 0.75, 72}, {2048, 1.25, 120}, {2048 | 128, 0.75, 72}, {2048, 0.5, 96},
    };
    for (const Case& c : cases) {
        RenderRun run;
        run.settings.viewFlags = c.viewFlags;
        run.host.zoomValue = c.zoom;
        run.draw(pageBytes({textAt(1, 1, "x")}));
        ASSERT_EQ(run.texts().size(), 1u);
        EXPECT_EQ(run.texts()[0].x, c.x) << c.viewFlags << " at " << c.zoom;
        EXPECT_EQ(run.host.zoom(), c.zoom);  // the view's zoom itself is untouched
    }
}

// A device-mode block as a printer driver hands it over, with every field
// marked in use and room behind it that must stay untouched.
struct DeviceModeBlock {
    // The filler is neither zero nor a value the tests expect, so a byte that was written by
    // mistake differs from its neighbours.
    std::vector<uint8_t> bytes = std::vector<uint8_t>(200, 0xAB);
    // Every bit is set at the start, so a drawing that only added its own bits to the mask would
    // leave 0xFFFFFFFF and be noticed.
    DeviceModeBlock() { storeU32(bytes.data() + DeviceModeLayout::fields, 0xFFFFFFFF); }
};

// Covers the edges of what is passed on: paper 41 and source 14 go through, while 42 and 15, zero
// and negative values fall back to paper 1 and source 7. Orientation 1 becomes 2 in the block and
// everything else tried here becomes 1.
TEST(RenderPage, PrinterPageCarriesItsSetupInTheDeviceMode) {
    struct Case {
        int16_t paper, orientation, source;
        int16_t dmPaper, dmOrientation, dmSource;
    } cases[] = {
        {1, 1, 7, 1, 2, 7},   {9, 0, 1, 9, 1, 1},     {0, 0, 0, 1, 1, 7},    {42, 2, 15, 1, 1, 7},
        {24, 0, 3, 24, 1, 3}, {41, 1, 14, 41, 2, 14}, {-3, -1, -7, 1, 1, 7},
    };
    for (const Case& c : cases) {
        DeviceModeBlock block;
        const std::vector<uint8_t> before = block.bytes;
        RenderRun run;
        run.target.printer = true;
        run.target.deviceMode = block.bytes.data();
        // Smaller than the 200 bytes that exist, so a write past the stated size hits bytes 150 to
        // 199, which are compared below.
        run.target.deviceModeSize = 150;
        run.draw(pageBytes({}, c.paper, c.orientation, c.source));
        const uint8_t* dm = block.bytes.data();
        // The mask is replaced, not extended: 0x203 has three bits set, one for each of the three
        // fields written.
        EXPECT_EQ(loadI32(dm + DeviceModeLayout::fields), 0x203) << c.paper;
        EXPECT_EQ(loadI16(dm + DeviceModeLayout::orientation), c.dmOrientation) << c.orientation;
        EXPECT_EQ(loadI16(dm + DeviceModeLayout::paperSize), c.dmPaper) << c.paper;
        EXPECT_EQ(loadI16(dm + DeviceModeLayout::defaultSource), c.dmSource) << c.source;
        // Nothing else in the block changed.
        for (size_t i = 0; i < block.bytes.size(); ++i) {
            // Bytes 40 to 43 hold the mask, 44 and 45 the orientation, 46 and 47 the paper size,
            // 56 and 57 the source. The gap from 48 to 55 belongs to other settings and has to
            // survive.
            bool field = (i >= 40 && i < 48) || i == 56 || i == 57;
            if (!field) {
                ASSERT_EQ(block.bytes[i], before[i]) << "byte " << i;
            }
        }
        auto resets = run.device.callsOf(DeviceOp::ResetDevice);
        ASSERT_EQ(resets.size(), 1u);
        // The device recorded the block at the moment of the reset. That it equals the final block
        // proves that all fields were written first; otherwise the printer would be reset with the
        // old setup.
        EXPECT_EQ(resets[0].block, std::vector<uint8_t>(dm, dm + 150));
        EXPECT_TRUE(run.host.layouts.empty());
    }
}

// The space is drawn at the device's own origin, without the offset, whereas records are shifted
// by it: 1 x 300 - 50 = 250 across and 1 x 300 - 40 = 260 down.
TEST(RenderPage, PrinterPageStartsBeforeTheRecordsWithASpaceAtTheOrigin) {
    DeviceModeBlock block;
    RenderRun run;
    run.target.printer = true;
    run.target.resolutionX = run.target.resolutionY = 300;
    run.target.offsetX = -50;
    run.target.offsetY = -40;
    run.target.deviceMode = block.bytes.data();
    run.target.deviceModeSize = block.bytes.size();
    run.draw(pageBytes({textAt(1, 1, "body")}));
    const auto& calls = run.device.calls();
    // Keeps just the operations whose order is under test. Object creation and selection are left
    // out, so changes to those do not disturb the comparison.
    std::vector<DeviceOp> ops;
    for (const DeviceCall& call : calls) {
        if (call.op == DeviceOp::ResetDevice || call.op == DeviceOp::StartPage ||
            call.op == DeviceOp::TextOut || call.op == DeviceOp::SetTextColour ||
            call.op == DeviceOp::SetTransparentBackground)
            ops.push_back(call.op);
    }
    // The text colour and the transparent background are set after the page start and its space,
    // so they are in force when the first record is drawn.
    const std::vector<DeviceOp> expected = {DeviceOp::ResetDevice,
                                            DeviceOp::StartPage,
                                            DeviceOp::TextOut,
                                            DeviceOp::SetTextColour,
                                            DeviceOp::SetTransparentBackground,
                                            DeviceOp::TextOut};
    EXPECT_EQ(ops, expected);
    auto texts = run.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, " ");
    EXPECT_EQ(texts[0].x, 0);
    EXPECT_EQ(texts[0].y, 0);
    EXPECT_EQ(run.fontOfCall(texts[0]).faceName, "Arial");
    EXPECT_EQ(texts[1].x, 250);
    EXPECT_EQ(texts[1].y, 260);
}

// A printer that refuses the page's reset or its start gets no page: not the
// space at the origin, not a record; the page's objects are still given back
// and the answer names the refused step.
TEST(RenderPage, APrinterRefusalStopsThePageBeforeItsRecords) {
    // pageOps lists the page calls in the order they are tried. A refused reset means that the
    // start is not attempted at all. Two texts on success are the space and the body.
    struct Case {
        const char* name;
        bool acceptsReset, acceptsPageStart;
        PageStart answer;
        std::vector<DeviceOp> pageOps;
        size_t texts;
    } cases[] = {
        {"reset refused", false, true, PageStart::ResetRefused, {DeviceOp::ResetDevice}, 0},
        {"start refused",
         true,
         false,
         PageStart::StartRefused,
         {DeviceOp::ResetDevice, DeviceOp::StartPage},
         0},
        {"both accepted",
         true,
         true,
         PageStart::Started,
         {DeviceOp::ResetDevice, DeviceOp::StartPage},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceModeBlock block;
        RenderRun run;
        run.device.acceptsReset = c.acceptsReset;
        run.device.acceptsPageStart = c.acceptsPageStart;
        run.target.printer = true;
        run.target.deviceMode = block.bytes.data();
        run.target.deviceModeSize = block.bytes.size();
        // The font record lies behind the refused step, so it must not be reached; the default
        // objects exist by then and still have to be returned, as the checks further down confirm.
        EXPECT_EQ(run.draw(pageBytes({fontOf("Times New Roman", 12), textAt(1, 1, "body")})),
                  c.answer);
        std::vector<DeviceOp> pageOps;
        for (const DeviceCall& call : run.device.calls())
            if (call.op == DeviceOp::ResetDevice || call.op == DeviceOp::StartPage)
                pageOps.push_back(call.op);
        EXPECT_EQ(pageOps, c.pageOps);
        EXPECT_EQ(run.texts().size(), c.texts);
        EXPECT_TRUE(run.device.restored());
        EXPECT_TRUE(run.device.faults().empty()) << testing::PrintToString(run.device.faults());
    }
}

TEST(RenderPage, SmallOrMissingDeviceModeIsNeverWrittenPast) {
    // A field is written only when it fits completely. With 57 bytes the source, which ends at 58,
    // is one byte short and is left out, though the orientation and paper size before it are
    // stored. With 20 bytes not even the mask fits, yet the block still goes to the reset. No
    // reset takes place when the size is zero or there is no block.
    struct Case {
        const char* name;
        size_t size;
        bool present;
        size_t writtenUpTo;  // bytes at and past this stay as they were
        bool reset;
    } cases[] = {
        {"20 bytes", 20, true, 0, true},
        {"mask only", 44, true, 44, true},
        {"mask and orientation", 46, true, 46, true},
        {"all but the source", 57, true, 48, true},
        {"zero size", 0, true, 0, false},
        {"no block", 200, false, 0, false},
    };
    for (const Case& c : cases) {
        DeviceModeBlock block;
        const std::vector<uint8_t> before = block.bytes;
        RenderRun run;
        run.target.printer = true;
        // The bytes exist even when no pointer is passed on, so the comparison below also covers
        // the case without a block.
        run.target.deviceMode = c.present ? block.bytes.data() : nullptr;
        run.target.deviceModeSize = c.size;
        run.draw(pageBytes({}, 9, 1, 2));
        for (size_t i = c.writtenUpTo; i < block.bytes.size(); ++i)
            ASSERT_EQ(block.bytes[i], before[i]) << c.name << " byte " << i;
        // Each value is read back only if the case says it was written; below that limit the
        // filler is still there. Orientation 1 of the page appears as 2.
        if (c.writtenUpTo >= 44) {
            EXPECT_EQ(loadI32(block.bytes.data() + 40), 0x203) << c.name;
        }
        if (c.writtenUpTo >= 46) {
            EXPECT_EQ(loadI16(block.bytes.data() + 44), 2) << c.name;
        }
        auto resets = run.device.callsOf(DeviceOp::ResetDevice);
        ASSERT_EQ(resets.size(), c.reset ? 1u : 0u) << c.name;
        if (c.reset) {
            // The reset gets the block at the size the caller stated, also when it is too short to
            // carry a field.
            EXPECT_EQ(resets[0].block.size(), c.size) << c.name;
        }
        // The page is started and carries its space either way.
        EXPECT_EQ(run.device.callsOf(DeviceOp::StartPage).size(), 1u) << c.name;
        ASSERT_FALSE(run.texts().empty());
        EXPECT_EQ(run.texts()[0].text, " ");
    }
}

// The text is taken from the back because the space of the page start comes first. At zoom 1 one
// inch is 96 units, with 2048 set or not.
TEST(RenderPage, PrinterUsesTheCallersZoom) {
    RenderRun run;
    run.target.printer = true;
    run.settings.viewFlags = 2048;
    run.host.zoomValue = 1.0;
    run.draw(pageBytes({textAt(1, 1, "x")}));
    EXPECT_EQ(run.texts().back().x, 96);
}

// The text behind code 77 is a complete record, so its absence shows that the page stops there
// instead of skipping ahead. The length of an unknown record cannot be known, which rules out
// stepping over it.
TEST(RenderPage, UnknownCodeStopsThePageAndTellsTheHostOnce) {
    std::vector<uint8_t> page = pageBytes({textAt(0, 0, "before")});
    page = withRaw(page, codeBytes(77));
    page = withRaw(page, encodeRecord(textAt(0, 0, "after")));
    page = withRaw(page, codeBytes(0));
    RenderRun run;
    run.draw(page);
    EXPECT_EQ(run.host.unknownCodes, std::vector<int16_t>{77});
    auto texts = run.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "before");
    EXPECT_TRUE(run.device.restored());
    EXPECT_TRUE(run.device.faults().empty());
    // Once for every drawing of the page.
    run.draw(page);
    // The extra parentheses keep the preprocessor from taking the comma in the braces as the end
    // of a macro argument.
    EXPECT_EQ(run.host.unknownCodes, (std::vector<int16_t>{77, 77}));
}

// However the page stops, the device gets its own objects back and every
// object made for the page, the replaced and the short-lived ones included,
// is deleted exactly once.
TEST(RenderPage, EveryWayOutDeletesWhatThePageMade) {
    const std::vector<uint8_t> drawn =
        pageBytes({fontOf("Times New Roman", 12),
                   {REC_LINE, LineRecord{0, 0, 1, 1, 1, 0}},
                   {REC_RECT, RectRecord{0, 0, 1, 1, 1, 0xFF, 0}},
                   {REC_ANGLETEXT, TextRecord{1, 1, 90, "up"}},
                   {REC_GRAPHIC, GraphicRecord{1, 1, 2, 2, "logo.bmp"}},
                   fontOf("Courier New", 9)});
    // A font is used as the record behind the stop because reading it would leave a trace: the
    // count of created fonts would be 5 instead of 4.
    const std::vector<uint8_t> after = encodeRecord(fontOf("Arial", 20));
    // followedByMore is false for the cut record, because further bytes would complete it, and for
    // the end of the bytes, because there the end itself is the stop.
    struct Case {
        const char* name;
        std::vector<uint8_t> stop;
        bool followedByMore;
    } cases[] = {
        {"unknown code", codeBytes(77), true}, {"cut record", {0x05, 0x00, 1, 2, 3}, false},
        {"new page", pageBytes({}), true},     {"end of document", codeBytes(REC_DOCEND), true},
        {"end of the bytes", {}, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> page = withRaw(drawn, c.stop);
        if (c.followedByMore) page = withRaw(page, after);
        // Declared before the run, so it outlives the host that keeps a pointer to it.
        MemoryFiles files;
        files.written["logo.bmp"] = bitmapFileBytes(10, 10);
        RenderRun run;
        run.host.fileAccess = &files;
        // The picture is set up in two places: its bytes behind the host's file access above, and
        // its size on the device that loads it.
        run.device.bitmaps["logo.bmp"] = {10, 10};
        run.draw(page);
        // Default brush, font and pen, two fonts, a pen and a brush from the
        // records, the turned font and the bitmap: nothing after the stop.
        EXPECT_EQ(run.device.callsOf(DeviceOp::CreateFont).size(), 4u) << c.name;
        EXPECT_EQ(run.device.callsOf(DeviceOp::CreatePen).size(), 3u) << c.name;
        EXPECT_EQ(run.device.callsOf(DeviceOp::CreateBrush).size(), 2u) << c.name;
        EXPECT_EQ(run.device.callsOf(DeviceOp::LoadBitmap).size(), 1u) << c.name;
        EXPECT_EQ(run.device.liveCreatedObjects(), 0) << c.name;
        EXPECT_TRUE(run.device.restored()) << c.name;
        EXPECT_TRUE(run.device.faults().empty()) << c.name;
    }
}

// The text comes last on purpose: it is drawn correctly only if each record before it was read to
// its exact end. A word record draws nothing either, but its number and text are handed to the
// host.
TEST(RenderPage, RecordsThatDrawNothingAreSteppedOver) {
    RenderRun run;
    run.draw(pageBytes({{REC_RESERVED, ReservedRecord{}},
                        {REC_MAILOPTIONS, SendOptionsRecord{1, 2, {"a", "b", "", "", "", "f"}}},
                        {REC_FAXOPTIONS, SendOptionsRecord{}},
                        {REC_WORD, WordRecord{3, "&Datei"}},
                        textAt(1, 1, "drawn")}));
    auto texts = run.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "drawn");
    ASSERT_EQ(run.host.interfaceTexts.size(), 1u);
    EXPECT_EQ(run.host.interfaceTexts[0].first, 3);
    EXPECT_EQ(run.host.interfaceTexts[0].second, "&Datei");
    EXPECT_TRUE(run.host.unknownCodes.empty());
}

// A page's bytes open with the new-page code, so an empty page serves as the stop in the first
// case. None of the three endings counts as an unknown code, not even the cut record.
TEST(RenderPage, PageEndsAtNewPageEndOfDocumentOrACutRecord) {
    const std::vector<uint8_t> tail = encodeRecord(textAt(0, 0, "not drawn"));
    struct Case {
        const char* name;
        std::vector<uint8_t> stop;
    } cases[] = {
        {"new page", pageBytes({})},
        {"end of document", codeBytes(REC_DOCEND)},
        {"cut inside a fixed part", {0x05, 0x00, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> page = withRaw(pageBytes({textAt(0, 0, "drawn")}), c.stop);
        // The name is turned into a string so that the text is compared and not the pointer. The
        // cut record gets no tail, since the tail's bytes would fill it up.
        if (std::string(c.name) != "cut inside a fixed part") page = withRaw(page, tail);
        RenderRun run;
        run.draw(page);
        auto texts = run.texts();
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_EQ(texts[0].text, "drawn");
        // The cut bytes must not be drawn in part, with whatever values happened to arrive.
        EXPECT_TRUE(run.device.callsOf(DeviceOp::LineTo).empty()) << c.name;
        EXPECT_TRUE(run.host.unknownCodes.empty()) << c.name;
        EXPECT_TRUE(run.device.restored()) << c.name;
    }
}

// Compares the complete message byte for byte, with a single \r as the line break. The address
// passed in stands on its own line between the two fixed parts.
TEST(RenderPage, UnknownCodeMessageText) {
    EXPECT_EQ(unknownCodeMessage("https://example.com/zuvo"),
              "zuvo has encountered a code that is not designed to handle. This page may not be "
              "completely displayed. There are two things that can cause this: \r"
              "1. The print-preview may be corrupt. Try regenerating the document.\r"
              "2. You may have an old version of zuvo.exe on you machine. You can obtain the "
              "latest by downloading it from the zuvo download page:\r"
              "https://example.com/zuvo\r\r"
              "If the problems persist, please contact your software vendor.");
}

}  // namespace
}  // namespace zuvo
