// Each of the engine's drawing and page calls, and the start options, as
// the records and header fields of the document written.
#include "tests/wine/engine_calls_fixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace zuvo::engine_test {
namespace {

// The table serves both as arguments of the calls and as the expected records, so each value must
// come back unchanged and in the order of the calls.
TEST_F(EngineCalls, FontRecordsCarryStyleSizeColourAndFace) {
    // Face names are stored as given, with no check against a list of fonts: "Time New Roman" has
    // to come back with its spelling untouched. The sizes with fractions, 20.5 and 7.25, must not
    // be rounded.
    const FontRecord fonts[] = {
        {ZUVO_FONTNORMAL, 12, 0x000000, "Times New Roman"},
        {ZUVO_FONTBOLD, 18, 0xFF0000, "Arial"},
        {ZUVO_FONTITALIC, 9, 0x008000, "Time New Roman"},
        {ZUVO_FONTBOLD | ZUVO_FONTITALIC | ZUVO_FONTUNDERLINE, 8, 0x0000FF, "Courier New"},
        {ZUVO_FONTSTRIKEOUT, 20.5f, 0x00FFFF, "Arial"},
        {15, 7.25f, 0xE0E0E0, "Courier New"},
    };
    WrittenDocument document = build("fonts.zuv", [&](ZvInt h) {
        for (const FontRecord& f : fonts)
            EXPECT_EQ(zvFont(h, f.style, f.size, f.colour, f.faceName.c_str()), ZV_OK);
    });
    expectSameRecords(document.fields<FontRecord>(1, REC_FONT), fonts, "font");
}

TEST_F(EngineCalls, TextRecordsKeepPositionAlignmentAndText) {
    // Three of the four share x = 4.25 and differ in alignment, as does the last: the record keeps
    // the x that was passed and the alignment beside it, not a left edge worked out from the
    // text's width.
    const TextRecord texts[] = {
        {4.25f, 3.5f, ZUVO_RIGHT, "Text can be right justified!"},
        {4.25f, 3.75f, ZUVO_CENTER, "Text can be centered!"},
        {4.25f, 3.95f, ZUVO_LEFT, "Text can be left justified!"},
        {4.25f, 4.15f, ZUVO_DECIMAL, "inally, decimal aligned   $9.99"},
    };
    WrittenDocument document = build("text.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvFont(h, 0, 10, 0, "Times New Roman"), ZV_OK);
        for (const TextRecord& t : texts)
            EXPECT_EQ(zvText(h, t.x, t.y, t.alignmentOrAngle, t.text.c_str()), ZV_OK);
    });
    expectSameRecords(document.fields<TextRecord>(1, REC_TEXT), texts, "text");
}

// Angled texts use the same TextRecord as plain ones, but under their own code, and
// alignmentOrAngle then holds degrees.
TEST_F(EngineCalls, AngleTextRecordsKeepTheirAngle) {
    // Angle 0 is the edge case: it must still be written as REC_ANGLETEXT and not turn into a
    // plain text, which the last check of the test would find.
    const ZvInt angles[] = {0, 30, 180, 270, 330};
    WrittenDocument document = build("angles.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvFont(h, 1, 14, 0xFF00FF, "Times New Roman"), ZV_OK);
        for (ZvInt angle : angles) {
            const std::string text = "This text is at " + std::to_string(angle) + " degrees";
            EXPECT_EQ(zvAngleText(h, 5, 5.5f, angle, text.c_str()), ZV_OK);
        }
    });
    std::vector<TextRecord> texts = document.fields<TextRecord>(1, REC_ANGLETEXT);
    // Asserted, not just expected, since the loop uses the record's index to look into angles.
    ASSERT_EQ(texts.size(), std::size(angles));
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_FLOAT_EQ(texts[i].x, 5);
        EXPECT_FLOAT_EQ(texts[i].y, 5.5f);
        EXPECT_EQ(texts[i].alignmentOrAngle, angles[i]);
        EXPECT_EQ(texts[i].text, "This text is at " + std::to_string(angles[i]) + " degrees");
    }
    EXPECT_TRUE(document.records(1, REC_TEXT).empty());
}

