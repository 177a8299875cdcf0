// The document engine called in process through its import library, as an
// application calls it. Every document goes into the test's own folder and
// is ended with ZV_END_CLOSE, so no viewer is started; the file is then read
// back record by record.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/include/zuvo32.h"
#include "render/win32/gdi_handles.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/engine_test_files.h"
#include "tests/wine/file_names.h"

namespace zuvo::engine_test {
namespace {

// The demo's sentence for wrapping.
constexpr char kWrapSentence[] =
    "This is a test of a long string of text wrapped into a rectangle. It will wrap text in the "
    "rectangle until there is no more text to wrap or until the rectangle has been filled.";
// Neither value is a place on a page. The table of refused arguments near the end passes them as
// coordinates, border width, font size and leading.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Paper sizes and sources by their Windows numbers.
constexpr int16_t kPaperLegal = 5;
constexpr int16_t kPaperA4 = 9;
constexpr int16_t kPaperA5 = 11;
constexpr int16_t kBinLower = 2;
constexpr int16_t kBinManual = 4;
constexpr int16_t kBinEnvelope = 5;
// Handles are 16-bit; this one is never given while fewer documents than
// that have been started.
constexpr ZvInt kNeverGiven = 0x7FFF;

// The defaults describe a plain Letter page in inches, so a test sets just the fields it is about.
// The fields are full ZvInt slots, which lets a test put bits into the upper half as well.
struct StartArgs {
    const char* title = "Engine Test";
    ZvInt unit = ZV_INCH;
    ZvInt paper = ZUVO_PAPER_LETTER;
    ZvInt orientation = ZUVO_PORTRAIT;
    ZvInt bin = ZUVO_BIN_AUTO;
    ZvInt options = ZV_ZOOM_FIT_WINDOW;
};

// Hands back the raw result of zvStartDoc: a handle above zero, or a negative refusal. A caller
// that gets a handle has to end it; OpenDocument does so by itself, while tests that expect a
// refusal call this directly.
ZvInt startDocument(const std::string& path, const StartArgs& args) {
    return zvStartDoc(0, args.title, path.c_str(), args.unit, args.paper, args.orientation,
                      args.bin, args.options);
}

// A started document that is closed (never viewed) when it goes out of
// scope, so that a failing test does not keep one of the engine's handles.
class OpenDocument {
  public:
    // A refused start is kept as the handle value and raises nothing, so a test checks started()
    // before using the handle.
    explicit OpenDocument(const std::string& path, const StartArgs& args = {})
        : handle_(startDocument(path, args)) {}
    // Ends the document only when the start succeeded and end() has not been called, so a normal
    // test does not end its handle twice.
    ~OpenDocument() {
        if (started() && !ended_) zvEndDoc(handle_, ZV_END_CLOSE);
    }
    // Two copies would hold one handle, and both destructors would try to end it. With copying
    // deleted there is no implicit move either, so a container has to hold these through pointers.
    OpenDocument(const OpenDocument&) = delete;
    OpenDocument& operator=(const OpenDocument&) = delete;

    ZvInt handle() const { return handle_; }
    // Refusals are negative, and zero is not a handle: zvEndDoc with 0 is expected to answer -4
    // further down.
    bool started() const { return handle_ > 0; }
    // The flag is set before the call, so the destructor does not try again even when ending
    // fails. Calling end() itself twice does reach the engine twice, which a test can use to see
    // that a handle is gone.
    ZvInt end(ZvInt options = ZV_END_CLOSE) {
        ended_ = true;
        return zvEndDoc(handle_, options);
    }

  private:
    ZvInt handle_;
    bool ended_ = false;
};

// Deletes files the engine made outside the test's folder.
class DeleteWhenDone {
  public:
    DeleteWhenDone() = default;
    // Runs on an early return from a failed ASSERT too, so files in the shared temporary folder do
    // not pile up. The result of each deletion is ignored.
    ~DeleteWhenDone() {
        for (const std::string& path : paths_) DeleteFileA(path.c_str());
    }
    DeleteWhenDone(const DeleteWhenDone&) = delete;
    DeleteWhenDone& operator=(const DeleteWhenDone&) = delete;
    void add(const std::string& path) { paths_.push_back(path); }

  private:
    std::vector<std::string> paths_;
};

using Calls = std::function<void(ZvInt handle)>;

// Splits at spaces, carriage returns and line feeds. Separators in a row make no empty words:
// "Note:", a return and "This order" give "Note:", "This" and "order".
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\r' || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no separator after it, so the loop leaves it here.
    if (!word.empty()) words.push_back(word);
    return words;
}

// How many words from `from` on make up `line`, one space apart; 0 when the
// line is no such run.
size_t wordRun(const std::vector<std::string>& words, size_t from, const std::string& line) {
    std::string run;
    // Adds words until the run is as long as the line, then gives up. With words This, is, a and
    // the line "This is", the run is "This" (4 of 7 characters), then "This is", which matches, so
    // the answer is 2. An empty line never enters the loop and gives 0.
    for (size_t k = from; k < words.size() && run.size() < line.size(); ++k) {
        run += (k == from ? "" : " ") + words[k];
        if (run == line) return k - from + 1;
    }
    return 0;
}

// Widths in inches of texts in one font, the font made for a device of
// 1000 units per inch so that whole-unit rounding stays far below a line's
// margin.
class FontWidths {
  public:
    // Measures with GDI directly, on a memory DC, so the wrapping tests have widths that do not
    // come from the engine's own results.
    FontWidths(const char* face, double points) : dc_(CreateCompatibleDC(nullptr)) {
        LOGFONTA description = {};
        // A negative lfHeight asks for the character height without internal leading, which is
        // what a point size means. For 10 points this is 10 * 1000 / 72 = 138.9, rounded to 139
        // units.
        description.lfHeight = -static_cast<LONG>(std::lround(points * kUnitsPerInch / 72));
        description.lfWeight = FW_NORMAL;
        description.lfCharSet = ANSI_CHARSET;
        // Copies at most LF_FACESIZE - 1 characters and always ends the name with a null, as the
        // fixed array needs.
        lstrcpynA(description.lfFaceName, face, LF_FACESIZE);
        font_.reset(CreateFontIndirectA(&description));
        // Without a DC or a font there is no selection, and ok() then answers false. Tests check
        // ok() before they trust a width.
        if (dc_ && font_) selection_ = std::make_unique<ScopedSelection>(dc_.get(), font_.get());
    }

    bool ok() const { return selection_ && selection_->ok(); }
    // Gives -1 when GDI cannot measure the text. Otherwise 1530 units come out as 1.53 inches.
    double inches(const std::string& text) const {
        SIZE extent = {};
        if (!GetTextExtentPoint32A(dc_.get(), text.data(), static_cast<int>(text.size()), &extent))
            return -1;
        return extent.cx / kUnitsPerInch;
    }

  private:
    // A double, so that the division in inches() keeps its fraction; the extent itself is a whole
    // number.
    static constexpr double kUnitsPerInch = 1000;
    // The order of these three members matters. They are destroyed from the last to the first: the
    // selection, the font, then the DC. A font that is still selected into a DC cannot be deleted
    // properly.
    UniqueCreatedDc dc_;
    UniqueGdiObject font_;
    std::unique_ptr<ScopedSelection> selection_;  // released before the font
};

// GoogleTest makes a new fixture object for each test, so each has its own folder and file names
// may repeat between tests. The helpers build on write(): build() reads the file back, writeBoth()
// writes two and returns their bytes.
class EngineCalls : public testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so no test works without its folder.
    void SetUp() override { ASSERT_TRUE(folder_.created()); }

    std::string path(const std::string& name) const { return folder_.file(name); }

    // Writes a document with these calls and closes it; its path, or "" when
    // it could not be started or ended.
    std::string write(const std::string& name, const Calls& calls, const StartArgs& args = {}) {
        // The holder covers the case where the calls throw. An ASSERT inside the passed lambda
        // leaves only that lambda, and the document is still ended below.
        OpenDocument document(path(name), args);
        if (!document.started()) {
            // Reported with ADD_FAILURE because ASSERT macros return nothing and so cannot be used
            // in a function that returns a string.
            ADD_FAILURE() << name << ": zvStartDoc gave " << document.handle();
            return "";
        }
        calls(document.handle());
        // The document is ended before its path is handed back, so whoever reads the file finds it
        // finished.
        const ZvInt ended = document.end();
        if (ended != ZV_OK) {
            ADD_FAILURE() << name << ": zvEndDoc gave " << ended;
            return "";
        }
        return path(name);
    }

