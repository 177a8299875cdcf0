// Lines, rectangles and bitmaps of a page, with the pens and brushes they
// leave selected.
#pragma once

#include "format/page_records.h"
#include "render/page_context.h"

namespace zuvo {

// Creates the page's starting pen (black, one unit) and brush (solid black)
// and selects them.
void selectDefaultPen(PageContext& page);
void selectDefaultBrush(PageContext& page);

void drawLineRecord(PageContext& page, const LineRecord& record);
void drawRectRecord(PageContext& page, const RectRecord& record);
void drawGraphicRecord(PageContext& page, const GraphicRecord& record);
void drawEmbeddedGraphicRecord(PageContext& page, const EmbeddedGraphicRecord& record);

// Draws the bitmap file fitted into the box whose first corner is its
// top-left; nothing when the file is missing or no bitmap.
void drawBitmapFile(PageContext& page, const std::string& path, float x1, float y1, float x2,
                    float y2);

}  // namespace zuvo