// zvPageNo and zvPageCount take the same arguments and fill the same NumberRecord; only the
// record's code tells them apart.
TEST_F(EngineCalls, PageNumberAndPageCountRecordsKeepAlignmentAndAngle) {
    struct Case {
        bool total;  // zvPageCount, else zvPageNo
        float x, y;
        ZvInt alignment, angle;
    };
    // The two kinds alternate, so that their order among each other is tested as well as their
    // fields.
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
    // The records are picked from the page by hand because fields() takes one code at a time and
    // would lose the order between the two kinds. The font record is passed over.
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

TEST_F(EngineCalls, LineAndRectangleRecordsKeepCornersWidthsAndColours) {
    // The third line runs from right to left, from (8, 1) to (1, 9). Its ends must stay in the
    // order given, without being sorted into a left and a right one.
    const LineRecord lines[] = {
        {4.25f, 3.25f, 4.25f, 4.35f, 0, 0x000000},
        {0.4f, 10.25f, 8.2f, 10.25f, 0.5f, 0xFF0000},
        {8, 1, 1, 9, 12, 0x123456},
    };
    // In RectRecord, as in zvRect's arguments, the fill colour comes before the border colour. A
    // border width of -1 is stored as it stands, and the border colour is kept even then.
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
    // Lines and rectangles are fetched separately by code, so only the order within each kind is
    // checked, not that all lines come before the rectangles.
    expectSameRecords(document.fields<LineRecord>(1, REC_LINE), lines, "line");
    expectSameRecords(document.fields<RectRecord>(1, REC_RECT), rects, "rectangle");
}

// The four numbers are two corners, not a corner and a size: the box runs from (0.5, 0.5) to (2,
// 1), making the picture 1.5 inches wide and 0.5 high.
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
    // The length stored in the record is checked apart from the bytes themselves, so that a wrong
    // length is reported on its own. The cast matches the field's signed 32-bit type.
    EXPECT_EQ(graphics[0].declaredLength, static_cast<int32_t>(file.size()));
    EXPECT_EQ(graphics[0].data, file);
    // The document carries the picture; it does not point at the file.
    EXPECT_TRUE(document.records(1, REC_GRAPHIC).empty());
}

// The call with the missing file comes last in an otherwise equal document. Both results must be
// the same, so no empty or half-written picture record may remain.
TEST_F(EngineCalls, GraphicOfAMissingFileIsRefusedAndWritesNothing) {
    const std::string missing = path("no-such-picture.bmp");
    // Both documents run this one function, which leaves the refused call as the only difference
    // between them.
    const Calls text = [](ZvInt h) {
        zvFont(h, 0, 10, 0, "Arial");
        zvText(h, 1, 1, 0, "beside the picture");
    };
    auto [plain, withMissing] = writeBoth("missing-graphic", text, [&](ZvInt h) {
        text(h);
        EXPECT_EQ(zvGraphic(h, 0.5f, 0.5f, 2, 1, missing.c_str()), ZV_BAD_ARGUMENT);
    });
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(withMissing, plain);
}

// A bookmark takes no page argument: it belongs to the page being written when it is made. Two on
// one page are both kept.
TEST_F(EngineCalls, BookmarksKeepTheirPagesInOrder) {
    WrittenDocument document = build("bookmarks.zuv", [](ZvInt h) {
        EXPECT_EQ(zvBookmark(h, "Lovelace, Ada"), ZV_OK);
        EXPECT_EQ(zvNewPage(h, 0, 1, 0), ZV_OK);
        EXPECT_EQ(zvBookmark(h, "Rex"), ZV_OK);
        EXPECT_EQ(zvBookmark(h, "Bella"), ZV_OK);
        EXPECT_EQ(zvNewPage(h, 0, 0, 0), ZV_OK);
        EXPECT_EQ(zvBookmark(h, "Babbage, Charles"), ZV_OK);
    });
    // The order is that of the calls, not of the alphabet: "Rex" stays before "Bella", and
    // "Babbage, Charles" comes last.
    const std::vector<std::pair<int16_t, std::string>> expected = {
        {1, "Lovelace, Ada"}, {2, "Rex"}, {2, "Bella"}, {3, "Babbage, Charles"}};
    ASSERT_EQ(document.bookmarks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(document.bookmarks[i].page, expected[i].first) << i;
        EXPECT_EQ(document.bookmarks[i].title, expected[i].second) << i;
    }
    // The document starts with a page of its own, so two zvNewPage calls make three.
    EXPECT_EQ(document.header.pageCount(), 3);
}

TEST_F(EngineCalls, NewPageTakesItsOwnSetupAndZeroPaperAndBinFromTheStart) {
    // The values from the start apply to the first page and are what a zero in zvNewPage falls
    // back on.
    StartArgs start;
    start.paper = kPaperA4;
    start.orientation = ZUVO_PORTRAIT;
    start.bin = kBinLower;
    struct Case {
        ZvInt paper, orientation, bin;  // given to zvNewPage
        int16_t storedPaper, storedOrientation, storedBin;
    };
    // Zero means the setup of the start, not of the page before: the second case follows a Legal
    // page and the last an A5 page, and both must store A4. Orientation has no such fallback and
    // is stored as passed.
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
    // One page more than there are cases, because the first page exists before any zvNewPage.
    ASSERT_EQ(document.pages.size(), std::size(cases) + 1);
    const StoredPageSetup& first = document.pages[0].setup;
    EXPECT_EQ(std::make_tuple(first.paperSize, first.orientation, first.source),
              std::make_tuple(kPaperA4, ZUVO_PORTRAIT, kBinLower));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The first case made the second page, so case 0 is found in pages[1] and is called page 2
        // in the message.
        const StoredPageSetup& setup = document.pages[i + 1].setup;
        EXPECT_EQ(
            std::make_tuple(setup.paperSize, setup.orientation, setup.source),
            std::make_tuple(cases[i].storedPaper, cases[i].storedOrientation, cases[i].storedBin))
            << "page " << i + 2;
    }
}