    WrittenDocument build(const std::string& name, const Calls& calls, const StartArgs& args = {}) {
        WrittenDocument document = readWrittenDocument(write(name, calls, args));
        // A malformed file fails the test but is still returned. Callers therefore assert the
        // number of records or pages before they index into them.
        EXPECT_TRUE(document.wellFormed) << name;
        return document;
    }

    // The bytes of two documents, one written with `calls`, one with
    // `callsAndMore`, for checks that the extra calls changed nothing.
    std::pair<std::vector<uint8_t>, std::vector<uint8_t>> writeBoth(const std::string& name,
                                                                    const Calls& calls,
                                                                    const Calls& callsAndMore) {
        // A braced list is evaluated from left to right, so the plain file is written first. The
        // two names differ because the engine refuses to start on a file that exists.
        return {readWholeFile(write(name + "-plain.zuv", calls)),
                readWholeFile(write(name + "-more.zuv", callsAndMore))};
    }

    // Writes the picture into the test's folder each time it is called, so tests that pass a
    // picture fetch the path once and keep it.
    std::string bitmapPath() {
        const std::string name = "picture.bmp";
        EXPECT_TRUE(folder_.write(name, smallBitmapFile()));
        return path(name);
    }

    TempFolder folder_;
};

// --- Each call's records ---------------------------------------------------

TEST_F(EngineCalls, FontRecordsCarryStyleSizeColourAndFace) {
    struct Case {
        ZvInt style;
        float points;
        ZvColour colour;
        const char* face;
    };
    const Case cases[] = {
        {ZUVO_FONTNORMAL, 12, 0x000000, "Times New Roman"},
        {ZUVO_FONTBOLD, 18, 0xFF0000, "Arial"},
        {ZUVO_FONTITALIC, 9, 0x008000, "Time New Roman"},
        {ZUVO_FONTBOLD | ZUVO_FONTITALIC | ZUVO_FONTUNDERLINE, 8, 0x0000FF, "Courier New"},
        {ZUVO_FONTSTRIKEOUT, 20.5f, 0x00FFFF, "Arial"},
        {15, 7.25f, 0xE0E0E0, "Courier New"},
    };
    WrittenDocument document = build("fonts.zuv", [&](ZvInt h) {
        for (const Case& c : cases)
            EXPECT_EQ(zvFont(h, c.style, c.points, c.colour, c.face), ZV_OK);
    });
    std::vector<FontRecord> fonts = document.fields<FontRecord>(1, REC_FONT);
    // Fatal, because the loop uses the record index to look into the table; more records than rows
    // would read past its end.
    ASSERT_EQ(fonts.size(), std::size(cases));
    for (size_t i = 0; i < fonts.size(); ++i) {
        SCOPED_TRACE(cases[i].face + std::string(" style ") + std::to_string(cases[i].style));
        EXPECT_EQ(fonts[i].style, cases[i].style);
        EXPECT_FLOAT_EQ(fonts[i].size, cases[i].points);
        EXPECT_EQ(fonts[i].colour, cases[i].colour);
        EXPECT_EQ(fonts[i].faceName, cases[i].face);
    }
}

// The four rows share x = 4.25 and differ in alignment. The record must keep that x as given, with
// no shift for the width of the text; the alignment is stored beside it.
TEST_F(EngineCalls, TextRecordsKeepPositionAlignmentAndText) {
    struct Case {
        float x, y;
        ZvInt alignment;
        const char* text;
    };
    const Case cases[] = {
        {4.25f, 3.5f, ZUVO_RIGHT, "Text can be right justified!"},
        {4.25f, 3.75f, ZUVO_CENTER, "Text can be centered!"},
        {4.25f, 3.95f, ZUVO_LEFT, "Text can be left justified!"},
        {4.25f, 4.15f, ZUVO_DECIMAL, "inally, decimal aligned   $9.99"},
    };
    WrittenDocument document = build("text.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvFont(h, 0, 10, 0, "Times New Roman"), ZV_OK);
        for (const Case& c : cases) EXPECT_EQ(zvText(h, c.x, c.y, c.alignment, c.text), ZV_OK);
    });
    std::vector<TextRecord> texts = document.fields<TextRecord>(1, REC_TEXT);
    ASSERT_EQ(texts.size(), std::size(cases));
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_FLOAT_EQ(texts[i].x, cases[i].x);
        EXPECT_FLOAT_EQ(texts[i].y, cases[i].y);
        EXPECT_EQ(texts[i].alignmentOrAngle, cases[i].alignment);
        EXPECT_EQ(texts[i].text, cases[i].text);
    }
}

// The field that holds the alignment in a plain text record holds the angle here, which is why
// both kinds are read as TextRecord.
TEST_F(EngineCalls, AngleTextRecordsKeepTheirAngle) {
    const ZvInt angles[] = {0, 30, 180, 270, 330};
    WrittenDocument document = build("angles.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvFont(h, 1, 14, 0xFF00FF, "Times New Roman"), ZV_OK);
        for (ZvInt angle : angles) {
            const std::string text = "This text is at " + std::to_string(angle) + " degrees";
            EXPECT_EQ(zvAngleText(h, 5, 5.5f, angle, text.c_str()), ZV_OK);
        }
    });
    std::vector<TextRecord> texts = document.fields<TextRecord>(1, REC_ANGLETEXT);
    ASSERT_EQ(texts.size(), std::size(angles));
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_FLOAT_EQ(texts[i].x, 5);
        EXPECT_FLOAT_EQ(texts[i].y, 5.5f);
        EXPECT_EQ(texts[i].alignmentOrAngle, angles[i]);
        EXPECT_EQ(texts[i].text, "This text is at " + std::to_string(angles[i]) + " degrees");
    }
    // Angle 0 is among the angles above, so even unturned text must stay an angle text record and
    // not become a plain one.
    EXPECT_TRUE(document.records(1, REC_TEXT).empty());
}

// The rows mix page numbers and page counts on purpose. Both kinds use NumberRecord, so the record
// code is what tells them apart.
TEST_F(EngineCalls, PageNumberAndPageCountRecordsKeepAlignmentAndAngle) {
    struct Case {
        bool total;  // zvPageCount, else zvPageNo
        float x, y;
        ZvInt alignment, angle;
    };
    const Case cases[] = {
        {false, 7.7f, 10.25f, ZUVO_RIGHT, 0}, {true, 8, 10.25f, ZUVO_LEFT, 0},
        {false, 1, 2, ZUVO_CENTER, 90},       {true, 8.2f, 10.4f, ZUVO_RIGHT, 0},
        {true, 3, 4, ZUVO_DECIMAL, 270},
    };
    WrittenDocument document = build("numbers.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvFont(h, 2, 9, 0, "Times New Roman"), ZV_OK);
        for (const Case& c : cases) {
            ZvInt result = c.total ? zvPageCount(h, c.x, c.y, c.alignment, c.angle)
                                   : zvPageNo(h, c.x, c.y, c.alignment, c.angle);
            EXPECT_EQ(result, ZV_OK);
        }
    });
    ASSERT_EQ(document.pages.size(), 1u);
    std::vector<PageRecord> numbers;
    // Walks the page's records in file order instead of asking for one code at a time, so that the
    // two kinds can be checked in the order in which they were called.
    for (const PageRecord& record : document.pages[0].records)
        if (record.code == REC_PAGENO || record.code == REC_PAGECOUNT) numbers.push_back(record);
    ASSERT_EQ(numbers.size(), std::size(cases));
    for (size_t i = 0; i < numbers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(numbers[i].code, cases[i].total ? REC_PAGECOUNT : REC_PAGENO);
        const NumberRecord& number = std::get<NumberRecord>(numbers[i].fields);
        EXPECT_FLOAT_EQ(number.x, cases[i].x);
        EXPECT_FLOAT_EQ(number.y, cases[i].y);
        EXPECT_EQ(number.alignment, cases[i].alignment);
        EXPECT_EQ(number.angle, cases[i].angle);
    }
}

