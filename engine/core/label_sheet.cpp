/*
 * Turns a label definition into a checked LabelSheet and works out label corners from it.
 * readLabelSheet fetches its keys through SheetKeys, which gives nothing for a missing or a
 * malformed value alike, and then tests sizes, counts, pitches and the fit on the page.
 * labelCorner needs only the filled sheet and relies on labelsPerSheet to bound the label number.
 */
#include "engine/core/label_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/core/ini_text.h"

namespace zuvo {

namespace {

// Slack for sizes that add up exactly on paper but not in binary fractions.
constexpr double kTolerance = 1e-4;

// Digits read into the mantissa; more cannot change a float.
constexpr int kSignificantDigits = 18;

// A plain decimal: optional sign, digits, optional point and digits, at least
// one digit, nothing else. Read without the C library so the host's locale
// cannot turn the point into a comma.
std::optional<float> parseDecimal(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // "2.625" is gathered as mantissa 2625 with scale -3, then divided by 1000.
    uint64_t mantissa = 0;
    int digits = 0;
    int scale = 0;  // power of ten the mantissa is multiplied by
    bool anyDigit = false;
    bool pointSeen = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        anyDigit = true;
        // Leading zeros use up none of the significant digits, but after the point they still
        // lower the scale: "0.05" ends as mantissa 5, scale -2.
        if (mantissa == 0 && c == '0') {
            if (pointSeen) --scale;
            continue;
        }
        // Eighteen digits fit in 64 bits. Later digits are dropped; those before the point raise
        // the scale instead, so the size of the number is kept.
        if (digits < kSignificantDigits) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
            ++digits;
            if (pointSeen) --scale;
        } else if (!pointSeen) {
            ++scale;
        }
    }
    if (!anyDigit) return std::nullopt;
    // Dividing by an exact power of ten rounds once; multiplying by 0.1 would not.
    double power = 1;
    // Stops once the power is infinite, so a very long digit string costs no more turns. A
    // division then gives zero, and a multiplication gives infinity, which is refused below.
    for (int k = 0; k < std::abs(scale) && std::isfinite(power); ++k) power *= 10;
    double value =
        scale < 0 ? static_cast<double>(mantissa) / power : static_cast<double>(mantissa) * power;
    float result = static_cast<float>(negative ? -value : value);
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

// A whole number in 1..limit, digits only.
std::optional<int> parseCount(const std::string& text, int limit) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after every digit, so a long digit string is refused before the int can overflow;
        // with a limit of 100, value never exceeds 1009.
        if (value > limit) return std::nullopt;
    }
    if (value < 1) return std::nullopt;
    return value;
}

// Holds views into the definition text through section_, so the text must outlive it.
class SheetKeys {
  public:
    SheetKeys(const std::string& text, const std::string& section) : section_(text, section) {}

    bool found() const { return section_.found(); }

    std::optional<float> length(const char* key) const {
        std::optional<std::string> value = section_.value(key);
        if (!value) return std::nullopt;
        return parseDecimal(*value);
    }

    std::optional<int> count(const char* key, int limit) const {
        std::optional<std::string> value = section_.value(key);
        if (!value) return std::nullopt;
        return parseCount(*value, limit);
    }

  private:
    const IniSection section_;
};

// False for an absent value too, so passing this test also makes it valid to dereference the
// optional.
bool positive(std::optional<float> value) {
    return value && *value > 0;
}

bool notNegative(std::optional<float> value) {
    return value && *value >= 0;
}

// True when `count` labels `size` long, `pitch` apart, starting at `margin`,
// stay within `page`.
bool runFits(float margin, int count, float pitch, float size, float page) {
    // The last label adds its own size, not a pitch, so no gap is needed after it. With margin
    // 0.1875, 3 labels, pitch 2.75 and size 2.625 the run ends at 0.1875 + 5.5 + 2.625 = 8.3125.
    double end = static_cast<double>(margin) + static_cast<double>(count - 1) * pitch + size;
    return end <= page + kTolerance;
}

}  // namespace

