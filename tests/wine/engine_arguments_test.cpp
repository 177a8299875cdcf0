// The calls' argument slots as an application fills them: 16-bit integers
// in the low half of 32-bit slots, refusals that fill the whole result slot,
// and bad arguments refused without touching the document.
#include "tests/wine/engine_calls_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace zuvo::engine_test {
namespace {

// Calls the engine with dirty high halves in its integer slots, with calls it must refuse and with
// bad arguments, and judges it by return values and by the file it leaves. Each test runs in a new
// EngineCalls fixture with a folder of its own, and OpenDocument ends a document even when an
// assertion leaves the test early. A file is read back after its document has ended. The last test
// writes the same good calls twice, once with refused calls mixed in, and compares the two files
// byte by byte.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Neither value is a place on a page. The refused-argument table puts them into coordinates, a
// border width, a font size and a leading, one bad value per call.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Handles are 16-bit; this one is never given while fewer documents than
// that have been started.
constexpr ZvInt kNeverGiven = 0x7FFF;

// Every integer slot here carries bits above the low sixteen that must not count. A call that read
// the whole slot would see another unit, paper, handle or alignment, and the records read back at
// the end would show it.
TEST_F(EngineCalls, IntegerArgumentsCountOnlyTheirLowHalf) {
    StartArgs start;
    // Centimetres only when the low half alone is read: the whole slot is not 1.
    start.unit = 0x00010000 | ZV_CM;
    start.paper = 0x12340000 | kPaperA4;
    start.orientation = 0x00010000 | ZUVO_LANDSCAPE;
    // The top bit makes the whole slot negative while its low half is still 2, so a sign test on
    // the full slot would go wrong here.
    start.bin = static_cast<ZvInt>(0x80000000 | kBinLower);
    start.options = 0x00010000 | ZV_ZOOM_100;
    const std::string labels = labelsPath();

    const std::string name = "slots.zuv";
    OpenDocument document(path(name), start);
    ASSERT_TRUE(document.started());
    const ZvInt h = document.handle();
    const ZvInt high = 0x12340000 | h;
    // Both forms keep the handle in the low half: one has ordinary bits above it, the other has
    // all upper bits set, as a sign-extended negative 16-bit value would. The calls below
    // alternate between them.
    const ZvInt negative = static_cast<ZvInt>(0xFFFF0000u | static_cast<uint32_t>(h));
    EXPECT_EQ(zvFont(high, static_cast<ZvInt>(0xFFFF0001), 10, 0, "Arial"), ZV_OK);
    EXPECT_EQ(zvText(negative, 2.54f, 1, 0x00010002, "right"), ZV_OK);
    // The low half 0x005A is 90, the angle expected in the record further down.
    EXPECT_EQ(zvAngleText(high, 1, 1, 0x0001005A, "ninety"), ZV_OK);
    EXPECT_EQ(zvPageNo(high, 1, 2, 0x00020001, static_cast<ZvInt>(0xFFFF0000)), ZV_OK);
    EXPECT_EQ(zvMailInit(negative, labels.c_str(), "Avery5260", 0x00030002), 0);
    EXPECT_EQ(zvSetLabel(high, 0x00010002), ZV_OK);
    float x = -1;
    EXPECT_EQ(zvLabelX(negative, &x), ZV_OK);
    // Low half 2 picks label 2, which starts at 0.1875 + 2.75 = 2.9375 inches. The document counts
    // in centimetres, so the call must give 2.9375 * 2.54 = 7.46125.
    EXPECT_NEAR(x, avery5260(2).x * 2.54, 1e-4);
    EXPECT_EQ(zvNewPage(negative, 0x00010000 | kPaperLegal, 0x00020000 | ZUVO_PORTRAIT,
                        0x00030000 | kBinManual),
              ZV_OK);
    // Ends the document behind the holder's back, which is why document.end() below is a real
    // second call and must find the handle unknown.
    EXPECT_EQ(zvEndDoc(high, 0x00010000 | ZV_END_CLOSE), ZV_OK);
    // The document is ended under its plain handle too.
    EXPECT_EQ(document.end(), ZV_UNKNOWN_HANDLE);

    WrittenDocument written = readWrittenDocument(path(name));
    ASSERT_TRUE(written.wellFormed);
    EXPECT_EQ(written.header.initialZoom(), ZV_ZOOM_100);
    EXPECT_EQ(written.header.deleteOnClose(), 0);
    ASSERT_EQ(written.pages.size(), 2u);
    const StoredPageSetup& first = written.pages[0].setup;
    EXPECT_EQ(std::make_tuple(first.paperSize, first.orientation, first.source),
              std::make_tuple(kPaperA4, ZUVO_LANDSCAPE, kBinLower));
    const StoredPageSetup& second = written.pages[1].setup;
    EXPECT_EQ(std::make_tuple(second.paperSize, second.orientation, second.source),
              std::make_tuple(kPaperLegal, ZUVO_PORTRAIT, kBinManual));
    std::vector<FontRecord> fonts = written.fields<FontRecord>(1, REC_FONT);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].style, ZUVO_FONTBOLD);
    std::vector<TextRecord> texts = written.fields<TextRecord>(1, REC_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].alignmentOrAngle, ZUVO_RIGHT);
    EXPECT_FLOAT_EQ(texts[0].x, 1.0f);  // 2.54 cm
    std::vector<TextRecord> turned = written.fields<TextRecord>(1, REC_ANGLETEXT);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0].alignmentOrAngle, 90);
    std::vector<NumberRecord> numbers = written.fields<NumberRecord>(1, REC_PAGENO);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].alignment, ZUVO_CENTER);
    EXPECT_EQ(numbers[0].angle, 0);
}