// The expected records are also the source of the call arguments, so what goes in is compared with
// what comes back.
TEST_F(EngineCalls, LineAndRectangleRecordsKeepCornersWidthsAndColours) {
    // The last line runs from right to left, so swapped or sorted ends would show. Its colour
    // 0x123456 has three different bytes and would reveal a changed byte order.
    const LineRecord lines[] = {
        {4.25f, 3.25f, 4.25f, 4.35f, 0, 0x000000},
        {0.4f, 10.25f, 8.2f, 10.25f, 0.5f, 0xFF0000},
        {8, 1, 1, 9, 12, 0x123456},
    };
    // The width -1 must be stored as -1, not turned into 0: the first row has width 0 and is a
    // different case.
    const RectRecord rects[] = {
        {0.4f, 2, 3.6f, 3.25f, 0, 0xE0E0E0, 0x0000FF},
        {0.4f, 3.6f, 8.2f, 3.9f, -1, 0xE0E0E0, 0x000000},  // no border
        {0.65f, 6.9f, 4.35f, 9.5f, 5, 0xFFFFFF, 0x000000},
    };
    WrittenDocument document = build("drawing.zuv", [&](ZvInt h) {
        for (const LineRecord& l : lines)
            EXPECT_EQ(zvLine(h, l.x1, l.y1, l.x2, l.y2, l.width, l.colour), ZV_OK);
        for (const RectRecord& r : rects)
            EXPECT_EQ(
                zvRect(h, r.x1, r.y1, r.x2, r.y2, r.borderWidth, r.fillColour, r.borderColour),
                ZV_OK);
    });
    std::vector<LineRecord> gotLines = document.fields<LineRecord>(1, REC_LINE);
    ASSERT_EQ(gotLines.size(), std::size(lines));
    for (size_t i = 0; i < gotLines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_FLOAT_EQ(gotLines[i].x1, lines[i].x1);
        EXPECT_FLOAT_EQ(gotLines[i].y1, lines[i].y1);
        EXPECT_FLOAT_EQ(gotLines[i].x2, lines[i].x2);
        EXPECT_FLOAT_EQ(gotLines[i].y2, lines[i].y2);
        EXPECT_FLOAT_EQ(gotLines[i].width, lines[i].width);
        EXPECT_EQ(gotLines[i].colour, lines[i].colour);
    }
    std::vector<RectRecord> gotRects = document.fields<RectRecord>(1, REC_RECT);
    ASSERT_EQ(gotRects.size(), std::size(rects));
    for (size_t i = 0; i < gotRects.size(); ++i) {
        SCOPED_TRACE("rectangle " + std::to_string(i));
        EXPECT_FLOAT_EQ(gotRects[i].x1, rects[i].x1);
        EXPECT_FLOAT_EQ(gotRects[i].y1, rects[i].y1);
        EXPECT_FLOAT_EQ(gotRects[i].x2, rects[i].x2);
        EXPECT_FLOAT_EQ(gotRects[i].y2, rects[i].y2);
        EXPECT_FLOAT_EQ(gotRects[i].borderWidth, rects[i].borderWidth);
        EXPECT_EQ(gotRects[i].fillColour, rects[i].fillColour);
        EXPECT_EQ(gotRects[i].borderColour, rects[i].borderColour);
    }
}

// Compares the embedded data with the complete file, headers included, and the declared length
// with the file's size, so neither trimming nor converting the picture would pass.
TEST_F(EngineCalls, GraphicEmbedsTheBitmapFilesBytesInItsBox) {
    const std::string bitmap = bitmapPath();
    WrittenDocument document = build("graphic.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvGraphic(h, 0.5f, 0.5f, 2, 1, bitmap.c_str()), ZV_OK);
    });
    std::vector<EmbeddedGraphicRecord> graphics =
        document.fields<EmbeddedGraphicRecord>(1, REC_EMBEDGRAPHIC);
    ASSERT_EQ(graphics.size(), 1u);
    EXPECT_FLOAT_EQ(graphics[0].x1, 0.5f);
    EXPECT_FLOAT_EQ(graphics[0].y1, 0.5f);
    EXPECT_FLOAT_EQ(graphics[0].x2, 2);
    EXPECT_FLOAT_EQ(graphics[0].y2, 1);
    const std::vector<uint8_t> file = smallBitmapFile();
    EXPECT_EQ(graphics[0].declaredLength, static_cast<int32_t>(file.size()));
    EXPECT_EQ(graphics[0].data, file);
    // The document carries the picture; it does not point at the file.
    EXPECT_TRUE(document.records(1, REC_GRAPHIC).empty());
}

// The refused call sits after good ones, and the file is compared with one written without it. A
// half-written graphic record or a changed count would make the bytes differ.
TEST_F(EngineCalls, GraphicOfAMissingFileIsRefusedAndWritesNothing) {
    const std::string missing = path("no-such-picture.bmp");
    const Calls text = [](ZvInt h) {
        zvFont(h, 0, 10, 0, "Arial");
        zvText(h, 1, 1, 0, "beside the picture");
    };
    auto [plain, withMissing] = writeBoth("missing-graphic", text, [&](ZvInt h) {
        text(h);
        EXPECT_EQ(zvGraphic(h, 0.5f, 0.5f, 2, 1, missing.c_str()), ZV_BAD_ARGUMENT);
    });
    // Two failed writes would both give empty bytes and compare equal, so the plain file has to
    // have content first.
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(withMissing, plain);
}

// A bookmark belongs to the page that is current when it is set, counted from 1. Two on page 2
// must keep the order of their calls.
TEST_F(EngineCalls, BookmarksKeepTheirPagesInOrder) {
    WrittenDocument document = build("bookmarks.zuv", [](ZvInt h) {
        EXPECT_EQ(zvBookmark(h, "Lovelace, Ada"), ZV_OK);
        EXPECT_EQ(zvNewPage(h, 0, 1, 0), ZV_OK);
        EXPECT_EQ(zvBookmark(h, "Rex"), ZV_OK);
        EXPECT_EQ(zvBookmark(h, "Bella"), ZV_OK);
        EXPECT_EQ(zvNewPage(h, 0, 0, 0), ZV_OK);
        EXPECT_EQ(zvBookmark(h, "Babbage, Charles"), ZV_OK);
    });
    const std::vector<std::pair<int16_t, std::string>> expected = {
        {1, "Lovelace, Ada"}, {2, "Rex"}, {2, "Bella"}, {3, "Babbage, Charles"}};
    ASSERT_EQ(document.bookmarks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(document.bookmarks[i].page, expected[i].first) << i;
        EXPECT_EQ(document.bookmarks[i].title, expected[i].second) << i;
    }
    EXPECT_EQ(document.header.pageCount(), 3);
}

// Zero means the value given to zvStartDoc, not that of the page before. The second row shows it:
// it follows a Legal page from the manual bin, yet must store A4 and the lower bin. Orientation is
// taken from each call.
TEST_F(EngineCalls, NewPageTakesItsOwnSetupAndZeroPaperAndBinFromTheStart) {
    StartArgs start;
    start.paper = kPaperA4;
    start.orientation = ZUVO_PORTRAIT;
    start.bin = kBinLower;
    struct Case {
        ZvInt paper, orientation, bin;  // given to zvNewPage
        int16_t storedPaper, storedOrientation, storedBin;
    };
    // The last two rows mix the rules: A5 with bin 0 keeps the lower bin, and paper 0 with the
    // envelope bin goes back to A4 although the page before was A5.
    const Case cases[] = {
        {kPaperLegal, ZUVO_LANDSCAPE, kBinManual, kPaperLegal, ZUVO_LANDSCAPE, kBinManual},
        {0, ZUVO_PORTRAIT, 0, kPaperA4, ZUVO_PORTRAIT, kBinLower},
        {0, ZUVO_LANDSCAPE, 0, kPaperA4, ZUVO_LANDSCAPE, kBinLower},
        {kPaperA5, ZUVO_PORTRAIT, 0, kPaperA5, ZUVO_PORTRAIT, kBinLower},
        {0, ZUVO_PORTRAIT, kBinEnvelope, kPaperA4, ZUVO_PORTRAIT, kBinEnvelope},
    };
    WrittenDocument document = build(
        "pages.zuv",
        [&](ZvInt h) {
            for (const Case& c : cases)
                EXPECT_EQ(zvNewPage(h, c.paper, c.orientation, c.bin), ZV_OK);
        },
        start);
    // zvStartDoc opens page 1 itself, so five calls to zvNewPage make six pages, and row i
    // describes page i + 2.
    ASSERT_EQ(document.pages.size(), std::size(cases) + 1);
    const StoredPageSetup& first = document.pages[0].setup;
    EXPECT_EQ(std::make_tuple(first.paperSize, first.orientation, first.source),
              std::make_tuple(kPaperA4, ZUVO_PORTRAIT, kBinLower));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const StoredPageSetup& setup = document.pages[i + 1].setup;
        EXPECT_EQ(
            std::make_tuple(setup.paperSize, setup.orientation, setup.source),
            std::make_tuple(cases[i].storedPaper, cases[i].storedOrientation, cases[i].storedBin))
            << "page " << i + 2;
    }
}