// One options value is split over several header fields: the zoom, the view flags, and three
// permissions.
TEST_F(EngineCalls, StartOptionsBecomeTheHeadersZoomFlagsAndCommands) {
    struct Case {
        ZvInt options;
        int32_t zoom;
        int32_t viewFlags;
        int16_t save, mail, fax;
    };
    // The ZV_NO_ options work in reverse: setting one turns its permission from 1 to 0. Without a
    // zoom option the zoom is 0, and ZV_SHRINK_BELOW_100 goes to the view flags alone, leaving a
    // zoom given with it as it was.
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
        // No content call is made, and the document still has its one page, as the page count
        // below expects.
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
        // No option in the table may set this field or the next one.
        EXPECT_EQ(header.deleteOnClose(), 0);
        EXPECT_EQ(header.savedCopy(), 0);
        EXPECT_EQ(header.pageCount(), 1);
    }
}

// Positions passed in centimetres are divided by 2.54 before they are stored, while font sizes,
// line widths and border widths pass through unchanged.
TEST_F(EngineCalls, CentimetreDocumentStoresInchesAndReportsLabelsInCentimetres) {
    StartArgs start;
    start.unit = ZV_CM;
    const std::string bitmap = bitmapPath();
    const std::string labels = labelsPath();
    // Filled in by the calls below while the document is still open, and checked after it has been
    // read back.
    float labelX = -1, labelY = -1;
    WrittenDocument document = build(
        "centimetres.zuv",
        [&](ZvInt h) {
            EXPECT_EQ(zvFont(h, 0, 12, 0, "Arial"), ZV_OK);
            EXPECT_EQ(zvText(h, 2.54f, 5.08f, 0, "one inch over"), ZV_OK);
            EXPECT_EQ(zvLine(h, 2.54f, 2.54f, 7.62f, 2.54f, 1.5f, 0), ZV_OK);
            EXPECT_EQ(zvRect(h, 1.27f, 2.54f, 5.08f, 7.62f, 2, 0xFFFFFF, 0), ZV_OK);
            EXPECT_EQ(zvGraphic(h, 2.54f, 2.54f, 5.08f, 3.81f, bitmap.c_str()), ZV_OK);
            // The sheet's definition is the same one the inch tests use, so the unit of the
            // document must not change how its measures are read, only how positions are reported.
            EXPECT_EQ(zvMailInit(h, labels.c_str(), "Avery5260", 0), 0);
            EXPECT_EQ(zvSetLabel(h, 5), ZV_OK);
            EXPECT_EQ(zvLabelX(h, &labelX), ZV_OK);
            EXPECT_EQ(zvLabelY(h, &labelY), ZV_OK);
        },
        start);
    std::vector<TextRecord> texts = document.fields<TextRecord>(1, REC_TEXT);
    // Choosing a label writes no text, so the single zvText call accounts for the only record.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_FLOAT_EQ(texts[0].x, 1.0f);
    EXPECT_FLOAT_EQ(texts[0].y, 2.0f);
    std::vector<FontRecord> fonts = document.fields<FontRecord>(1, REC_FONT);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_FLOAT_EQ(fonts[0].size, 12);  // points in any unit
    std::vector<LineRecord> lines = document.fields<LineRecord>(1, REC_LINE);
    ASSERT_EQ(lines.size(), 1u);
    // 2.54 cm is 1 inch and 7.62 cm is 3. The width of 1.5 would have come out near 0.59 had it
    // been converted too.
    EXPECT_FLOAT_EQ(lines[0].x1, 1.0f);
    EXPECT_FLOAT_EQ(lines[0].x2, 3.0f);
    EXPECT_FLOAT_EQ(lines[0].y2, 1.0f);
    EXPECT_FLOAT_EQ(lines[0].width, 1.5f);
    std::vector<RectRecord> rects = document.fields<RectRecord>(1, REC_RECT);
    ASSERT_EQ(rects.size(), 1u);
    // 1.27 / 2.54 = 0.5 for the left side and 7.62 / 2.54 = 3 for the bottom.
    EXPECT_FLOAT_EQ(rects[0].x1, 0.5f);
    EXPECT_FLOAT_EQ(rects[0].y2, 3.0f);
    EXPECT_FLOAT_EQ(rects[0].borderWidth, 2);
    std::vector<EmbeddedGraphicRecord> graphics =
        document.fields<EmbeddedGraphicRecord>(1, REC_EMBEDGRAPHIC);
    ASSERT_EQ(graphics.size(), 1u);
    // The picture's box is converted like any other: 5.08 / 2.54 = 2 and 3.81 / 2.54 = 1.5.
    EXPECT_FLOAT_EQ(graphics[0].x2, 2.0f);
    EXPECT_FLOAT_EQ(graphics[0].y2, 1.5f);
    // Label 5 stands at 2.9375 by 1.5 inches.
    EXPECT_NEAR(labelX, 2.9375 * 2.54, 1e-4);
    // The way back multiplies: 1.5 inches are reported as 3.81 cm, and the 2.9375 above as
    // 7.46125.
    EXPECT_NEAR(labelY, 1.5 * 2.54, 1e-4);
}

}  // namespace
}  // namespace zuvo::engine_test
