// A sheet of mailing labels as its definition file describes it, and where
// each label sits on the page. All lengths are inches.
#pragma once

#include <cstdint>
#include <string>

#include "engine/include/zuvo32.h"

namespace zuvo {

struct LabelSheet {
    float pageWidth = 0, pageHeight = 0, topMargin = 0, leftMargin = 0, labelWidth = 0,
          labelHeight = 0, horizontalPitch = 0, verticalPitch = 0;
    int columns = 0, rows = 0;
};

constexpr int kMaxLabelColumns = 100;
constexpr int kMaxLabelRows = 100;

// Reads the sheet of `section` from the text of a definition file into `out`.
// Keys: PageWidth, PageHeight, TopMargin, LeftMargin, Columns, Rows,
// LabelWidth, LabelHeight, HorizontalPitch, VerticalPitch; lengths are plain
// decimals ("2.625"), Columns and Rows whole numbers 1..100. Gives
// kLabelSheetOk, or the status of the first check that fails, in the order of
// the statuses; `out` is changed only on success.
int16_t readLabelSheet(const std::string& iniText, const std::string& section, LabelSheet& out);

int labelsPerSheet(const LabelSheet& sheet);

struct LabelCorner {
    float x;
    float y;
};

// Upper-left corner of label `labelNumber`, counted from 1 across then down.
// A number outside 1..labelsPerSheet is taken as the nearest label on the
// sheet; callers check the range first.
LabelCorner labelCorner(const LabelSheet& sheet, int labelNumber);

}  // namespace zuvo