// The expected values are written as numbers, which pins what the file holds even if a constant in
// the header changes.
TEST_F(EngineCalls, StartOptionsBecomeTheHeadersZoomFlagsAndCommands) {
    struct Case {
        ZvInt options;
        int32_t zoom;
        int32_t viewFlags;
        int16_t save, mail, fax;
    };
    // One option word is split over several header fields. The zoom choice and the shrink flag
    // (2048) are stored apart, and each ZV_NO_ flag is turned round: when it is set, its field
    // becomes 0 for not allowed.
    const Case cases[] = {
        {ZV_ZOOM_FIT_WINDOW, 128, 0, 1, 1, 1},
        {0, 0, 0, 1, 1, 1},
        {ZV_ZOOM_75 | ZV_NO_SAVE, 256, 0, 0, 1, 1},
        {ZV_ZOOM_100 | ZV_NO_EMAIL, 512, 0, 1, 0, 1},
        {ZV_ZOOM_125 | ZV_NO_FAX, 1024, 0, 1, 1, 0},
        {ZV_ZOOM_FIT_WINDOW | ZV_SHRINK_BELOW_100, 128, 2048, 1, 1, 1},
        {ZV_SHRINK_BELOW_100 | ZV_NO_SAVE | ZV_NO_EMAIL | ZV_NO_FAX, 0, 2048, 0, 0, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("options " + std::to_string(c.options));
        StartArgs start;
        start.title = "Basic Document";
        start.options = c.options;
        // No calls are made, and the file must still be well formed with one page. The counter
        // gives each row a new name, since an existing file would be refused.
        WrittenDocument document = build(
            "options" + std::to_string(n++) + ".zuv", [](ZvInt) {}, start);
        const DocumentHeader& header = document.header;
        EXPECT_TRUE(header.hasValidVersion());
        EXPECT_EQ(header.title(), "Basic Document");
        EXPECT_EQ(header.initialZoom(), c.zoom);
        EXPECT_EQ(header.viewFlags(), c.viewFlags);
        EXPECT_EQ(header.saveAllowed(), c.save);
        EXPECT_EQ(header.mailAllowed(), c.mail);
        EXPECT_EQ(header.faxAllowed(), c.fax);
        EXPECT_EQ(header.deleteOnClose(), 0);
        EXPECT_EQ(header.savedCopy(), 0);
        EXPECT_EQ(header.pageCount(), 1);
    }
}

// Positions are divided by 2.54 on their way into the file: 1.27 becomes 0.5, 5.08 becomes 2 and
// 7.62 becomes 3. Font size, line width and border width are not lengths in the document's unit
// and must come back unchanged.
TEST_F(EngineCalls, CentimetreDocumentStoresInchesAndReportsLabelsInCentimetres) {
    StartArgs start;
    start.unit = ZV_CM;
    const std::string bitmap = bitmapPath();
    const std::string labels = sourceTreePath("samples/include/zuvoml.ini");
    // Starting at -1, a value no label has, shows whether the calls filled them in.
    float labelX = -1, labelY = -1;
    WrittenDocument document = build(
        "centimetres.zuv",
        [&](ZvInt h) {
            EXPECT_EQ(zvFont(h, 0, 12, 0, "Arial"), ZV_OK);
            EXPECT_EQ(zvText(h, 2.54f, 5.08f, 0, "one inch over"), ZV_OK);
            EXPECT_EQ(zvLine(h, 2.54f, 2.54f, 7.62f, 2.54f, 1.5f, 0), ZV_OK);
            EXPECT_EQ(zvRect(h, 1.27f, 2.54f, 5.08f, 7.62f, 2, 0xFFFFFF, 0), ZV_OK);
            EXPECT_EQ(zvGraphic(h, 2.54f, 2.54f, 5.08f, 3.81f, bitmap.c_str()), ZV_OK);
            EXPECT_EQ(zvMailInit(h, labels.c_str(), "Avery5260", 0), 0);
            // Label 5 is the second label of the second row: 0.1875 + 2.75 = 2.9375 inches across
            // and 1.5 down. The label calls must answer 7.46125 and 3.81 centimetres.
            EXPECT_EQ(zvSetLabel(h, 5), ZV_OK);
            EXPECT_EQ(zvLabelX(h, &labelX), ZV_OK);
            EXPECT_EQ(zvLabelY(h, &labelY), ZV_OK);
        },
        start);
    std::vector<TextRecord> texts = document.fields<TextRecord>(1, REC_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_FLOAT_EQ(texts[0].x, 1.0f);
    EXPECT_FLOAT_EQ(texts[0].y, 2.0f);
    std::vector<FontRecord> fonts = document.fields<FontRecord>(1, REC_FONT);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_FLOAT_EQ(fonts[0].size, 12);  // points in any unit
    std::vector<LineRecord> lines = document.fields<LineRecord>(1, REC_LINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].x1, 1.0f);
    EXPECT_FLOAT_EQ(lines[0].x2, 3.0f);
    EXPECT_FLOAT_EQ(lines[0].y2, 1.0f);
    // 1.5 went in and 1.5 comes out; a conversion would have made it about 0.59.
    EXPECT_FLOAT_EQ(lines[0].width, 1.5f);
    std::vector<RectRecord> rects = document.fields<RectRecord>(1, REC_RECT);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_FLOAT_EQ(rects[0].x1, 0.5f);
    EXPECT_FLOAT_EQ(rects[0].y2, 3.0f);
    EXPECT_FLOAT_EQ(rects[0].borderWidth, 2);
    std::vector<EmbeddedGraphicRecord> graphics =
        document.fields<EmbeddedGraphicRecord>(1, REC_EMBEDGRAPHIC);
    ASSERT_EQ(graphics.size(), 1u);
    EXPECT_FLOAT_EQ(graphics[0].x2, 2.0f);
    EXPECT_FLOAT_EQ(graphics[0].y2, 1.5f);
    // Label 5 stands at 2.9375 by 1.5 inches.
    EXPECT_NEAR(labelX, 2.9375 * 2.54, 1e-4);
    EXPECT_NEAR(labelY, 1.5 * 2.54, 1e-4);
}

// --- zvStartDoc's and zvEndDoc's results -----------------------------------

TEST_F(EngineCalls, EmptyFileNameMakesNewFilesInTheTemporaryFolder) {
    const std::string temp = tempDirectory();
    ASSERT_FALSE(temp.empty());
    const std::vector<std::string> before = filesMatching(temp, "zuv*.zuv");

    StartArgs start;
    start.title = "Made in the temporary folder";
    OpenDocument first("", start);
    // Started while the first is still open, so the engine has to find two different names and two
    // handles.
    OpenDocument second("", start);
    ASSERT_TRUE(first.started()) << first.handle();
    ASSERT_TRUE(second.started()) << second.handle();
    EXPECT_NE(first.handle(), second.handle());
    const std::vector<std::string> after = filesMatching(temp, "zuv*.zuv");
    std::vector<std::string> added;
    // std::set_difference needs both lists sorted the same way; it keeps the names found after but
    // not before.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    // The files are registered before the count is asserted, so a wrong number of them is still
    // cleaned up.
    DeleteWhenDone cleanUp;
    for (const std::string& name : added) cleanUp.add(temp + name);
    ASSERT_EQ(added.size(), 2u);
    for (const std::string& name : added) {
        // zuvNNNNN.zuv
        ASSERT_EQ(name.size(), 12u) << name;
        EXPECT_EQ(name.substr(0, 3), "zuv") << name;
        // Characters 3 to 7 have to be digits: 3 for "zuv", 5 digits and 4 for ".zuv" make the 12
        // checked above.
        EXPECT_TRUE(std::all_of(name.begin() + 3, name.begin() + 8, [](char c) {
            return c >= '0' && c <= '9';
        })) << name;
        EXPECT_EQ(name.substr(8), ".zuv") << name;
    }
    // Both documents are ended before their files are read and, at the end of the test, deleted.
    EXPECT_EQ(first.end(), ZV_OK);
    EXPECT_EQ(second.end(), ZV_OK);
    for (const std::string& name : added) {
        WrittenDocument document = readWrittenDocument(temp + name);
        EXPECT_TRUE(document.wellFormed) << name;
        EXPECT_EQ(document.header.title(), "Made in the temporary folder") << name;
    }
}

TEST_F(EngineCalls, ExistingFileIsRefusedAndLeftAsItWas) {
    // A zero byte and 0xFF are included so that the comparison covers raw bytes, not just text up
    // to the first null.
    const std::vector<uint8_t> contents = {'k', 'e', 'e', 'p', ' ', 'm', 'e', 0, 1, 2, 0xFF};
    ASSERT_TRUE(folder_.write("taken.zuv", contents));
    const ZvInt result = startDocument(path("taken.zuv"), {});
    EXPECT_EQ(result, ZV_FILE_EXISTS);
    // Should the start succeed against expectation, the document is ended so that its handle is
    // free for other tests.
    if (result > 0) zvEndDoc(result, ZV_END_CLOSE);
    EXPECT_EQ(readWholeFile(path("taken.zuv")), contents);
}

TEST_F(EngineCalls, BadFileNamesAreRefused) {
    // One name lies in a folder that does not exist; the others hold | and ?, which Windows does
    // not allow in file names. All three must get the same refusal.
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
    // The test writes nothing here itself, so a single entry would mean that a refused start had
    // left a file behind.
    EXPECT_TRUE(filesMatching(folder_.path() + "\\", "*").empty());
}

// Relies on no other document being open in this process, since the engine's 32 places are shared
// by the tests. That is why the holders and the write() helper end whatever they start.
TEST_F(EngineCalls, ThirtyTwoDocumentsTakeEveryHandle) {
    // Held through pointers because an OpenDocument can be neither copied nor moved when the
    // vector grows.
    std::vector<std::unique_ptr<OpenDocument>> open;
    std::set<ZvInt> handles;
    for (int i = 0; i < 32; ++i) {
        open.push_back(std::make_unique<OpenDocument>(path("open" + std::to_string(i) + ".zuv")));
        EXPECT_TRUE(open.back()->started()) << i << ": " << open.back()->handle();
        handles.insert(open.back()->handle());
    }
    EXPECT_EQ(handles.size(), 32u);  // all distinct

    EXPECT_EQ(startDocument(path("one-too-many.zuv"), {}), ZV_NO_FREE_HANDLE);
    // The refusal must come before the file is created.
    EXPECT_FALSE(regularFileExists(path("one-too-many.zuv")));

    // Ending one frees a handle for the next document.
    EXPECT_EQ(open[7]->end(), ZV_OK);
    OpenDocument next(path("after-one-ended.zuv"));
    EXPECT_TRUE(next.started()) << next.handle();
    // The set also holds the handle that was just ended, so the new document must get a fresh
    // number and not the freed one.
    EXPECT_EQ(handles.count(next.handle()), 0u);

    // Number 7 has ended already and would answer ZV_UNKNOWN_HANDLE. The document started last is
    // ended by its own destructor.
    for (auto& document : open)
        if (document.get() != open[7].get()) {
            EXPECT_EQ(document->end(), ZV_OK);
        }
}

TEST_F(EngineCalls, EndedHandleIsRefusedByEveryCall) {
    const std::string bitmap = bitmapPath();
    const std::string labels = sourceTreePath("samples/include/zuvoml.ini");
    OpenDocument ended(path("ended.zuv"));
    ASSERT_TRUE(ended.started());
    const ZvInt stale = ended.handle();
    // Shows that the handle worked before it ended, so the refusals below come from the ending and
    // not from a handle that was bad to begin with.
    ASSERT_EQ(zvFont(stale, 0, 10, 0, "Arial"), ZV_OK);
    ASSERT_EQ(ended.end(), ZV_OK);

    float x = -1;
    struct Case {
        const char* call;
        std::function<ZvInt()> run;
        ZvInt expected;
    };
    // The rows take no argument: they capture the stale handle, so the whole table can be run
    // twice without change. Apart from the handle the arguments are valid, so no other refusal can
    // be the cause.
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
    // The table runs once with no document open and once with a new one, since a stale handle
    // might be confused with whatever takes its place.
    const auto runAll = [&](const char* when) {
        for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.call << " " << when;
    };
    runAll("with no document open");
    // A refused zvLabelX or zvLabelY must leave the caller's variable alone.
    EXPECT_EQ(x, -1);

    // A document started since then neither takes the old handle nor
    // receives its calls.
    const Calls content = [](ZvInt h) {
        zvFont(h, 0, 10, 0, "Arial");
        zvText(h, 1, 1, 0, "the new document");
    };
    // The yardstick: the same content in a document that no stale call came near. It is written
    // and ended before the second document starts.
    const std::vector<uint8_t> plain = readWholeFile(write("plain.zuv", content));
    OpenDocument later(path("later.zuv"));
    ASSERT_TRUE(later.started());
    EXPECT_NE(later.handle(), stale);
    // The content goes in before the stale calls, so a stray zvFont, zvText or zvEndDoc would have
    // a live document to damage. The byte comparison below would show it.
    content(later.handle());
    runAll("with a new document open");
    EXPECT_EQ(x, -1);
    EXPECT_EQ(later.end(), ZV_OK);
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(readWholeFile(path("later.zuv")), plain);
}

// The delete option must not remove the file when the document is ended. It only sets a field in
// the header, and the file has to be there for a viewer to read.
TEST_F(EngineCalls, CloseWithDeleteKeepsTheFileAndMarksItForTheViewer) {
    struct Case {
        ZvInt options;
        int16_t deleteOnClose;
    };
    const Case cases[] = {{ZV_END_CLOSE, 0}, {ZV_END_CLOSE | ZV_END_DELETE, 1}};
    for (const Case& c : cases) {
        // The option value in the name keeps the two files apart; a second start on the first file
        // would be refused.
        const std::string name = "end" + std::to_string(c.options) + ".zuv";
        OpenDocument document(path(name));
        ASSERT_TRUE(document.started());
        EXPECT_EQ(zvText(document.handle(), 1, 1, 0, "kept"), ZV_OK);
        EXPECT_EQ(document.end(c.options), ZV_OK);
        ASSERT_TRUE(regularFileExists(path(name))) << c.options;
        WrittenDocument written = readWrittenDocument(path(name));
        EXPECT_TRUE(written.wellFormed) << c.options;
        EXPECT_EQ(written.header.deleteOnClose(), c.deleteOnClose) << c.options;
    }
}

// --- Wrapping ----------------------------------------------------------------

TEST_F(EngineCalls, WrapTextFillsTheBoxWithLinesOfWholeWordsThatFit) {
    FontWidths widths("Times New Roman", 10);
    ASSERT_TRUE(widths.ok());
    ZvInt consumed = -1, lineCount = -1;
    WrittenDocument document = build("wrap.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvFont(h, 0, 10, 0, "Times New Roman"), ZV_OK);
        consumed = zvWrapText(h, 1, 1, 3, 3, 0.17f, kWrapSentence);
        // Asked right after the wrap, because the count describes the latest zvWrapText.
        lineCount = zvWrapCount(h);
    });
    // Ties the literal 176 to the sentence. If the sentence changes, this fails first and points
    // at the number to update.
    ASSERT_EQ(std::string(kWrapSentence).size(), 176u);
    EXPECT_EQ(consumed, 176);
    std::vector<TextRecord> lines = document.fields<TextRecord>(1, REC_TEXT);
    EXPECT_EQ(lineCount, static_cast<ZvInt>(lines.size()));
    // About 12 inches of text in a 2-inch column.
    ASSERT_GE(lines.size(), 4u);

    const std::vector<std::string> words = wordsOf(kWrapSentence);
    size_t next = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextRecord& line = lines[i];
        SCOPED_TRACE("line " + std::to_string(i) + " \"" + line.text + "\"");
        EXPECT_FLOAT_EQ(line.x, 1);
        // Lines are one leading apart, starting at the top of the box: 1, 1.17, 1.34 and so on.
        EXPECT_NEAR(line.y, 1 + 0.17 * i, 1e-5);
        EXPECT_EQ(line.alignmentOrAngle, ZUVO_LEFT);
        // Each line must continue at the first word that has not been used yet. A dropped,
        // repeated or split word gives 0 here and ends the test.
        const size_t run = wordRun(words, next, line.text);
        ASSERT_GT(run, 0u) << "not the next whole words";
        next += run;
        const double width = widths.inches(line.text);
        EXPECT_LE(width, 2.0 + 1e-4);
        // The last line may be short, so the check for a full line applies only while words are
        // left over.
        if (next < words.size()) {
            EXPECT_GT(widths.inches(line.text + " " + words[next]), 2.0) << words[next];
        }
    }
    EXPECT_EQ(next, words.size());
}

