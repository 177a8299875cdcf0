#include "viewer/core/search_characters.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace zuvo {

namespace {

// Units first..last fold by adding delta; in a range of pairs only every
// other unit (first, first + 2, ...) folds, onto its successor.
struct FoldRange {
    char16_t first, last;
    int16_t delta;
    bool pairs;
};

constexpr FoldRange kFolds[] = {
    {0x0041, 0x005A, 32, false},   // A-Z
    {0x00B5, 0x00B5, 775, false},  // micro sign -> Greek mu
    {0x00C0, 0x00D6, 32, false},   // Latin-1 capitals
    {0x00D8, 0x00DE, 32, false},
    {0x0100, 0x012F, 1, true},      // Latin Extended-A
    {0x0130, 0x0130, -199, false},  // capital I with dot -> i
    {0x0132, 0x0137, 1, true},
    {0x0139, 0x0148, 1, true},
    {0x014A, 0x0177, 1, true},
    {0x0178, 0x0178, -121, false},  // Y with diaeresis
    {0x0179, 0x017E, 1, true},
    {0x017F, 0x017F, -268, false},  // long s -> s
    {0x01CD, 0x01DC, 1, true},      // Latin Extended-B
    {0x01DE, 0x01EF, 1, true},
    {0x01F8, 0x021F, 1, true},
    {0x0222, 0x0233, 1, true},
    {0x0386, 0x0386, 38, false},  // Greek capitals with tonos
    {0x0388, 0x038A, 37, false},
    {0x038C, 0x038C, 64, false},
    {0x038E, 0x038F, 63, false},
    {0x0391, 0x03A1, 32, false},  // Greek capitals
    {0x03A3, 0x03AB, 32, false},
    {0x03C2, 0x03C2, 1, false},    // final sigma -> sigma
    {0x03D0, 0x03D0, -30, false},  // symbol forms -> letters
    {0x03D1, 0x03D1, -25, false},
    {0x03D5, 0x03D5, -15, false},
    {0x03D6, 0x03D6, -22, false},
    {0x03D8, 0x03EF, 1, true},
    {0x03F0, 0x03F0, -54, false},
    {0x03F1, 0x03F1, -48, false},
    {0x03F4, 0x03F4, -60, false},
    {0x03F5, 0x03F5, -64, false},
    {0x03F7, 0x03F8, 1, true},
    {0x03F9, 0x03F9, -7, false},
    {0x03FA, 0x03FB, 1, true},
    {0x0400, 0x040F, 80, false},  // Cyrillic
    {0x0410, 0x042F, 32, false},
    {0x0460, 0x0481, 1, true},
    {0x048A, 0x04BF, 1, true},
    {0x04C0, 0x04C0, 15, false},
    {0x04C1, 0x04CE, 1, true},
    {0x04D0, 0x052F, 1, true},
    {0x0531, 0x0556, 48, false},     // Armenian
    {0x1E00, 0x1E95, 1, true},       // Latin Extended Additional
    {0x1E9E, 0x1E9E, -7615, false},  // capital sharp s
    {0x1EA0, 0x1EFF, 1, true},
    {0x2126, 0x2126, -7517, false},  // ohm, kelvin and angstrom signs
    {0x212A, 0x212A, -8383, false},
    {0x212B, 0x212B, -8262, false},
    {0xFF21, 0xFF3A, 32, false},  // full-width A-Z
};

struct UnitRange {
    char16_t first, last;
};

constexpr UnitRange kWordUnits[] = {
    {0x0030, 0x0039}, {0x0041, 0x005A}, {0x0061, 0x007A}, {0x00AA, 0x00AA}, {0x00B5, 0x00B5},
    {0x00BA, 0x00BA}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x02AF},  // Latin, IPA
    {0x0300, 0x036F},                                                        // combining marks
    {0x0370, 0x0373}, {0x0376, 0x0377}, {0x037B, 0x037D}, {0x0386, 0x0386}, {0x0388, 0x038A},
    {0x038C, 0x038C}, {0x038E, 0x03A1}, {0x03A3, 0x03F5}, {0x03F7, 0x0481},  // Greek, Cyrillic
    {0x0483, 0x052F}, {0x0531, 0x0556}, {0x0561, 0x0587}, {0x05D0, 0x05EA},  // Armenian, Hebrew
    {0x0620, 0x064A}, {0x0660, 0x0669}, {0x0671, 0x06D3},                    // Arabic
    {0x0900, 0x0963}, {0x0966, 0x097F}, {0x0E01, 0x0E3A}, {0x0E40, 0x0E4E},  // Devanagari, Thai
    {0x1E00, 0x1FFF},                                      // Latin Additional, Greek Extended
    {0x3040, 0x30FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},  // kana, CJK
    {0xAC00, 0xD7A3}, {0xD800, 0xDFFF}, {0xF900, 0xFAFF},  // Hangul, surrogates, CJK
    {0xFF10, 0xFF19}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A}, {0xFF66, 0xFF9F},  // full-width
};

// The range that holds unit, or null; ranges are sorted and do not overlap.
template <typename Range, size_t N>
const Range* rangeOf(const Range (&ranges)[N], char16_t unit) {
    const Range* end = ranges + N;
    const Range* after =
        std::upper_bound(ranges, end, unit, [](char16_t u, const Range& r) { return u < r.first; });
    if (after == ranges) return nullptr;
    const Range* range = std::prev(after);
    return unit <= range->last ? range : nullptr;
}

}  // namespace

char16_t foldCase(char16_t unit) {
    if (unit < 0x80) return unit >= u'A' && unit <= u'Z' ? unit + 32 : unit;
    const FoldRange* range = rangeOf(kFolds, unit);
    if (range == nullptr) return unit;
    if (range->pairs && (unit - range->first) % 2 != 0) return unit;
    return static_cast<char16_t>(unit + range->delta);
}

bool isWordCharacter(char16_t unit) {
    if (unit < 0x80) {
        return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') ||
               (unit >= u'a' && unit <= u'z');
    }
    return rangeOf(kWordUnits, unit) != nullptr;
}

}  // namespace zuvo
