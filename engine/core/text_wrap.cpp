#include "engine/core/text_wrap.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "format/unicode_text.h"

namespace zuvo {

namespace {

// Slack for widths and heights that add up exactly on paper but not in
// binary fractions.
constexpr double kTolerance = 1e-4;

template <typename Char>
bool isBreak(Char c) {
    return c == '\r' || c == '\n';
}

// Where a line may end at or before position i: byte strings anywhere, UTF-16
// not between the halves of a pair.
size_t characterBoundary(std::string_view, size_t i) {
    return i;
}
size_t characterBoundary(std::u16string_view text, size_t i) {
    return codePointStart(text, i);
}

template <typename Char, typename Measure>
class Wrapper {
  public:
    using View = std::basic_string_view<Char>;
    static constexpr Char kSpaceAndBreaks[] = {' ', '\r', '\n', 0};

    Wrapper(View text, double boxWidth, const Measure& measure)
        : text_(text), boxWidth_(boxWidth), measure_(measure) {}

    size_t skipSpaces(size_t p) const {
        return std::min(text_.find_first_not_of(' ', p), text_.size());
    }

    // Past one line break at p: CR LF counts as one.
    size_t skipBreak(size_t p) const {
        if (text_[p] == '\r' && p + 1 < text_.size() && text_[p + 1] == '\n') return p + 2;
        return p + 1;
    }

    size_t wordEnd(size_t p) const {
        return std::min(text_.find_first_of(kSpaceAndBreaks, p), text_.size());
    }

    bool fits(size_t start, size_t end) const {
        return measure_(text_.substr(start, end - start)) <= boxWidth_ + kTolerance;
    }

    // How many characters of text_[start, end) fit the width from the left,
    // ending on a character boundary.
    size_t fittingPrefix(size_t start, size_t end) const {
        return characterBoundary(text_, start + longestFit(start, end)) - start;
    }

  private:
    // Probes prefixes of doubling length, then halves the gap, so a word far
    // longer than a line costs about a line's worth of measuring per probe.
    size_t longestFit(size_t start, size_t end) const {
        const size_t length = end - start;
        size_t good = 0;
        size_t bad = length + 1;
        for (size_t probe = 1; probe <= length; probe = probe * 2 < length ? probe * 2 : length) {
            if (!fits(start, start + probe)) {
                bad = probe;
                break;
            }
            good = probe;
            if (probe == length) return length;
        }
        while (bad - good > 1) {
            const size_t middle = good + (bad - good) / 2;
            if (fits(start, start + middle)) {
                good = middle;
            } else {
                bad = middle;
            }
        }
        return good;
    }

    const View text_;
    const double boxWidth_;
    const Measure& measure_;
};

bool lineFits(size_t lineIndex, double boxHeight, double leading) {
    return static_cast<double>(lineIndex + 1) * leading <= boxHeight + kTolerance;
}

template <typename Char, typename Measure>
BasicWrappedText<Char> wrapAny(const std::basic_string<Char>& text, double boxWidth,
                               double boxHeight, double leading, const Measure& measure) {
    BasicWrappedText<Char> result;
    // Negated so that NaN sizes hold no lines either.
    if (!(leading > 0) || !(boxWidth > 0) || !(boxHeight > 0) || !lineFits(0, boxHeight, leading)) {
        return result;
    }
    const Wrapper<Char, Measure> wrapper(text, boxWidth, measure);
    size_t p = wrapper.skipSpaces(0);
    while (p < text.size() && lineFits(result.lines.size(), boxHeight, leading)) {
        if (isBreak(text[p])) {
            result.lines.emplace_back();
            p = wrapper.skipSpaces(wrapper.skipBreak(p));
            continue;
        }
        const size_t lineStart = p;
        const size_t firstEnd = wrapper.wordEnd(p);
        const size_t firstFit = wrapper.fittingPrefix(p, firstEnd);
        if (firstFit == 0) break;  // not one character fits: the rest stays for the caller
        if (firstFit < firstEnd - p) {
            // A word wider than the box: the line is as much of it as fits.
            result.lines.push_back(text.substr(lineStart, firstFit));
            p = lineStart + firstFit;
            continue;
        }
        size_t lineEnd = firstEnd;
        size_t next = wrapper.skipSpaces(lineEnd);
        while (next < text.size() && !isBreak(text[next])) {
            const size_t end = wrapper.wordEnd(next);
            if (!wrapper.fits(lineStart, end)) break;
            lineEnd = end;
            next = wrapper.skipSpaces(lineEnd);
        }
        result.lines.push_back(text.substr(lineStart, lineEnd - lineStart));
        p = next;
        if (p < text.size() && isBreak(text[p])) p = wrapper.skipSpaces(wrapper.skipBreak(p));
    }
    // Spaces alone do not count as placed when no line took anything.
    result.consumed = result.lines.empty() && p < text.size() ? 0 : static_cast<int>(p);
    return result;
}

}  // namespace

WrappedText wrapText(const std::string& text, double boxWidth, double boxHeight, double leading,
                     const MeasureText& measure) {
    return wrapAny(text, boxWidth, boxHeight, leading, measure);
}

WrappedWideText wrapText(const std::u16string& text, double boxWidth, double boxHeight,
                         double leading, const MeasureWideText& measure) {
    return wrapAny(text, boxWidth, boxHeight, leading, measure);
}

}  // namespace zuvo