// Follows an application's loop: wrap, subtract what was used, start a page, go on with the rest.
// The number returned has to include the spaces dropped at the breaks, otherwise the remainder
// would not end at exactly 0.
TEST_F(EngineCalls, WrapTextOverPagesGivesBackEveryWordOnceInOrder) {
    FontWidths widths("Times New Roman", 10);
    ASSERT_TRUE(widths.ok());
    std::vector<ZvInt> consumed;
    ZvInt lastCount = -1;
    int remaining = static_cast<int>(std::string(kWrapSentence).size());
    WrittenDocument document = build("wrap-pages.zuv", [&](ZvInt h) {
        std::string text = kWrapSentence;
        EXPECT_EQ(zvFont(h, 0, 10, 0, "Times New Roman"), ZV_OK);
        // As the demo does: a page per box until the text is used up.
        for (int pages = 0; pages < 50; ++pages) {
            const ZvInt got = zvWrapText(h, 1, 1, 3, 1.5f, 0.17f, text.c_str());
            consumed.push_back(got);
            // Nothing used means no progress, so going on would only add empty pages.
            if (got <= 0) break;
            remaining -= got;
            if (remaining < 1) break;
            EXPECT_EQ(zvNewPage(h, 0, 0, 0), ZV_OK);
            EXPECT_EQ(zvFont(h, 0, 10, 0, "Times New Roman"), ZV_OK);
            text = text.substr(static_cast<size_t>(got));
        }
        lastCount = zvWrapCount(h);
    });
    EXPECT_EQ(remaining, 0);
    // Each wrap but the last is followed by a new page, so there are as many pages as results.
    ASSERT_EQ(document.pages.size(), consumed.size());
    ASSERT_GE(document.pages.size(), 3u);

    const std::vector<std::string> words = wordsOf(kWrapSentence);
    // Counted over all pages together, so the words must also carry on correctly from the last
    // line of one page to the first of the next.
    size_t next = 0;
    for (size_t page = 1; page <= document.pages.size(); ++page) {
        std::vector<TextRecord> lines = document.fields<TextRecord>(page, REC_TEXT);
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_GE(lines.size(), 1u);
        // The second line takes up 1.17 to 1.34; a third would reach 1.51 and pass the bottom at
        // 1.5.
        EXPECT_LE(lines.size(), 2u);  // 0.5 inch holds two lines 0.17 apart
        if (page == document.pages.size()) {
            EXPECT_EQ(lastCount, static_cast<ZvInt>(lines.size()));
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE("\"" + lines[i].text + "\"");
            EXPECT_NEAR(lines[i].y, 1 + 0.17 * i, 1e-5);
            const size_t run = wordRun(words, next, lines[i].text);
            ASSERT_GT(run, 0u) << "not the next whole words";
            next += run;
            EXPECT_LE(widths.inches(lines[i].text), 2.0 + 1e-4);
            if (i + 1 < lines.size()) {
                EXPECT_GT(widths.inches(lines[i].text + " " + words[next]), 2.0);
            }
        }
    }
    EXPECT_EQ(next, words.size());
}

