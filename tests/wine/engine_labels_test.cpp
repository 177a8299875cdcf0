// Label sheets: zvMailInit's checks of a definition, where labels and their
// lines land, the template, and the label calls refused before zvMailInit.
#include "tests/wine/engine_calls_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zuvo::engine_test {
namespace {

// The label calls move a current label, by a jump (zvSetLabel) or by one step (zvNextLabel), and
// zvLabelX and zvLabelY read back its corner. No text is written, so the page count at the end
// shows what the moves alone did to the document.
TEST_F(EngineCalls, LabelPositionsFollowTheSheetAndStartANewPageAfterTheLast) {
    const std::string labels = labelsPath();
    // Both outputs start at -1, a place no label on the sheet has, so a call that answers ZV_OK
    // without filling them in fails the position check.
    const auto expectAt = [](ZvInt h, LabelPlace expected, const std::string& how) {
        float x = -1, y = -1;
        EXPECT_EQ(zvLabelX(h, &x), ZV_OK);
        EXPECT_EQ(zvLabelY(h, &y), ZV_OK);
        EXPECT_NEAR(x, expected.x, 1e-5) << how;
        EXPECT_NEAR(y, expected.y, 1e-5) << how;
    };
    WrittenDocument document = build("label-places.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvMailInit(h, labels.c_str(), "Avery5260", 1), 0);
        for (int label = 1; label <= 4; ++label) {
            EXPECT_EQ(zvSetLabel(h, label), ZV_OK);
            expectAt(h, avery5260(label), "zvSetLabel " + std::to_string(label));
        }
        // The jumps back to label 1, here and below, must stay on the same sheet: a page added by
        // either would raise the final count above 2.
        EXPECT_EQ(zvSetLabel(h, 1), ZV_OK);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(zvNextLabel(h), ZV_OK);
        // Label 5: one row down, one column across.
        expectAt(h, {0.1875f + 2.75f, 0.5f + 1.0f}, "four zvNextLabel from label 1");

        // Twenty-nine steps from label 1 end on label 30, the last of the sheet, still without a
        // new page. The step after that has to wrap round to label 1's place.
        EXPECT_EQ(zvSetLabel(h, 1), ZV_OK);
        for (int i = 0; i < 29; ++i) EXPECT_EQ(zvNextLabel(h), ZV_OK);
        expectAt(h, avery5260(30), "29 zvNextLabel from label 1");
        EXPECT_EQ(zvNextLabel(h), ZV_OK);
        expectAt(h, avery5260(1), "30 zvNextLabel from label 1");
    });
    // The 31st label is the first of a second sheet.
    EXPECT_EQ(document.header.pageCount(), 2);
}

// One document per alignment, with four lines in each of three labels. Every stored text must have
// its position inside its own label's box of 2.625 by 1 inches.
TEST_F(EngineCalls, LabelTextLinesLandInsideTheirLabel) {
    const std::string labels = labelsPath();
    const float points = 9;
    // The first label, one from the second row and column, and the last of the sheet. Going from
    // one to a higher one starts no page, so all the texts are looked for on page 1.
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
                    // The engine places each line itself: the test passes no position, and the
                    // checks below only ask that the lines move downwards and fit.
                    for (const std::string& line : lineTexts)
                        EXPECT_EQ(zvLabelText(h, line.c_str()), ZV_OK);
                }
            });
        // Three labels of four lines make 12 records. The count is asserted because a surplus
        // record would index past the end of chosen in the loop.
        std::vector<TextRecord> texts = document.fields<TextRecord>(1, REC_TEXT);
        ASSERT_EQ(texts.size(), std::size(chosen) * lineTexts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            const int label = chosen[i / lineTexts.size()];
            const size_t line = i % lineTexts.size();
            SCOPED_TRACE("label " + std::to_string(label) + " line " + std::to_string(line));
            const LabelPlace corner = avery5260(label);
            EXPECT_EQ(texts[i].text, lineTexts[line]);
            EXPECT_EQ(texts[i].alignmentOrAngle, alignment);
            EXPECT_GE(texts[i].x, corner.x);
            // Only the stored x is held to the box. The width of the text is not measured, so a
            // long line running over the edge would not show here.
            EXPECT_LE(texts[i].x, corner.x + 2.625f);
            EXPECT_GE(texts[i].y, corner.y);
            // Points become inches by dividing by 72, so 9 points take 0.125 inch. In label 1,
            // whose box ends at 1.5, a line may start no lower than 1.375.
            EXPECT_LE(texts[i].y + points / 72, corner.y + 1.0f);
            // The first line of a label has nothing to compare with: the record before it belongs
            // to another label, and for record 0 there is none.
            if (line > 0) {
                EXPECT_GT(texts[i].y, texts[i - 1].y);
            }
        }
    }
}

