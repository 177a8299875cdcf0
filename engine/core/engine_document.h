// One document as the engine's calls build it: page records in the file
// format, the current font, wrapping and label sheets. Every call checks its
// arguments first and changes nothing when it refuses them. Positions come
// in the document's unit and are stored in inches.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/caller_text.h"
#include "engine/core/label_sheet.h"
#include "format/document_writer.h"

namespace zuvo {

struct DocumentStart {
    CallerText title{std::string()};
    int16_t unit = 0;  // 0 inches, 1 centimetres
    int16_t paper = ZUVO_PAPER_LETTER;
    int16_t orientation = ZUVO_PORTRAIT;
    int16_t bin = ZUVO_BIN_AUTO;
    int16_t options = 0;  // zvStartDoc's
    int32_t notifyWindow = 0;
    AnsiEncoder toAnsi = asciiOnly;  // the system's code page, where there is one
};

// Width in inches of a text set in a font.
using FontMeasure = std::function<double(const FontRecord& font, std::string_view text)>;
using WideFontMeasure = std::function<double(const FontRecord& font, std::u16string_view text)>;
struct FontMeasures {
    FontMeasure bytes;     // ANSI text
    WideFontMeasure wide;  // UTF-16 text
};

class EngineDocument {
  public:
    explicit EngineDocument(const DocumentStart& start);

    // Results are ZV_OK or a negative ZV_ status unless said otherwise.
    int16_t newPage(int16_t paper, int16_t orientation, int16_t bin);
    // Texts in UTF-16 go into ANSI records where they can (see caller_text.h)
    // and into the Unicode records where they cannot. A font name must have
    // an exact ANSI form.
    int16_t font(int16_t style, float points, uint32_t colour, const CallerText& face);
    int16_t text(float x, float y, int16_t alignment, const CallerText& text);
    int16_t angleText(float x, float y, int16_t angle, const CallerText& text);
    // Characters (UTF-16 code units) consumed, 0 when nothing fits, or a
    // negative status. Each line is stored on its own, ANSI where it can be.
    int16_t wrapText(float x1, float y1, float x2, float y2, float leading, const CallerText& text,
                     const FontMeasures& measure);
    int16_t wrapCount() const { return wrapCount_; }
    int16_t pageNumber(float x, float y, int16_t alignment, int16_t angle);
    int16_t pageTotal(float x, float y, int16_t alignment, int16_t angle);
    int16_t line(float x1, float y1, float x2, float y2, float points, uint32_t colour);
    int16_t rect(float x1, float y1, float x2, float y2, float points, uint32_t fill,
                 uint32_t border);
    // The bitmap file's bytes go into the page, so the document carries it.
    int16_t graphic(float x1, float y1, float x2, float y2, std::vector<uint8_t> bitmapFile);
    // A title without an exact ANSI form keeps its UTF-16 form in the
    // document's Unicode texts, and a stand-in for older viewers.
    int16_t bookmark(const CallerText& title);

    // Label sheets. iniText is the definition file's contents, or nothing
    // when it could not be read. Result 0 or a ZV_LABELS_ status.
    int16_t mailInit(const std::optional<std::string>& iniText, const CallerText& section,
                     int16_t alignment);
    int16_t printTemplate(int16_t alignment);
    int16_t setLabel(int16_t labelNumber);
    int16_t labelText(const CallerText& line);
    int16_t nextLabel();
    // The current label's upper-left corner in the document's unit.
    int16_t labelX(float& x) const;
    int16_t labelY(float& y) const;

    // Output, for the caller that writes the file.
    DocumentWriter& writer() { return writer_; }
    int32_t pageCount() const { return writer_.pageCount(); }
    int32_t pageStart(int32_t page) const { return writer_.pageStart(page); }
    // Marks the document for deletion by the viewer and closes it.
    std::vector<uint8_t> finish(bool deleteOnClose);

  private:
    void startPage(int16_t paper, int16_t orientation, int16_t bin);
    float inches(float value) const { return unit_ == 1 ? value / 2.54f : value; }
    float toUnit(float valueInches) const { return unit_ == 1 ? valueInches * 2.54f : valueInches; }
    // The ANSI form of a text: its bytes, or the exact form of its UTF-16.
    std::optional<std::string> exactAnsi(const CallerText& text) const;
    // A text record (or a turned one), Unicode only where ANSI cannot hold it.
    void addText(float xInches, float yInches, int16_t alignment, const CallerText& text,
                 bool turned = false);
    void labelOutline(const LabelCorner& corner);

    DocumentWriter writer_;
    int16_t unit_;
    int16_t paper_, orientation_, bin_;
    AnsiEncoder toAnsi_;
    std::optional<FontRecord> font_;
    int16_t wrapCount_ = 0;

    std::optional<LabelSheet> labels_;
    int16_t labelAlignment_ = 0;
    int currentLabel_ = 1;
    int labelLine_ = 0;
};

}  // namespace zuvo
