// The script the engine target reads, shared with the seed writer, which
// writes real call sequences in it. A script is the document's start and then
// calls, each a u16 code and its arguments in the order of the engine's
// parameters: integers as i16, colours as u32, positions and sizes as f32,
// texts and bitmap files as a u16 length and the bytes.
//
//   start: unit, paper, orientation, bin, options, title
#pragma once

#include <cstdint>

namespace zuvo::fuzz {

enum class EngineCall : uint16_t {
    NewPage,        // paper, orientation, bin
    Font,           // style, size, colour, face
    Text,           // x, y, alignment, text
    AngleText,      // x, y, angle, text
    WrapText,       // x1, y1, x2, y2, leading, text
    WrapCount,      //
    PageNumber,     // x, y, alignment, angle
    PageTotal,      // x, y, alignment, angle
    Line,           // x1, y1, x2, y2, width, colour
    Rect,           // x1, y1, x2, y2, border width, fill colour, border colour
    Graphic,        // x1, y1, x2, y2, bitmap file
    Bookmark,       // title
    MailInit,       // file present (i16, odd: yes), definition text, section, alignment
    PrintTemplate,  // alignment
    SetLabel,       // label number
    LabelText,      // line
    NextLabel,      //
    LabelX,         //
    LabelY,         //
    EndDoc,         // delete afterwards (i16, non-zero: yes); the script ends here
};
constexpr uint16_t kEngineCallCount = 20;

// Every code names a call, so that any bytes make a script.
inline EngineCall engineCall(uint16_t code) {
    return static_cast<EngineCall>(code % kEngineCallCount);
}

}  // namespace zuvo::fuzz
