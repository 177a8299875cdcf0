/*
 * Checks each drawing call, converts its measures from the caller's unit to inches and appends
 * records to the writer. The constructor opens the first page, so calls can draw at once, and
 * finish turns the whole into the file's bytes. The current font is shared state: it is repeated
 * on new pages, measures wrapped text and spaces label lines. Text goes into ANSI records when it
 * converts exactly and into wide ones otherwise. Label calls work only after mailInit has
 * succeeded, and share a current label and line.
 */
#include "engine/core/engine_document.h"

#include <cmath>
#include <initializer_list>

#include "engine/core/text_wrap.h"
#include "engine/include/zuvo32.h"
#include "format/document_header.h"
#include "format/unicode_text.h"

namespace zuvo {

namespace {

// The largest signed 16-bit value, so a length within it fits an int16_t result.
constexpr size_t kLongestText = 32767;
// All style flags together, the largest style that font accepts.
constexpr int16_t kLastStyle =
    ZUVO_FONTBOLD | ZUVO_FONTITALIC | ZUVO_FONTUNDERLINE | ZUVO_FONTSTRIKEOUT;
// Picks the zoom out of the start options, which also carry the save, mail, fax and shrink bits.
constexpr int32_t kZoomBits = ZV_ZOOM_FIT_WINDOW | ZV_ZOOM_75 | ZV_ZOOM_100 | ZV_ZOOM_125;
// The engine's zoom options are the document's own initial-zoom and view-flag
// values, passed through as they are.
static_assert(ZV_ZOOM_FIT_WINDOW == kZoomFitWindow && ZV_ZOOM_75 == kZoom75 &&
              ZV_ZOOM_100 == kZoom100 && ZV_ZOOM_125 == kZoom125 &&
              ZV_SHRINK_BELOW_100 == kViewShrinkBelow100);

// Where label lines stand inside a label, in inches, and the line spacing
// as a share of the font size.
constexpr float kLabelInsetX = 0.1f;
constexpr float kLabelInsetY = 0.08f;
constexpr float kLabelLineSpacing = 1.2f;
constexpr float kDefaultLabelPoints = 10.0f;
constexpr uint32_t kTemplateOutlineColour = 0xC0C0C0;

// Needed besides the range checks: every comparison with NaN is false, so a test such as x2 < x1
// would let it through.
bool finite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Unicode records count their text in bytes.
constexpr size_t kLongestUnicodeText = kLongestText / 2;

// ASCII is itself in every ANSI code page: only other text asks the system.
AnsiEncoder withAsciiFirst(AnsiEncoder system) {
    // Without a system encoder ASCII alone counts as exact; calling an empty std::function would
    // throw.
    if (!system) return asciiOnly;
    return [system = std::move(system)](const std::u16string& text) {
        std::optional<std::string> ascii = asciiOnly(text);
        return ascii ? ascii : system(text);
    };
}

// The limit for UTF-16 is 16383 units, since 32767 / 2 rounds down and each unit takes two bytes.
bool textFits(const CallerText& text) {
    return text.length() <= (text.isUnicode() ? kLongestUnicodeText : kLongestText);
}

}  // namespace

EngineDocument::EngineDocument(const DocumentStart& start)
    : unit_(start.unit),
      paper_(start.paper),
      orientation_(start.orientation),
      bin_(start.bin),
      toAnsi_(withAsciiFirst(start.toAnsi)) {
    DocumentHeader& header = writer_.header();
    if (start.title.isUnicode()) {
        const std::u16string& title = start.title.unicode();
        std::optional<std::string> exact = toAnsi_(title);
        header.setTitle(exact ? *exact : ansiStandIn(title));
        if (!exact) writer_.unicodeTexts().title = title;
    } else {
        header.setTitle(start.title.ansi());
    }
    header.setInitialZoom(start.options & kZoomBits);
    header.setViewFlags((start.options & ZV_SHRINK_BELOW_100) ? kViewShrinkBelow100 : 0);
    header.setSaveAllowed((start.options & ZV_NO_SAVE) ? 0 : 1);
    header.setMailAllowed((start.options & ZV_NO_EMAIL) ? 0 : 1);
    header.setFaxAllowed((start.options & ZV_NO_FAX) ? 0 : 1);
    header.setNotifyWindow(start.notifyWindow);
    // Opens page 1. No font is set yet, so wrapText places nothing until font has been called.
    startPage(paper_, orientation_, bin_);
}

void EngineDocument::startPage(int16_t paper, int16_t orientation, int16_t bin) {
    writer_.newPage(paper, orientation, bin);
    // Fonts end with their page; text on the new page keeps the caller's.
    if (font_) writer_.add({REC_FONT, *font_});
}

int16_t EngineDocument::newPage(int16_t paper, int16_t orientation, int16_t bin) {
    // Tested before anything changes, so a refused call leaves the current page and label line as
    // they were.
    if (writer_.pageCount() >= kMaxPageCount) return ZV_BAD_ARGUMENT;
    // Paper 0 and bin 0 mean the document's own values, but 0 is passed on as an orientation in
    // its own right.
    startPage(paper == 0 ? paper_ : paper, orientation, bin == 0 ? bin_ : bin);
    // The line count restarts, but the current label keeps its number on the new page.
    labelLine_ = 0;
    return ZV_OK;
}

std::optional<std::string> EngineDocument::exactAnsi(const CallerText& text) const {
    if (!text.isUnicode()) return text.ansi();
    return toAnsi_(text.unicode());
}

int16_t EngineDocument::font(int16_t style, float points, uint32_t colour, const CallerText& face) {
    // The font record stores its face name as ANSI, so a name without an exact form is refused
    // rather than approximated.
    const std::optional<std::string> ansiFace = exactAnsi(face);
    if (style < 0 || style > kLastStyle || !finite({points}) || points <= 0 || !textFits(face) ||
        !ansiFace)
        return ZV_BAD_ARGUMENT;
    // Kept as well as written: startPage repeats it, wrapText measures with it and the label lines
    // take their spacing from it. A refused call leaves the earlier font in force.
    font_ = FontRecord{style, points, colour, *ansiFace};
    writer_.add({REC_FONT, *font_});
    return ZV_OK;
}

// Takes inches, so callers convert first. For turned text the alignment argument carries the angle
// in degrees, stored in the same field of the record.
void EngineDocument::addText(float xInches, float yInches, int16_t alignment,
                             const CallerText& text, bool turned) {
    std::optional<std::string> converted;
    if (text.isUnicode()) {
        converted = toAnsi_(text.unicode());
        if (!converted) {
            writer_.add({turned ? REC_ANGLETEXTW : REC_TEXTW,
                         WideTextRecord{xInches, yInches, alignment, text.unicode()}});
            return;
        }
    }
    writer_.add(
        {turned ? REC_ANGLETEXT : REC_TEXT,
         TextRecord{xInches, yInches, alignment, converted ? std::move(*converted) : text.ansi()}});
}

int16_t EngineDocument::text(float x, float y, int16_t alignment, const CallerText& text) {
    if (!finite({x, y}) || alignment < ZUVO_LEFT || alignment > ZUVO_DECIMAL || !textFits(text))
        return ZV_BAD_ARGUMENT;
    addText(inches(x), inches(y), alignment, text);
    return ZV_OK;
}

int16_t EngineDocument::angleText(float x, float y, int16_t angle, const CallerText& text) {
    if (!finite({x, y}) || !textFits(text)) return ZV_BAD_ARGUMENT;
    addText(inches(x), inches(y), angle, text, true);
    return ZV_OK;
}

int16_t EngineDocument::wrapText(float x1, float y1, float x2, float y2, float leading,
                                 const CallerText& text, const FontMeasures& measure) {
    // Cleared before the checks, so that after a refused call the line count is 0 and not that of
    // an earlier text.
    wrapCount_ = 0;
    if (!finite({x1, y1, x2, y2, leading}) || x2 < x1 || y2 < y1 || leading <= 0 ||
        !textFits(text) || !font_)
        return 0;
    const FontRecord font = *font_;
    const double width = inches(x2) - inches(x1), height = inches(y2) - inches(y1);
    // Shared by both kinds of text: CallerText::from picks bytes or UTF-16 by the type of the
    // line.
    auto place = [&](const auto& wrapped) {
        // Line i stands i leadings below the top: with y1 = 7 and leading 0.17, the third line is
        // at 7.34.
        for (size_t i = 0; i < wrapped.lines.size(); ++i)
            addText(inches(x1), inches(y1) + static_cast<float>(i) * inches(leading), ZUVO_LEFT,
                    CallerText::from(wrapped.lines[i]));
        wrapCount_ = static_cast<int16_t>(wrapped.lines.size());
        return static_cast<int16_t>(wrapped.consumed);
    };
    if (text.isUnicode()) {
        // The leading :: is needed because the member function of the same name hides the free
        // one.
        return place(
            ::zuvo::wrapText(text.unicode(), width, height, inches(leading),
                             [&](std::u16string_view part) { return measure.wide(font, part); }));
    }
    return place(
        ::zuvo::wrapText(text.ansi(), width, height, inches(leading),
                         [&](std::string_view part) { return measure.bytes(font, part); }));
}

int16_t EngineDocument::pageNumber(float x, float y, int16_t alignment, int16_t angle) {
    if (!finite({x, y}) || alignment < ZUVO_LEFT || alignment > ZUVO_DECIMAL)
        return ZV_BAD_ARGUMENT;
    // Holds a position but no number, so later pages do not make it out of date. The angle is
    // stored unchecked.
    writer_.add({REC_PAGENO, NumberRecord{inches(x), inches(y), alignment, angle}});
    return ZV_OK;
}

int16_t EngineDocument::pageTotal(float x, float y, int16_t alignment, int16_t angle) {
    if (!finite({x, y}) || alignment < ZUVO_LEFT || alignment > ZUVO_DECIMAL)
        return ZV_BAD_ARGUMENT;
    writer_.add({REC_PAGECOUNT, NumberRecord{inches(x), inches(y), alignment, angle}});
    return ZV_OK;
}

int16_t EngineDocument::line(float x1, float y1, float x2, float y2, float points,
                             uint32_t colour) {
    // Width 0 is accepted, but a negative width is refused here, unlike in rect, where it has a
    // meaning.
    if (!finite({x1, y1, x2, y2, points}) || points < 0) return ZV_BAD_ARGUMENT;
    writer_.line(inches(x1), inches(y1), inches(x2), inches(y2), points, colour);
    return ZV_OK;
}

int16_t EngineDocument::rect(float x1, float y1, float x2, float y2, float points, uint32_t fill,
                             uint32_t border) {
    // A negative border width is the way to ask for no border.
    if (!finite({x1, y1, x2, y2, points})) return ZV_BAD_ARGUMENT;
    writer_.rect(inches(x1), inches(y1), inches(x2), inches(y2), points, fill, border);
    return ZV_OK;
}

int16_t EngineDocument::graphic(float x1, float y1, float x2, float y2,
                                std::vector<uint8_t> bitmapFile) {
    if (!finite({x1, y1, x2, y2}) || x2 < x1 || y2 < y1) return ZV_BAD_ARGUMENT;
    // The size test comes first so that the two signature bytes exist when read. Beyond the
    // signature only the upper size limit is checked, because the record stores the size as
    // int32_t.
    if (bitmapFile.size() < 2 || bitmapFile[0] != 'B' || bitmapFile[1] != 'M' ||
        bitmapFile.size() > 0x7FFFFFFFu)
        return ZV_BAD_ARGUMENT;
    // Braces evaluate their values from left to right, so the size is read before the vector is
    // moved away. Keep the move last.
    EmbeddedGraphicRecord record{inches(x1),
                                 inches(y1),
                                 inches(x2),
                                 inches(y2),
                                 static_cast<int32_t>(bitmapFile.size()),
                                 std::move(bitmapFile)};
    writer_.add({REC_EMBEDGRAPHIC, std::move(record)});
    return ZV_OK;
}

int16_t EngineDocument::bookmark(const CallerText& title) {
    if (!textFits(title)) return ZV_BAD_ARGUMENT;
    // Pages are only appended, so the page count is also the number of the current page, counted
    // from 1.
    const int16_t page = static_cast<int16_t>(writer_.pageCount());
    if (std::optional<std::string> ansi = exactAnsi(title)) {
        writer_.bookmark(page, *ansi);
        return ZV_OK;
    }
    // The count before adding serves as the key of the bookmark about to be added. Adding it first
    // would file the title under the following key.
    writer_.unicodeTexts().bookmarks[writer_.bookmarkCount()] = title.unicode();
    writer_.bookmark(page, ansiStandIn(title.unicode()));
    return ZV_OK;
}

int16_t EngineDocument::mailInit(const std::optional<std::string>& iniText,
                                 const CallerText& section, int16_t alignment) {
    // No value means the file could not be supplied; an empty text goes on to the section lookup
    // instead.
    if (!iniText) return ZV_LABELS_FILE_MISSING;
    // Label definitions are ANSI text: a section name without an ANSI form
    // names none of them.
    const std::optional<std::string> ansiSection = exactAnsi(section);
    if (!ansiSection) return ZV_LABELS_SECTION_MISSING;
    // Filled apart from labels_, which changes only once every check has passed, so a failed call
    // keeps the earlier sheet in use.
    LabelSheet sheet;
    int16_t status = readLabelSheet(*iniText, *ansiSection, sheet);
    if (status != 0) return status;
    if (alignment < ZUVO_LEFT || alignment > ZUVO_RIGHT) return ZV_LABELS_BAD_ALIGNMENT;
    labels_ = sheet;
    labelAlignment_ = alignment;
    currentLabel_ = 1;
    labelLine_ = 0;
    return 0;
}

// Label measures are already in inches, so they go to the writer without conversion. The four
// lines run around the label and back to the corner.
void EngineDocument::labelOutline(const LabelCorner& corner) {
    const float right = corner.x + labels_->labelWidth;
    const float bottom = corner.y + labels_->labelHeight;
    writer_.line(corner.x, corner.y, right, corner.y, 0, kTemplateOutlineColour);
    writer_.line(right, corner.y, right, bottom, 0, kTemplateOutlineColour);
    writer_.line(right, bottom, corner.x, bottom, 0, kTemplateOutlineColour);
    writer_.line(corner.x, bottom, corner.x, corner.y, 0, kTemplateOutlineColour);
}

namespace {

float alignedLabelX(const LabelSheet& sheet, const LabelCorner& corner, int16_t alignment) {
    switch (alignment) {
        case ZUVO_CENTER:
            return corner.x + sheet.labelWidth / 2;
        case ZUVO_RIGHT:
            return corner.x + sheet.labelWidth - kLabelInsetX;
        default:
            return corner.x + kLabelInsetX;
    }
}

float labelLineY(const LabelCorner& corner, int line, const std::optional<FontRecord>& font) {
    const float points = font ? font->size : kDefaultLabelPoints;
    return corner.y + kLabelInsetY + static_cast<float>(line) * points * kLabelLineSpacing / 72;
}

}  // namespace

// Draws each label of the sheet on the current page and leaves the current label and line alone,
// so it can come between label texts.
int16_t EngineDocument::printTemplate(int16_t alignment) {
    if (!labels_) return ZV_NO_LABELS;
    if (alignment < ZUVO_LEFT || alignment > ZUVO_RIGHT) return ZV_BAD_ARGUMENT;
    for (int n = 1; n <= labelsPerSheet(*labels_); ++n) {
        LabelCorner corner = labelCorner(*labels_, n);
        labelOutline(corner);
        addText(alignedLabelX(*labels_, corner, alignment), labelLineY(corner, 0, font_), alignment,
                "Label " + std::to_string(n));
    }
    return ZV_OK;
}

int16_t EngineDocument::setLabel(int16_t labelNumber) {
    if (!labels_) return ZV_NO_LABELS;
    // Labels are numbered from 1 up to and including the sheet's count.
    if (labelNumber < 1 || labelNumber > labelsPerSheet(*labels_)) return ZV_BAD_ARGUMENT;
    currentLabel_ = labelNumber;
    labelLine_ = 0;
    return ZV_OK;
}

int16_t EngineDocument::labelText(const CallerText& line) {
    if (!labels_) return ZV_NO_LABELS;
    if (!textFits(line)) return ZV_BAD_ARGUMENT;
    LabelCorner corner = labelCorner(*labels_, currentLabel_);
    addText(alignedLabelX(*labels_, corner, labelAlignment_), labelLineY(corner, labelLine_, font_),
            labelAlignment_, line);
    // Advances only after the text is written, so a refused line leaves no gap.
    ++labelLine_;
    return ZV_OK;
}

int16_t EngineDocument::nextLabel() {
    if (!labels_) return ZV_NO_LABELS;
    if (currentLabel_ >= labelsPerSheet(*labels_)) {
        // The sheet is full: the next label is the first of a new sheet.
        if (writer_.pageCount() >= kMaxPageCount) return ZV_BAD_ARGUMENT;
        // A new sheet takes the document's own paper, orientation and bin, even if the current
        // page was opened with others. startPage also repeats the font.
        startPage(paper_, orientation_, bin_);
        currentLabel_ = 1;
    } else {
        ++currentLabel_;
    }
    labelLine_ = 0;
    return ZV_OK;
}

// Gives the label's corner, not the inset point where its text starts, converted back to the
// caller's unit. Without labels x is left untouched.
int16_t EngineDocument::labelX(float& x) const {
    if (!labels_) return ZV_NO_LABELS;
    x = toUnit(labelCorner(*labels_, currentLabel_).x);
    return ZV_OK;
}

int16_t EngineDocument::labelY(float& y) const {
    if (!labels_) return ZV_NO_LABELS;
    y = toUnit(labelCorner(*labels_, currentLabel_).y);
    return ZV_OK;
}

std::vector<uint8_t> EngineDocument::finish(bool deleteOnClose) {
    // Must be set before the writer finishes, because the header is part of the bytes it returns.
    writer_.header().setDeleteOnClose(deleteOnClose ? 1 : 0);
    return writer_.finish();
}

}  // namespace zuvo
