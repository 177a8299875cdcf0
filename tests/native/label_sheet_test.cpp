/*
 * Checks how a label sheet definition is read from INI text, validated and turned into label
 * positions. Most tests build their text with sheetWith, which changes or drops one key of a known
 * good sheet, so that a status can be traced to that key. readLabelSheet returns the first fault
 * as a status and fills the caller's sheet only on success; labelsPerSheet and labelCorner then
 * work from the filled sheet. Two tests read the sheets in samples/include/zuvoml.ini, so they
 * need ZUVO_SOURCE_DIR to lead to the repository root.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/label_sheet.h"
#include "engine/include/zuvo32.h"

#ifndef ZUVO_SOURCE_DIR
// Must be a string literal, because the tests join it to the rest of the path by placing the two
// literals side by side.
#define ZUVO_SOURCE_DIR "."  // the repository root as the working directory
#endif

namespace zuvo {
namespace {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// A 3 x 10 sheet of 2.625 x 1 in labels on letter paper.
const KeyValues kGoodSheet = {
    {"PageWidth", "8.5"},     {"PageHeight", "11"}, {"TopMargin", "0.5"},
    {"LeftMargin", "0.1875"}, {"Columns", "3"},     {"Rows", "10"},
    {"LabelWidth", "2.625"},  {"LabelHeight", "1"}, {"HorizontalPitch", "2.75"},
    {"VerticalPitch", "1"},
};

// Stands for a key that is left out altogether, as opposed to one that is present with an empty
// value.
const std::optional<std::string> kRemoved;

// The good sheet under [Sheet] with one key given another value, or removed.
std::string sheetWith(const std::string& key, const std::optional<std::string>& value) {
    // The [Other] section comes first and has a Columns of its own, so a reader that ignored
    // section borders would find 1 column instead of 3.
    std::string text = "; fixture\n[Other]\nColumns=1\n\n[Sheet]\n";
    for (const auto& [name, goodValue] : kGoodSheet) {
        // A key that matches no name in kGoodSheet leaves the sheet complete, which is how the
        // tests get the unchanged one.
        if (name != key) {
            text += name + "=" + goodValue + "\n";
        } else if (value) {
            text += name + "=" + *value + "\n";
        }
    }
    return text;
}

std::string readFile(const std::string& path) {
    // Binary mode keeps the line ends as they are in the file. If the file cannot be opened,
    // nothing is copied and the result is an empty string.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

TEST(LabelSheet, ReadsAGoodSheet) {
    LabelSheet sheet;
    // The section is written [Sheet] in the text, so asking for "sheet" also checks that letter
    // case does not matter.
    ASSERT_EQ(readLabelSheet(sheetWith("", kRemoved), "sheet", sheet), ZV_LABELS_OK);
    EXPECT_FLOAT_EQ(sheet.pageWidth, 8.5f);
    EXPECT_FLOAT_EQ(sheet.pageHeight, 11.0f);
    EXPECT_FLOAT_EQ(sheet.topMargin, 0.5f);
    EXPECT_FLOAT_EQ(sheet.leftMargin, 0.1875f);
    EXPECT_EQ(sheet.columns, 3);
    EXPECT_EQ(sheet.rows, 10);
    EXPECT_FLOAT_EQ(sheet.labelWidth, 2.625f);
    EXPECT_FLOAT_EQ(sheet.labelHeight, 1.0f);
    EXPECT_FLOAT_EQ(sheet.horizontalPitch, 2.75f);
    EXPECT_FLOAT_EQ(sheet.verticalPitch, 1.0f);
    EXPECT_EQ(labelsPerSheet(sheet), 30);
}

TEST(LabelSheet, ReportsTheFirstFaultOfADefinition) {
    struct Case {
        const char* key;
        std::optional<std::string> value;
        int16_t status;
    };
    // The good sheet ends at 0.1875 + 2 x 2.75 + 2.625 = 8.3125 across and 0.5 + 9 x 1 + 1 = 10.5
    // down. A left margin of 0.375 moves the right edge to exactly 8.5, which still fits; 0.38
    // makes it 8.505 and overflows. A pitch of 2.6 is refused as a pitch, since labels 2.625 wide
    // would overlap. 101 columns are refused as a count, not as an overflow.
    const Case cases[] = {
        // Values that are still good.
        {"LeftMargin", "0", ZV_LABELS_OK},
        {"TopMargin", "+0.5", ZV_LABELS_OK},
        {"LabelWidth", ".5", ZV_LABELS_OK},
        {"LeftMargin", "000.18750", ZV_LABELS_OK},
        {"Columns", "1", ZV_LABELS_OK},
        {"HorizontalPitch", "2.625", ZV_LABELS_OK},  // labels touching
        {"LeftMargin", "0.375", ZV_LABELS_OK},       // the last column ends on the page edge
        {"TopMargin", "1", ZV_LABELS_OK},
        {"PageWidth", "8.5 ", ZV_LABELS_OK},  // trailing space trimmed
        // Page size.
        {"PageWidth", kRemoved, ZV_LABELS_BAD_PAGE_SIZE},
        {"PageHeight", "0", ZV_LABELS_BAD_PAGE_SIZE},
        {"PageWidth", "-8.5", ZV_LABELS_BAD_PAGE_SIZE},
        {"PageWidth", "8.5x", ZV_LABELS_BAD_PAGE_SIZE},
        {"PageHeight", "", ZV_LABELS_BAD_PAGE_SIZE},
        {"PageHeight", "nan", ZV_LABELS_BAD_PAGE_SIZE},
        {"PageHeight", "inf", ZV_LABELS_BAD_PAGE_SIZE},
        {"PageWidth", "8,5", ZV_LABELS_BAD_PAGE_SIZE},
        {"PageWidth", "1e1", ZV_LABELS_BAD_PAGE_SIZE},
        {"PageWidth", "8.5.1", ZV_LABELS_BAD_PAGE_SIZE},
        {"PageWidth", ".", ZV_LABELS_BAD_PAGE_SIZE},
        {"PageWidth", "1" + std::string(400, '0'), ZV_LABELS_BAD_PAGE_SIZE},  // beyond a float
        // Margins.
        {"TopMargin", kRemoved, ZV_LABELS_BAD_MARGINS},
        {"LeftMargin", "-0.1", ZV_LABELS_BAD_MARGINS},
        {"TopMargin", "half", ZV_LABELS_BAD_MARGINS},
        {"LeftMargin", "0.1875in", ZV_LABELS_BAD_MARGINS},
        {"TopMargin", ".", ZV_LABELS_BAD_MARGINS},
        {"LeftMargin", "-", ZV_LABELS_BAD_MARGINS},
        // Columns and rows.
        {"Columns", kRemoved, ZV_LABELS_BAD_COLUMNS},
        {"Columns", "0", ZV_LABELS_BAD_COLUMNS},
        {"Columns", "-3", ZV_LABELS_BAD_COLUMNS},
        {"Columns", "2.5", ZV_LABELS_BAD_COLUMNS},
        {"Columns", "3.0", ZV_LABELS_BAD_COLUMNS},
        {"Columns", "3x", ZV_LABELS_BAD_COLUMNS},
        {"Columns", "101", ZV_LABELS_BAD_COLUMNS},
        {"Columns", "99999999999", ZV_LABELS_BAD_COLUMNS},
        {"Rows", kRemoved, ZV_LABELS_BAD_ROWS},
        {"Rows", "0", ZV_LABELS_BAD_ROWS},
        {"Rows", "ten", ZV_LABELS_BAD_ROWS},
        // Label size.
        {"LabelWidth", kRemoved, ZV_LABELS_BAD_LABEL_SIZE},
        {"LabelHeight", "0", ZV_LABELS_BAD_LABEL_SIZE},
        {"LabelWidth", "-2.625", ZV_LABELS_BAD_LABEL_SIZE},
        {"LabelHeight", "1 in", ZV_LABELS_BAD_LABEL_SIZE},
        // Pitch.
        {"HorizontalPitch", kRemoved, ZV_LABELS_BAD_PITCH},
        {"VerticalPitch", kRemoved, ZV_LABELS_BAD_PITCH},
        {"HorizontalPitch", "2.6", ZV_LABELS_BAD_PITCH},
        {"VerticalPitch", "0.99", ZV_LABELS_BAD_PITCH},
        {"VerticalPitch", "1x", ZV_LABELS_BAD_PITCH},
        // Overflow, across and down.
        {"LeftMargin", "0.38", ZV_LABELS_SHEET_OVERFLOW},
        {"Columns", "4", ZV_LABELS_SHEET_OVERFLOW},
        {"HorizontalPitch", "2.9", ZV_LABELS_SHEET_OVERFLOW},
        {"PageWidth", "8.3", ZV_LABELS_SHEET_OVERFLOW},
        {"Rows", "11", ZV_LABELS_SHEET_OVERFLOW},
        {"TopMargin", "1.01", ZV_LABELS_SHEET_OVERFLOW},
        {"VerticalPitch", "1.1", ZV_LABELS_SHEET_OVERFLOW},
    };
    for (const Case& c : cases) {
        // A new sheet for each case, so nothing read by an earlier case can carry over.
        LabelSheet sheet;
        EXPECT_EQ(readLabelSheet(sheetWith(c.key, c.value), "Sheet", sheet), c.status)
            << c.key << "=" << c.value.value_or("(removed)");
    }
}

TEST(LabelSheet, EarlierFaultsAreReportedFirst) {
    // The text has several faults at once: a negative top margin, zero columns and no left margin,
    // rows or label size. Only the margins may be reported, because they are checked before the
    // columns.
    std::string text = "[Sheet]\nPageWidth=8.5\nPageHeight=11\nTopMargin=-1\nColumns=0\n";
    LabelSheet sheet;
    EXPECT_EQ(readLabelSheet(text, "Sheet", sheet), ZV_LABELS_BAD_MARGINS);
    // With no keys at all, page size is the first check to fail. The section itself exists, so the
    // status is not ZV_LABELS_SECTION_MISSING.
    EXPECT_EQ(readLabelSheet("[Sheet]\n", "Sheet", sheet), ZV_LABELS_BAD_PAGE_SIZE);
}

TEST(LabelSheet, MissingSectionAndKeysOfOtherSections) {
    LabelSheet sheet;
    EXPECT_EQ(readLabelSheet(sheetWith("", kRemoved), "Avery5260", sheet),
              ZV_LABELS_SECTION_MISSING);
    EXPECT_EQ(readLabelSheet("", "Sheet", sheet), ZV_LABELS_SECTION_MISSING);
    // The good keys stand under [Sheet]; [Other] has only Columns.
    EXPECT_EQ(readLabelSheet(sheetWith("", kRemoved), "Other", sheet), ZV_LABELS_BAD_PAGE_SIZE);
}

TEST(LabelSheet, FailedReadLeavesTheSheetAsItWas) {
    LabelSheet sheet;
    ASSERT_EQ(readLabelSheet(sheetWith("", kRemoved), "Sheet", sheet), ZV_LABELS_OK);
    // Each value of this definition is valid by itself; 0.5 + 10 x 1 + 1 = 11.5 just exceeds the
    // page height of 11. A reader that stored values straight into the caller's sheet would have
    // left 11 rows behind.
    ASSERT_EQ(readLabelSheet(sheetWith("Rows", "11"), "Sheet", sheet), ZV_LABELS_SHEET_OVERFLOW);
    EXPECT_EQ(sheet.rows, 10);
    EXPECT_EQ(sheet.columns, 3);
}

TEST(LabelSheet, ShippedAvery5260CornersRunAcrossThenDown) {
    const std::string path = ZUVO_SOURCE_DIR "/samples/include/zuvoml.ini";
    const std::string text = readFile(path);
    // Stops with the path in the message when the file was not found, instead of reporting a
    // missing section.
    ASSERT_FALSE(text.empty()) << path;
    LabelSheet sheet;
    ASSERT_EQ(readLabelSheet(text, "Avery5260", sheet), ZV_LABELS_OK);
    ASSERT_EQ(labelsPerSheet(sheet), 30);
    struct Case {
        int label;
        float x;
        float y;
    };
    const Case cases[] = {
        {1, 0.1875f, 0.5f}, {2, 2.9375f, 0.5f},  {3, 5.6875f, 0.5f},
        {4, 0.1875f, 1.5f}, {30, 5.6875f, 9.5f},
    };
    for (const Case& c : cases) {
        // Labels count from 1, across and then down. For label 30, index 29 in rows of 3 is column
        // 2, row 9: x = 0.1875 + 2 x 2.75 = 5.6875 and y = 0.5 + 9 x 1 = 9.5.
        LabelCorner corner = labelCorner(sheet, c.label);
        EXPECT_FLOAT_EQ(corner.x, c.x) << c.label;
        EXPECT_FLOAT_EQ(corner.y, c.y) << c.label;
    }
}

TEST(LabelSheet, EveryShippedSheetIsGood) {
    const std::string text = readFile(ZUVO_SOURCE_DIR "/samples/include/zuvoml.ini");
    struct Case {
        const char* section;
        int labels;
    };
    const Case cases[] = {{"Avery5260", 30}, {"Avery5160", 30}, {"Avery5161", 20},
                          {"Avery5163", 10}, {"Avery5167", 80}, {"Avery5165", 1}};
    for (const Case& c : cases) {
        LabelSheet sheet;
        // An ASSERT leaves the test at the first sheet that fails, because the corner checks below
        // would mean nothing for a sheet that was not filled.
        ASSERT_EQ(readLabelSheet(text, c.section, sheet), ZV_LABELS_OK) << c.section;
        EXPECT_EQ(labelsPerSheet(sheet), c.labels) << c.section;
        // The real sheets are centred: the margins right and below the last label are those
        // left of and above the first.
        LabelCorner last = labelCorner(sheet, c.labels);
        // With the numbers of Avery5260 the last label ends at 5.6875 + 2.625 = 8.3125, leaving
        // 0.1875 of 8.5, the same as the left margin. The tolerance absorbs float rounding.
        EXPECT_NEAR(sheet.pageWidth - (last.x + sheet.labelWidth), sheet.leftMargin, 1e-4)
            << c.section;
        EXPECT_NEAR(sheet.pageHeight - (last.y + sheet.labelHeight), sheet.topMargin, 1e-4)
            << c.section;
    }
}

TEST(LabelSheet, CornerOfANumberOffTheSheetIsTheNearestLabel) {
    LabelSheet sheet;
    ASSERT_EQ(readLabelSheet(sheetWith("", kRemoved), "Sheet", sheet), ZV_LABELS_OK);
    LabelCorner first = labelCorner(sheet, 1);
    LabelCorner last = labelCorner(sheet, 30);
    // Numbers below 1 are held at label 1 and numbers above the count at the last label, so 31
    // gives the corner of label 30.
    for (int label : {0, -5}) {
        EXPECT_FLOAT_EQ(labelCorner(sheet, label).x, first.x);
        EXPECT_FLOAT_EQ(labelCorner(sheet, label).y, first.y);
    }
    EXPECT_FLOAT_EQ(labelCorner(sheet, 31).x, last.x);
    EXPECT_FLOAT_EQ(labelCorner(sheet, 31).y, last.y);
    // A sheet that was never read holds no labels, so its count is 0.
    EXPECT_EQ(labelsPerSheet(LabelSheet{}), 0);
}

}  // namespace
}  // namespace zuvo
