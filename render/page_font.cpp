#include "render/page_font.h"

#include "format/document_header.h"
#include "format/page_records.h"
#include "format/plain_text.h"
#include "render/device_mapping.h"

namespace zuvo {

LogicalFont pageFont(const std::string& face, int16_t style, double points, int32_t resolutionY,
                     int16_t angle) {
    LogicalFont font;
    // Negative: the size is the em height, not the cell height.
    font.height = -roundHalfEven(points * resolutionY / 72.0);
    font.escapement = angle * 10;
    font.orientation = angle * 10;
    font.weight = (style & ZUVO_FONTBOLD) ? 700 : 400;
    font.italic = (style & ZUVO_FONTITALIC) != 0;
    font.underline = (style & ZUVO_FONTUNDERLINE) != 0;
    font.strikeOut = (style & ZUVO_FONTSTRIKEOUT) != 0;
    font.charSet = 0;
    font.outPrecision = 0;
    font.clipPrecision = 0;
    font.quality = 2;
    font.pitchAndFamily = 0;
    // The platform's face field ends at a zero byte and holds 31 characters.
    font.faceName = trimSpaces(face.substr(0, face.find('\0'))).substr(0, kMaxFaceName);
    return font;
}

}  // namespace zuvo