// The box is 3.25 inches wide, with ample room for more words beside "Note:". That the first line
// still holds just this word can only be due to the return.
TEST_F(EngineCalls, WrapTextStartsANewLineAtACarriageReturn) {
    const std::string note =
        std::string("Note:") + '\r' + "This order comes with a 30 day, money-back guarantee.";
    ZvInt consumed = -1;
    WrittenDocument document = build("wrap-return.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvFont(h, 0, 10, 0, "Times New Roman"), ZV_OK);
        consumed = zvWrapText(h, 0.75f, 7, 4, 9.5f, 0.17f, note.c_str());
    });
    // The return counts as used along with the words, so an application's remaining count reaches
    // zero.
    EXPECT_EQ(consumed, static_cast<ZvInt>(note.size()));
    std::vector<TextRecord> lines = document.fields<TextRecord>(1, REC_TEXT);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Note:");
    EXPECT_NEAR(lines[1].y, 7.17, 1e-5);
    // The words after the return, all of them, on the following lines.
    const std::vector<std::string> rest = wordsOf(note.substr(6));
    size_t next = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const size_t run = wordRun(rest, next, lines[i].text);
        ASSERT_GT(run, 0u) << lines[i].text;
        next += run;
    }
    EXPECT_EQ(next, rest.size());
}

// The three boxes fail in different ways: 0.1 inch of height is less than the leading of 0.17, a
// width of 0 holds nothing, and 0.01 inch is narrower than a letter.
TEST_F(EngineCalls, WrapTextIntoABoxWithoutRoomWritesNothing) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"lower than one leading", 1, 1, 3, 1.1f},
        {"no width", 1, 1, 1, 3},
        {"narrower than a letter", 1, 1, 1.01f, 3},
    };
    const Calls before = [](ZvInt h) {
        zvFont(h, 0, 10, 0, "Times New Roman");
        zvWrapText(h, 1, 5, 3, 7, 0.17f, "Lines that fit before.");
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZvInt consumed = -1, lineCount = -1, countBefore = -1;
        auto [plain, withWrap] = writeBoth("no-room" + std::to_string(n++), before, [&](ZvInt h) {
            before(h);
            // The earlier wrap leaves a count of at least 1. Only then does the 0 checked
            // afterwards prove that a wrap without room resets the count instead of leaving the
            // old one.
            countBefore = zvWrapCount(h);
            consumed = zvWrapText(h, c.x1, c.y1, c.x2, c.y2, 0.17f, kWrapSentence);
            lineCount = zvWrapCount(h);
        });
        EXPECT_GE(countBefore, 1);
        EXPECT_EQ(consumed, 0);
        EXPECT_EQ(lineCount, 0);
        ASSERT_FALSE(plain.empty());
        // Equal bytes mean that the failed wrap added no empty line or other trace to the page.
        EXPECT_EQ(withWrap, plain);
    }
}

// --- Labels --------------------------------------------------------------------

struct LabelPlace {
    // The label's upper left corner, in inches from the left and top of the page; its right and
    // bottom edges lie 2.625 and 1 inch further on.
    float x, y;
};