// The count of lines and the lookup of edges work together: the count catches extra or doubled
// lines, the lookup catches lines in the wrong place.
TEST_F(EngineCalls, PrintTemplateOutlinesEveryLabelOfTheSheet) {
    const std::string labels = labelsPath();
    WrittenDocument document = build("template.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvMailInit(h, labels.c_str(), "Avery5260", 1), 0);
        EXPECT_EQ(zvFont(h, 2, 8, 0xFF0000, "Courier New"), ZV_OK);
        EXPECT_EQ(zvPrintTemplate(h, 0), ZV_OK);
    });
    std::vector<LineRecord> lines = document.fields<LineRecord>(1, REC_LINE);
    // Each label has four lines of its own. Rows stand 1 inch apart and labels are 1 inch high, so
    // the bottom of label 1 and the top of label 4 coincide, yet both must be drawn.
    EXPECT_EQ(lines.size(), 30u * 4);
    // Edges in ten-thousandths of an inch, either way round.
    const auto key = [](float x1, float y1, float x2, float y2) {
        // Rounding to whole numbers lets edges match although the engine and the test may reach
        // them by different float sums: 2.8125, the right edge of label 1, becomes 28125.
        auto a = std::make_pair(std::lround(x1 * 10000), std::lround(y1 * 10000));
        auto b = std::make_pair(std::lround(x2 * 10000), std::lround(y2 * 10000));
        return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    };
    // The set merges coinciding edges, so its size is below 120; that is why the count is taken
    // from the records and not from here.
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
    // The standard values just fit the page: 0.25 + 2 * 4 = 8.25 of 8.5 inches across, and 0.5 +
    // 10 * 1 = 10.5 of 11 down. An eleventh row would need 11.5.
    const std::pair<const char*, const char*> keys[] = {
        {"PageWidth", "8.5"},   {"PageHeight", "11"}, {"TopMargin", "0.5"},
        {"LeftMargin", "0.25"}, {"Columns", "2"},     {"Rows", "10"},
        {"LabelWidth", "4"},    {"LabelHeight", "1"}, {"HorizontalPitch", "4"},
        {"VerticalPitch", "1"},
    };
    std::string text = "[Small]\r\n";
    // With the default empty key no name matches and the good sheet comes out. A misspelt key does
    // the same without notice, so a new case must use a name from the list exactly.
    for (const auto& [name, standard] : keys)
        text += std::string(name) + "=" + (name == key ? value : standard) + "\r\n";
    return text;
}

// Each faulty case departs from the good sheet in a single point, so the status can be tied to
// that one fault.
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
        // The number rises for the case without a file too, so the name it passes to zvMailInit is
        // not one that an earlier case wrote.
        const std::string name = "sheet" + std::to_string(n++) + ".ini";
        if (!c.definition.empty()) {
            ASSERT_TRUE(folder_.write(name, {c.definition.begin(), c.definition.end()}));
        }
        // A fresh document for each case keeps the labels set up by the good sheet from opening
        // the label calls in the cases after it.
        OpenDocument document(path(name + ".zuv"));
        ASSERT_TRUE(document.started());
        EXPECT_EQ(zvMailInit(document.handle(), path(name).c_str(), c.section, c.alignment),
                  c.status);
        // Only a good sheet opens the label calls.
        EXPECT_EQ(zvSetLabel(document.handle(), 1),
                  c.status == ZV_LABELS_OK ? ZV_OK : ZV_NO_LABELS);
        // A refused definition must not spoil the document: it still ends with ZV_OK.
        EXPECT_EQ(document.end(), ZV_OK);
    }
}

// Two documents are written with the same text, one of them with the refused calls added. Equal
// results show that a refusal leaves no trace in the document.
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
    // A refused query must leave the caller's variables as they were, not set them to zero.
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    // Without this, two documents that both failed to be written would compare as equal.
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(withLabelCalls, plain);
}

}  // namespace
}  // namespace zuvo::engine_test
