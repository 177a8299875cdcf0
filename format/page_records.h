// The records inside one page: their codes, decoded fields, and a reader that
// walks a page's bytes without ever reading past them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "format/paper.h"

namespace zuvo {

enum RecordCode : int16_t {
    REC_NEWPAGE = 1,
    REC_TEXT = 2,
    REC_ANGLETEXT = 3,
    REC_PAGENO = 4,
    REC_LINE = 5,
    REC_RECT = 6,
    REC_FONT = 7,
    REC_GRAPHIC = 8,
    REC_DOCEND = 9,
    REC_PAGECOUNT = 10,
    REC_WORD = 11,
    REC_EMBEDGRAPHIC = 12,
    REC_RESERVED = 13,
    REC_MAILOPTIONS = 14,  // either send-options code may carry either record
    REC_FAXOPTIONS = 15,
    REC_CLIPTEXT = 16,
    // Unicode twins of codes 2 and 3: the same fields, the text as UTF-16LE
    // with its length counted in bytes.
    REC_TEXTW = 17,
    REC_ANGLETEXTW = 18,
};

// Font style bits and alignments.
constexpr int16_t ZUVO_FONTNORMAL = 0;
constexpr int16_t ZUVO_FONTBOLD = 1;
constexpr int16_t ZUVO_FONTITALIC = 2;
constexpr int16_t ZUVO_FONTUNDERLINE = 4;
constexpr int16_t ZUVO_FONTSTRIKEOUT = 8;
constexpr int16_t ZUVO_LEFT = 0;
constexpr int16_t ZUVO_CENTER = 1;
constexpr int16_t ZUVO_RIGHT = 2;
constexpr int16_t ZUVO_DECIMAL = 3;

// Size of the fixed part behind the code, or -1 for a code that is not ours.
int fixedPartSize(int16_t code);
// "REC_TEXT" and so on; "" for a code that is not ours.
const char* recordName(int16_t code);

struct TextRecord {  // codes 2 and 3 (angle instead of alignment)
    float x = 0, y = 0;
    int16_t alignmentOrAngle = 0;
    std::string text;
};
struct WideTextRecord {  // codes 17 and 18
    float x = 0, y = 0;
    int16_t alignmentOrAngle = 0;
    std::u16string text;  // unpaired surrogates already replaced by U+FFFD
};
struct NumberRecord {  // codes 4 and 10
    float x = 0, y = 0;
    int16_t alignment = 0;
    int16_t angle = 0;
};
struct LineRecord {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float width = 0;  // points
    uint32_t colour = 0;
};
struct RectRecord {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float borderWidth = 0;  // points; negative: no border
    uint32_t fillColour = 0;
    uint32_t borderColour = 0;
};
struct FontRecord {
    int16_t style = 0;
    float size = 0;  // points
    uint32_t colour = 0;
    std::string faceName;
};
struct GraphicRecord {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string path;
};
struct WordRecord {
    int16_t textIndex = 0;
    std::string text;
};
struct EmbeddedGraphicRecord {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t declaredLength = 0;
    std::vector<uint8_t> data;  // as much of the declared data as the page holds
};
struct ReservedRecord {};
struct SendOptionsRecord {
    int32_t firstWord = 0, secondWord = 0;
    std::array<std::string, 6> texts;
};
struct ClipTextRecord {
    float x = 0, y = 0, width = 0;
    int16_t alignment = 0;
    std::string text;
};

using RecordFields = std::variant<TextRecord, NumberRecord, LineRecord, RectRecord, FontRecord,
                                  GraphicRecord, WordRecord, EmbeddedGraphicRecord, ReservedRecord,
                                  SendOptionsRecord, ClipTextRecord, WideTextRecord>;

struct PageRecord {
    int16_t code = 0;
    RecordFields fields;
};

// Page setup as stored (raw) and after the range rules.
struct StoredPageSetup {
    int16_t openingCode = 0;
    int16_t paperSize = 0;
    int16_t orientation = 0;
    int16_t source = 0;
    PageSetup normalized() const { return normalizePageSetup(paperSize, orientation, source); }
};
// The 12 bytes that open a page (zero bytes where the data is shorter).
StoredPageSetup decodePageSetup(const uint8_t* data, size_t size);

class PageRecordReader {
  public:
    enum class Step {
        Record,       // a record was decoded
        End,          // code 1, code 9 or the end of the page's data
        Truncated,    // the page's data ends inside a record's fixed part
        UnknownCode,  // a code that is not ours; the page ends here
    };

    PageRecordReader(const uint8_t* data, size_t size);
    explicit PageRecordReader(const std::vector<uint8_t>& page)
        : PageRecordReader(page.data(), page.size()) {}
    // The reader keeps no copy: it must not outlive the bytes it walks.
    explicit PageRecordReader(std::vector<uint8_t>&&) = delete;

    const StoredPageSetup& setup() const { return setup_; }
    // Decodes the next record into out. After anything but Record the reader
    // stays at the end.
    Step next(PageRecord& out);
    // The code that stopped the page, after UnknownCode.
    int16_t unknownCode() const { return unknownCode_; }
    size_t position() const { return pos_; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_;
    bool ended_ = false;
    int16_t unknownCode_ = 0;
    StoredPageSetup setup_;
};

}  // namespace zuvo