// Avery5260: 3 across, 10 down, 2.625 by 1 inch, 2.75 and 1 inch apart,
// from 0.1875 and 0.5 inch.
LabelPlace avery5260(int label) {
    // Labels count from 1 along the rows. Label 5 has index 4: column 4 % 3 = 1 and row 4 / 3 = 1,
    // so 2.9375 and 1.5. Label 30 has column 2 and row 9, so 5.6875 and 9.5.
    const int index = label - 1;
    return {0.1875f + 2.75f * static_cast<float>(index % 3),
            0.5f + 1.0f * static_cast<float>(index / 3)};
}

TEST_F(EngineCalls, LabelPositionsFollowTheSheetAndStartANewPageAfterTheLast) {
    const std::string labels = sourceTreePath("samples/include/zuvoml.ini");
    // Both values start at -1, so a call that reports success without filling them in fails the
    // position check.
    const auto expectAt = [](ZvInt h, LabelPlace expected, const std::string& how) {
        float x = -1, y = -1;
        EXPECT_EQ(zvLabelX(h, &x), ZV_OK);
        EXPECT_EQ(zvLabelY(h, &y), ZV_OK);
        EXPECT_NEAR(x, expected.x, 1e-5) << how;
        EXPECT_NEAR(y, expected.y, 1e-5) << how;
    };
    WrittenDocument document = build("label-places.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvMailInit(h, labels.c_str(), "Avery5260", 1), 0);
        // Going to label 4 crosses the end of the first row: it must be back at x = 0.1875, one
        // inch lower.
        for (int label = 1; label <= 4; ++label) {
            EXPECT_EQ(zvSetLabel(h, label), ZV_OK);
            expectAt(h, avery5260(label), "zvSetLabel " + std::to_string(label));
        }
        EXPECT_EQ(zvSetLabel(h, 1), ZV_OK);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(zvNextLabel(h), ZV_OK);
        // Label 5: one row down, one column across.
        expectAt(h, {0.1875f + 2.75f, 0.5f + 1.0f}, "four zvNextLabel from label 1");

        // Going back to label 1 must not start a page; the page count at the end allows for just
        // one new sheet.
        EXPECT_EQ(zvSetLabel(h, 1), ZV_OK);
        for (int i = 0; i < 29; ++i) EXPECT_EQ(zvNextLabel(h), ZV_OK);
        expectAt(h, avery5260(30), "29 zvNextLabel from label 1");
        // The step from label 30 is the one that starts the new page, and the position returns to
        // the first label.
        EXPECT_EQ(zvNextLabel(h), ZV_OK);
        expectAt(h, avery5260(1), "30 zvNextLabel from label 1");
    });
    // The 31st label is the first of a second sheet.
    EXPECT_EQ(document.header.pageCount(), 2);
}

// The exact place of a line is left to the engine. The test asks that each line starts within its
// label, lies below the line before it, and ends above the label's bottom edge.
TEST_F(EngineCalls, LabelTextLinesLandInsideTheirLabel) {
    const std::string labels = sourceTreePath("samples/include/zuvoml.ini");
    const float points = 9;
    // The first label, one in the middle and the last one of the sheet, so an error that grows
    // with the row or column would show.
    const int chosen[] = {1, 5, 30};
    const std::vector<std::string> lineTexts = {"Line 1", "Line 21", "Line 322", "Line 4333"};
    for (ZvInt alignment : {ZUVO_LEFT, ZUVO_CENTER, ZUVO_RIGHT}) {
        SCOPED_TRACE("alignment " + std::to_string(alignment));
        WrittenDocument document =
            build("label-lines" + std::to_string(alignment) + ".zuv", [&](ZvInt h) {
                EXPECT_EQ(zvMailInit(h, labels.c_str(), "Avery5260", alignment), 0);
                EXPECT_EQ(zvFont(h, 0, points, 0, "Times New Roman"), ZV_OK);
                for (int label : chosen) {
                    EXPECT_EQ(zvSetLabel(h, label), ZV_OK);
                    for (const std::string& line : lineTexts)
                        EXPECT_EQ(zvLabelText(h, line.c_str()), ZV_OK);
                }
            });
        std::vector<TextRecord> texts = document.fields<TextRecord>(1, REC_TEXT);
        ASSERT_EQ(texts.size(), std::size(chosen) * lineTexts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            // Four lines per label in call order: record 6 is 6 / 4 = 1, so label 5, and 6 % 4 =
            // 2, its third line.
            const int label = chosen[i / lineTexts.size()];
            const size_t line = i % lineTexts.size();
            SCOPED_TRACE("label " + std::to_string(label) + " line " + std::to_string(line));
            const LabelPlace corner = avery5260(label);
            EXPECT_EQ(texts[i].text, lineTexts[line]);
            EXPECT_EQ(texts[i].alignmentOrAngle, alignment);
            EXPECT_GE(texts[i].x, corner.x);
            EXPECT_LE(texts[i].x, corner.x + 2.625f);
            EXPECT_GE(texts[i].y, corner.y);
            // The text is taken to be one font size high: 9 / 72 = 0.125 inch below its y must
            // still be inside the label.
            EXPECT_LE(texts[i].y + points / 72, corner.y + 1.0f);
            // The first line has no line before it in its own label; the record before belongs to
            // another label.
            if (line > 0) {
                EXPECT_GT(texts[i].y, texts[i - 1].y);
            }
        }
    }
}

TEST_F(EngineCalls, PrintTemplateOutlinesEveryLabelOfTheSheet) {
    const std::string labels = sourceTreePath("samples/include/zuvoml.ini");
    WrittenDocument document = build("template.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvMailInit(h, labels.c_str(), "Avery5260", 1), 0);
        EXPECT_EQ(zvFont(h, 2, 8, 0xFF0000, "Courier New"), ZV_OK);
        EXPECT_EQ(zvPrintTemplate(h, 0), ZV_OK);
    });
    std::vector<LineRecord> lines = document.fields<LineRecord>(1, REC_LINE);
    // Four edges for each of the 30 labels, 120 in all. Rows touch, as pitch and height are both 1
    // inch, so shared edges are counted twice here but fall together in the set below.
    EXPECT_EQ(lines.size(), 30u * 4);
    // Edges in ten-thousandths of an inch, either way round.
    const auto key = [](float x1, float y1, float x2, float y2) {
        auto a = std::make_pair(std::lround(x1 * 10000), std::lround(y1 * 10000));
        auto b = std::make_pair(std::lround(x2 * 10000), std::lround(y2 * 10000));
        return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    };
    std::set<decltype(key(0, 0, 0, 0))> edges;
    for (const LineRecord& l : lines) edges.insert(key(l.x1, l.y1, l.x2, l.y2));
    for (int label = 1; label <= 30; ++label) {
        const LabelPlace c = avery5260(label);
        const float right = c.x + 2.625f, bottom = c.y + 1.0f;
        EXPECT_TRUE(edges.count(key(c.x, c.y, right, c.y))) << "top of label " << label;
        EXPECT_TRUE(edges.count(key(c.x, bottom, right, bottom))) << "bottom of label " << label;
        EXPECT_TRUE(edges.count(key(c.x, c.y, c.x, bottom))) << "left of label " << label;
        EXPECT_TRUE(edges.count(key(right, c.y, right, bottom))) << "right of label " << label;
    }
}

// A label sheet definition with one key's value replaced.
std::string sheetDefinition(const std::string& key = "", const std::string& value = "") {
    // The standard sheet fits its page: two columns of 4 inches from 0.25 end at 8.25 of 8.5, and
    // ten rows of 1 inch from 0.5 end at 10.5 of 11. A test can thus break one rule by changing
    // one value.
    const std::pair<const char*, const char*> keys[] = {
        {"PageWidth", "8.5"},   {"PageHeight", "11"}, {"TopMargin", "0.5"},
        {"LeftMargin", "0.25"}, {"Columns", "2"},     {"Rows", "10"},
        {"LabelWidth", "4"},    {"LabelHeight", "1"}, {"HorizontalPitch", "4"},
        {"VerticalPitch", "1"},
    };
    std::string text = "[Small]\r\n";
    for (const auto& [name, standard] : keys)
        text += std::string(name) + "=" + (name == key ? value : standard) + "\r\n";
    return text;
}

