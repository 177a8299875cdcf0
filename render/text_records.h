// The text records of a page and the font record that sets up their font.
#pragma once

#include "format/page_records.h"
#include "render/page_context.h"

namespace zuvo {

// Creates the page's default font, Arial 8 points made for the screen, and
// selects it.
void selectDefaultFont(PageContext& page);

void drawFontRecord(PageContext& page, const FontRecord& record);
void drawTextRecord(PageContext& page, const TextRecord& record);
void drawAngleTextRecord(PageContext& page, const TextRecord& record);
// Codes 17 and 18: the same with UTF-16 text, in the current font made with
// the default character set.
void drawWideTextRecord(PageContext& page, const WideTextRecord& record);
void drawWideAngleTextRecord(PageContext& page, const WideTextRecord& record);
// Page number (code 4) or page count (code 10).
void drawNumberRecord(PageContext& page, int16_t code, const NumberRecord& record);
void drawClipTextRecord(PageContext& page, const ClipTextRecord& record);

}  // namespace zuvo
