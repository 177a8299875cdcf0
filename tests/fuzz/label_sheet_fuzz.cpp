// libFuzzer target: label definition files. The input's first line is the
// section a program asks for, the rest the definition file's text. The ini
// reader and the label sheet must give one of the documented statuses, leave
// the sheet untouched unless it is read whole, and a sheet they accept keeps
// every label on the page; a label number outside the sheet is taken as the
// nearest label on it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/ini_text.h"
#include "engine/core/label_sheet.h"
#include "engine/include/zuvo32.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using zuvo::fuzz::require;

// The sheet's own slack, and the rounding of lengths stored as floats.
bool within(double end, double limit) {
    return end <= limit + 1e-4 + 1e-6 * std::fabs(limit);
}

void checkAccepted(const zuvo::LabelSheet& sheet) {
    require(sheet.columns >= 1 && sheet.columns <= zuvo::kMaxLabelColumns);
    require(sheet.rows >= 1 && sheet.rows <= zuvo::kMaxLabelRows);
    require(sheet.labelWidth > 0 && sheet.labelHeight > 0);
    require(sheet.leftMargin >= 0 && sheet.topMargin >= 0);
    int count = zuvo::labelsPerSheet(sheet);
    require(count == sheet.columns * sheet.rows);
    // The last label lies furthest right and down.
    zuvo::LabelCorner last = zuvo::labelCorner(sheet, count);
    require(std::isfinite(last.x) && std::isfinite(last.y));
    require(within(double{last.x} + sheet.labelWidth, sheet.pageWidth));
    require(within(double{last.y} + sheet.labelHeight, sheet.pageHeight));
    zuvo::LabelCorner first = zuvo::labelCorner(sheet, 1);
    require(first.x == sheet.leftMargin && first.y == sheet.topMargin);
    zuvo::LabelCorner below = zuvo::labelCorner(sheet, 0);
    zuvo::LabelCorner beyond = zuvo::labelCorner(sheet, count + 1);
    require(below.x == first.x && below.y == first.y);
    require(beyond.x == last.x && beyond.y == last.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t lineEnd = input.find('\n');
    std::string section = input.substr(0, lineEnd);
    std::string text = lineEnd == std::string::npos ? std::string() : input.substr(lineEnd + 1);

    zuvo::LabelSheet sheet;
    sheet.columns = -1;  // a mark that only a whole reading replaces
    int16_t status = zuvo::readLabelSheet(text, section, sheet);
    require(status >= ZV_LABELS_OK && status <= ZV_LABELS_SHEET_OVERFLOW &&
            status != ZV_LABELS_FILE_MISSING);
    require((status == ZV_LABELS_SECTION_MISSING) == !zuvo::hasIniSection(text, section));
    if (status != ZV_LABELS_OK) {
        require(sheet.columns == -1);
        return 0;
    }
    checkAccepted(sheet);
    // Every key the sheet needs is there.
    for (const char* key : {"PageWidth", "Columns", "VerticalPitch"})
        require(zuvo::iniValue(text, section, key).has_value());
    return 0;
}
