// Lines, rectangles and bitmaps of a page, with the pens and brushes they
// leave selected. Each record is held to the page's limits first: one that
// holds a value that is not a number, or that lies wholly off the page,
// draws nothing and leaves the pen and brush as they were.
#pragma once

#include <string>

#include "format/page_records.h"
#include "render/page_context.h"

namespace zuvo {

// Creates the page's starting pen (black, one unit) and brush (solid black)
// and selects them.
void selectDefaultPen(PageContext& page);
void selectDefaultBrush(PageContext& page);

void drawLineRecord(PageContext& page, const LineRecord& record);
void drawRectRecord(PageContext& page, const RectRecord& record);
// A bitmap file is loaded only when its headers claim no more than may be
// drawn (bitmap_claim.h); an embedded one is checked before it is written out.
void drawGraphicRecord(PageContext& page, const GraphicRecord& record);
void drawEmbeddedGraphicRecord(PageContext& page, const EmbeddedGraphicRecord& record);

// Where a bitmap goes, in device units: the box's first corner, where the
// picture starts, and the box's size.
struct BitmapBox {
    int32_t left = 0, top = 0;
    int32_t width = 0, height = 0;
};

// Draws the bitmap file fitted into the box, from its top-left corner;
// nothing when the file is missing or no bitmap.
void DrawBitmapFile(PageContext& page, const std::string& path, const BitmapBox& box);

}  // namespace zuvo