int16_t readLabelSheet(const std::string& iniText, const std::string& section, LabelSheet& out) {
    const SheetKeys keys(iniText, section);
    if (!keys.found()) return ZV_LABELS_SECTION_MISSING;

    std::optional<float> pageWidth = keys.length("PageWidth");
    std::optional<float> pageHeight = keys.length("PageHeight");
    if (!positive(pageWidth) || !positive(pageHeight)) return ZV_LABELS_BAD_PAGE_SIZE;

    std::optional<float> topMargin = keys.length("TopMargin");
    std::optional<float> leftMargin = keys.length("LeftMargin");
    if (!notNegative(topMargin) || !notNegative(leftMargin)) return ZV_LABELS_BAD_MARGINS;

    std::optional<int> columns = keys.count("Columns", kMaxLabelColumns);
    if (!columns) return ZV_LABELS_BAD_COLUMNS;
    std::optional<int> rows = keys.count("Rows", kMaxLabelRows);
    if (!rows) return ZV_LABELS_BAD_ROWS;

    std::optional<float> labelWidth = keys.length("LabelWidth");
    std::optional<float> labelHeight = keys.length("LabelHeight");
    if (!positive(labelWidth) || !positive(labelHeight)) return ZV_LABELS_BAD_LABEL_SIZE;

    std::optional<float> horizontalPitch = keys.length("HorizontalPitch");
    std::optional<float> verticalPitch = keys.length("VerticalPitch");
    // Pitch runs from one label's edge to the same edge of the next, so a pitch below the label
    // size would make neighbours overlap. Both pitches are required even for a single column or
    // row.
    if (!horizontalPitch || !verticalPitch || *horizontalPitch + kTolerance < *labelWidth ||
        *verticalPitch + kTolerance < *labelHeight) {
        return ZV_LABELS_BAD_PITCH;
    }

    if (!runFits(*leftMargin, *columns, *horizontalPitch, *labelWidth, *pageWidth) ||
        !runFits(*topMargin, *rows, *verticalPitch, *labelHeight, *pageHeight)) {
        return ZV_LABELS_SHEET_OVERFLOW;
    }

    // Each optional is known to hold a value here, because the checks above return otherwise.
    out.pageWidth = *pageWidth;
    out.pageHeight = *pageHeight;
    out.topMargin = *topMargin;
    out.leftMargin = *leftMargin;
    out.labelWidth = *labelWidth;
    out.labelHeight = *labelHeight;
    out.horizontalPitch = *horizontalPitch;
    out.verticalPitch = *verticalPitch;
    out.columns = *columns;
    out.rows = *rows;
    return ZV_LABELS_OK;
}

int labelsPerSheet(const LabelSheet& sheet) {
    // A default-constructed sheet has no columns or rows and counts as zero labels.
    if (sheet.columns < 1 || sheet.rows < 1) return 0;
    return sheet.columns * sheet.rows;
}

LabelCorner labelCorner(const LabelSheet& sheet, int labelNumber) {
    const int count = labelsPerSheet(sheet);
    // Must come before the lines below: clamp needs a lower bound no greater than its upper one,
    // and zero columns would divide by zero.
    if (count == 0) return {sheet.leftMargin, sheet.topMargin};
    const int index = std::clamp(labelNumber, 1, count) - 1;
    // Label 5 on a sheet of 3 columns has index 4, so column 1 and row 1, both counted from zero.
    const int column = index % sheet.columns;
    const int row = index / sheet.columns;
    // Offsets are summed in double and rounded to float once, at the end.
    return {
        static_cast<float>(sheet.leftMargin + static_cast<double>(column) * sheet.horizontalPitch),
        static_cast<float>(sheet.topMargin + static_cast<double>(row) * sheet.verticalPitch)};
}

}  // namespace zuvo