// Each bad row has a single fault, so the status can only mean that one. Eleven rows would end at
// 11.5 on an 11-inch page, and a pitch of 3.5 is less than the label's width of 4.
TEST_F(EngineCalls, MailInitReportsEachFaultOfTheDefinition) {
    struct Case {
        const char* name;
        std::string definition;  // empty: no file
        const char* section;
        ZvInt alignment;
        ZvInt status;
    };
    const Case cases[] = {
        {"a good sheet", sheetDefinition(), "Small", 1, ZV_LABELS_OK},
        {"no file", "", "Small", 1, ZV_LABELS_FILE_MISSING},
        {"no such section", sheetDefinition(), "Large", 1, ZV_LABELS_SECTION_MISSING},
        {"page width 0", sheetDefinition("PageWidth", "0"), "Small", 1, ZV_LABELS_BAD_PAGE_SIZE},
        {"negative margin", sheetDefinition("TopMargin", "-0.5"), "Small", 1,
         ZV_LABELS_BAD_MARGINS},
        {"no columns", sheetDefinition("Columns", "0"), "Small", 1, ZV_LABELS_BAD_COLUMNS},
        {"rows in words", sheetDefinition("Rows", "ten"), "Small", 1, ZV_LABELS_BAD_ROWS},
        {"label width 0", sheetDefinition("LabelWidth", "0"), "Small", 1, ZV_LABELS_BAD_LABEL_SIZE},
        {"pitch below the label", sheetDefinition("HorizontalPitch", "3.5"), "Small", 1,
         ZV_LABELS_BAD_PITCH},
        {"rows past the page", sheetDefinition("Rows", "11"), "Small", 1, ZV_LABELS_SHEET_OVERFLOW},
        {"alignment 3", sheetDefinition(), "Small", 3, ZV_LABELS_BAD_ALIGNMENT},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "sheet" + std::to_string(n++) + ".ini";
        if (!c.definition.empty()) {
            ASSERT_TRUE(folder_.write(name, {c.definition.begin(), c.definition.end()}));
        }
        // Every row gets a document of its own, so the good sheet from the first row cannot stay
        // in force for the bad ones.
        OpenDocument document(path(name + ".zuv"));
        ASSERT_TRUE(document.started());
        EXPECT_EQ(zvMailInit(document.handle(), path(name).c_str(), c.section, c.alignment),
                  c.status);
        // Only a good sheet opens the label calls.
        EXPECT_EQ(zvSetLabel(document.handle(), 1),
                  c.status == ZV_LABELS_OK ? ZV_OK : ZV_NO_LABELS);
        EXPECT_EQ(document.end(), ZV_OK);
    }
}

// Without a sheet there is no label to move to or write on. Besides the refusals, the test checks
// that the position variables and the file's bytes stay the same.
TEST_F(EngineCalls, LabelCallsBeforeMailInitAreRefused) {
    float x = -1, y = -1;
    auto [plain, withLabelCalls] = writeBoth(
        "no-labels", [](ZvInt h) { zvText(h, 1, 1, 0, "no labels here"); },
        [&](ZvInt h) {
            zvText(h, 1, 1, 0, "no labels here");
            EXPECT_EQ(zvPrintTemplate(h, 0), ZV_NO_LABELS);
            EXPECT_EQ(zvSetLabel(h, 1), ZV_NO_LABELS);
            EXPECT_EQ(zvLabelText(h, "Line 1"), ZV_NO_LABELS);
            EXPECT_EQ(zvNextLabel(h), ZV_NO_LABELS);
            EXPECT_EQ(zvLabelX(h, &x), ZV_NO_LABELS);
            EXPECT_EQ(zvLabelY(h, &y), ZV_NO_LABELS);
        });
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(withLabelCalls, plain);
}

// --- Argument slots ------------------------------------------------------------

TEST_F(EngineCalls, IntegerArgumentsCountOnlyTheirLowHalf) {
    StartArgs start;
    // Centimetres only when the low half alone is read: the whole slot is not 1.
    start.unit = 0x00010000 | ZV_CM;
    start.paper = 0x12340000 | kPaperA4;
    start.orientation = 0x00010000 | ZUVO_LANDSCAPE;
    // Setting the top bit makes the slot negative, while its low half is still 2.
    start.bin = static_cast<ZvInt>(0x80000000 | kBinLower);
    start.options = 0x00010000 | ZV_ZOOM_100;
    const std::string labels = sourceTreePath("samples/include/zuvoml.ini");

    const std::string name = "slots.zuv";
    OpenDocument document(path(name), start);
    ASSERT_TRUE(document.started());
    const ZvInt h = document.handle();
    const ZvInt high = 0x12340000 | h;
    // All upper bits set is what a sign-extended negative 16-bit value looks like. Together with
    // the form above it, the handle is tried with both kinds of upper half.
    const ZvInt negative = static_cast<ZvInt>(0xFFFF0000u | static_cast<uint32_t>(h));
    EXPECT_EQ(zvFont(high, static_cast<ZvInt>(0xFFFF0001), 10, 0, "Arial"), ZV_OK);
    EXPECT_EQ(zvText(negative, 2.54f, 1, 0x00010002, "right"), ZV_OK);
    // 0x005A in the low half is 90 degrees, the angle checked in the record below.
    EXPECT_EQ(zvAngleText(high, 1, 1, 0x0001005A, "ninety"), ZV_OK);
    EXPECT_EQ(zvPageNo(high, 1, 2, 0x00020001, static_cast<ZvInt>(0xFFFF0000)), ZV_OK);
    EXPECT_EQ(zvMailInit(negative, labels.c_str(), "Avery5260", 0x00030002), 0);
    EXPECT_EQ(zvSetLabel(high, 0x00010002), ZV_OK);
    float x = -1;
    EXPECT_EQ(zvLabelX(negative, &x), ZV_OK);
    // Label 2 starts at 0.1875 + 2.75 = 2.9375 inches, and the document counts in centimetres, so
    // 7.46125 is expected.
    EXPECT_NEAR(x, avery5260(2).x * 2.54, 1e-4);
    EXPECT_EQ(zvNewPage(negative, 0x00010000 | kPaperLegal, 0x00020000 | ZUVO_PORTRAIT,
                        0x00030000 | kBinManual),
              ZV_OK);
    // Called directly and not through the holder, so that the holder's end() below is a true
    // second attempt on the same document.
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

// The expected results are literal numbers, so the test also notices a changed constant in the
// header.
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
    // Filling the array makes the calls, row by row; the loop after it only inspects the results.
    // No label sheet has been loaded, which the last row depends on.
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
        // Sign extension must reach the top: -4 is 0xFFFFFFFC, upper half 0xFFFF. With an empty
        // upper half it would read as 65532, which looks like a success.
        EXPECT_EQ(static_cast<uint32_t>(c.result) >> 16, 0xFFFFu) << c.call;
        // Gives back a handle that a start should not have returned, but leaves the test's own
        // document to its holder.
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
    // Stored as functions so that the same table can run at several points of a document.
    // zvWrapText reports a refusal as 0 characters used, not as an error code.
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
    // The place is part of the message, because a failure may depend on what the document holds
    // when the call is made.
    const auto refuseAll = [&](ZvInt h, const char* where) {
        for (const Case& c : cases) EXPECT_EQ(c.run(h), c.expected) << c.name << " " << where;
    };
    // Both files come from this one sequence, so they cannot drift apart when it is edited. The
    // bad calls run after the first font, on the new page and at the end.
    const auto good = [&](ZvInt h, bool withBad) {
        EXPECT_EQ(zvFont(h, 1, 12, 0xFF0000, "Arial"), ZV_OK);
        if (withBad) refuseAll(h, "after the first font");
        EXPECT_EQ(zvBookmark(h, "First"), ZV_OK);
        EXPECT_EQ(zvText(h, 1, 1, 1, "Good text"), ZV_OK);
        EXPECT_EQ(zvLine(h, 1, 2, 7, 2, 0.5f, 0xFF), ZV_OK);
        // A rectangle may have the width -1, for no border, while the table expects zvLine to
        // refuse it.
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
    // Guards the comparison: two failed writes would give equal, empty results.
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(withBad, plain);
    EXPECT_TRUE(readWrittenDocument(path("bad-arguments-more.zuv")).wellFormed);
}

}  // namespace
}  // namespace zuvo::engine_test