// Results are compared with plain numbers, not the header's names, so a change to a constant's
// value shows up as well.
TEST_F(EngineCalls, RefusalsFillTheWholeResultSlot) {
    ASSERT_TRUE(folder_.write("exists.zuv", {'x'}));
    OpenDocument document(path("results.zuv"));
    ASSERT_TRUE(document.started());
    const ZvInt h = document.handle();
    struct Case {
        const char* call;
        ZvInt result;
        int32_t expected;
    };
    // The calls run here, in the order of the rows, while the array is filled; the loop below only
    // looks at what they returned.
    const Case cases[] = {
        {"zvStartDoc on an existing file", startDocument(path("exists.zuv"), {}), -3},
        {"zvStartDoc into a missing folder", startDocument(path("none\\x.zuv"), {}), -2},
        {"zvText with a handle never given", zvText(kNeverGiven, 1, 1, 0, "x"), -4},
        {"zvEndDoc with handle 0", zvEndDoc(0, ZV_END_CLOSE), -4},
        {"zvFont of size 0", zvFont(h, 0, 0, 0, "Arial"), -5},
        {"zvNextLabel before zvMailInit", zvNextLabel(h), -7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.call;
        // As a 32-bit value -3 is 0xFFFFFFFD, whose upper half is 0xFFFF. A 16-bit result with a
        // cleared upper half would read as 0x0000FFFD, or 65533, and a caller testing for less
        // than zero would miss it.
        EXPECT_EQ(static_cast<uint32_t>(c.result) >> 16, 0xFFFFu) << c.call;
        // If a start that should be refused succeeds, its handle is given back. The test's own
        // document is left to its holder.
        if (c.result > 0 && c.result != h) zvEndDoc(c.result, ZV_END_CLOSE);
    }
}

// --- Refused arguments -----------------------------------------------------------

TEST_F(EngineCalls, BadArgumentsAreRefusedAndLeaveTheDocumentAsItWas) {
    const std::string bitmap = bitmapPath();
    const std::string notBitmap = "words.bmp";
    ASSERT_TRUE(folder_.write(notBitmap, {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'}));
    const std::string notBitmapPath = path(notBitmap);
    const std::string missing = path("missing.bmp");
    float x = -1;
    struct Case {
        const char* name;
        std::function<ZvInt(ZvInt)> run;
        ZvInt expected;
    };
    // The calls are stored as functions because they run three times on one document. A refused
    // zvWrapText answers 0, the number of characters used, where the other calls give an error
    // code.
    const Case cases[] = {
        {"zvText no text", [](ZvInt h) { return zvText(h, 1, 1, 0, nullptr); }, ZV_BAD_ARGUMENT},
        {"zvAngleText no text", [](ZvInt h) { return zvAngleText(h, 1, 1, 0, nullptr); },
         ZV_BAD_ARGUMENT},
        {"zvFont no face", [](ZvInt h) { return zvFont(h, 0, 10, 0, nullptr); }, ZV_BAD_ARGUMENT},
        {"zvBookmark no text", [](ZvInt h) { return zvBookmark(h, nullptr); }, ZV_BAD_ARGUMENT},
        {"zvGraphic no file name", [](ZvInt h) { return zvGraphic(h, 1, 1, 2, 2, nullptr); },
         ZV_BAD_ARGUMENT},
        {"zvLabelText no text", [](ZvInt h) { return zvLabelText(h, nullptr); }, ZV_BAD_ARGUMENT},
        {"zvLabelX no address", [](ZvInt h) { return zvLabelX(h, nullptr); }, ZV_BAD_ARGUMENT},
        {"zvMailInit no file name", [](ZvInt h) { return zvMailInit(h, nullptr, "Avery5260", 0); },
         ZV_BAD_ARGUMENT},
        {"zvWrapText no text", [](ZvInt h) { return zvWrapText(h, 1, 1, 3, 3, 0.17f, nullptr); },
         0},
        {"zvText NaN x", [](ZvInt h) { return zvText(h, kNaN, 1, 0, "x"); }, ZV_BAD_ARGUMENT},
        {"zvText infinite y", [](ZvInt h) { return zvText(h, 1, kInfinity, 0, "x"); },
         ZV_BAD_ARGUMENT},
        {"zvAngleText -infinite x", [](ZvInt h) { return zvAngleText(h, -kInfinity, 1, 0, "x"); },
         ZV_BAD_ARGUMENT},
        {"zvPageNo NaN y", [](ZvInt h) { return zvPageNo(h, 1, kNaN, 0, 0); }, ZV_BAD_ARGUMENT},
        {"zvPageCount infinite x", [](ZvInt h) { return zvPageCount(h, kInfinity, 1, 0, 0); },
         ZV_BAD_ARGUMENT},
        {"zvLine NaN x2", [](ZvInt h) { return zvLine(h, 1, 1, kNaN, 2, 0, 0); }, ZV_BAD_ARGUMENT},
        {"zvRect infinite y2", [](ZvInt h) { return zvRect(h, 1, 1, 2, kInfinity, 0, 0, 0); },
         ZV_BAD_ARGUMENT},
        {"zvRect NaN width", [](ZvInt h) { return zvRect(h, 1, 1, 2, 2, kNaN, 0, 0); },
         ZV_BAD_ARGUMENT},
        {"zvGraphic NaN x1", [&](ZvInt h) { return zvGraphic(h, kNaN, 1, 2, 2, bitmap.c_str()); },
         ZV_BAD_ARGUMENT},
        {"zvWrapText NaN leading",
         [](ZvInt h) { return zvWrapText(h, 1, 1, 3, 3, kNaN, "some words"); }, 0},
        {"zvFont size 0", [](ZvInt h) { return zvFont(h, 0, 0, 0, "Arial"); }, ZV_BAD_ARGUMENT},
        {"zvFont size -12", [](ZvInt h) { return zvFont(h, 0, -12, 0, "Arial"); }, ZV_BAD_ARGUMENT},
        {"zvFont size NaN", [](ZvInt h) { return zvFont(h, 0, kNaN, 0, "Arial"); },
         ZV_BAD_ARGUMENT},
        {"zvLine width -1", [](ZvInt h) { return zvLine(h, 1, 1, 2, 2, -1, 0); }, ZV_BAD_ARGUMENT},
        {"zvGraphic x2 < x1", [&](ZvInt h) { return zvGraphic(h, 2, 1, 1, 2, bitmap.c_str()); },
         ZV_BAD_ARGUMENT},
        {"zvGraphic y2 < y1", [&](ZvInt h) { return zvGraphic(h, 1, 2, 2, 1, bitmap.c_str()); },
         ZV_BAD_ARGUMENT},
        {"zvGraphic not a bitmap",
         [&](ZvInt h) { return zvGraphic(h, 1, 1, 2, 2, notBitmapPath.c_str()); }, ZV_BAD_ARGUMENT},
        {"zvGraphic missing file",
         [&](ZvInt h) { return zvGraphic(h, 1, 1, 2, 2, missing.c_str()); }, ZV_BAD_ARGUMENT},
        {"zvText alignment 7", [](ZvInt h) { return zvText(h, 1, 1, 7, "x"); }, ZV_BAD_ARGUMENT},
        {"zvPageNo alignment 7", [](ZvInt h) { return zvPageNo(h, 1, 1, 7, 0); }, ZV_BAD_ARGUMENT},
        {"zvPageCount alignment 7", [](ZvInt h) { return zvPageCount(h, 1, 1, 7, 0); },
         ZV_BAD_ARGUMENT},
    };
    const auto refuseAll = [&](ZvInt h, const char* where) {
        for (const Case& c : cases) EXPECT_EQ(c.run(h), c.expected) << c.name << " " << where;
    };
    // Writes the same good content either way, so the refused calls are the one difference between
    // the two files. They are mixed in at three points, since a refused zvFont or zvNewPage side
    // effect could depend on what is already there.
    const auto good = [&](ZvInt h, bool withBad) {
        EXPECT_EQ(zvFont(h, 1, 12, 0xFF0000, "Arial"), ZV_OK);
        if (withBad) refuseAll(h, "after the first font");
        EXPECT_EQ(zvBookmark(h, "First"), ZV_OK);
        EXPECT_EQ(zvText(h, 1, 1, 1, "Good text"), ZV_OK);
        EXPECT_EQ(zvLine(h, 1, 2, 7, 2, 0.5f, 0xFF), ZV_OK);
        // A border width of -1 is accepted for a rectangle, although the table above expects the
        // same width to be refused for a line.
        EXPECT_EQ(zvRect(h, 1, 3, 4, 4, -1, 0xE0E0E0, 0), ZV_OK);
        EXPECT_EQ(zvGraphic(h, 1, 5, 2, 6, bitmap.c_str()), ZV_OK);
        EXPECT_EQ(zvNewPage(h, 0, 1, 0), ZV_OK);
        if (withBad) refuseAll(h, "on the second page");
        EXPECT_EQ(zvFont(h, 0, 10, 0, "Times New Roman"), ZV_OK);
        EXPECT_GT(zvWrapText(h, 1, 1, 3, 3, 0.17f, kWrapSentence), 0);
        EXPECT_EQ(zvPageNo(h, 7.7f, 10.25f, 2, 0), ZV_OK);
        EXPECT_EQ(zvPageCount(h, 8, 10.25f, 0, 0), ZV_OK);
        if (withBad) refuseAll(h, "at the end");
    };
    auto [plain, withBad] = writeBoth(
        "bad-arguments", [&](ZvInt h) { good(h, false); }, [&](ZvInt h) { good(h, true); });
    EXPECT_EQ(x, -1);
    // Two failed writes would give two empty results that compare equal, so the comparison below
    // counts only after this check.
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(withBad, plain);
    EXPECT_TRUE(readWrittenDocument(path("bad-arguments-more.zuv")).wellFormed);
}

}  // namespace
}  // namespace zuvo::engine_test
