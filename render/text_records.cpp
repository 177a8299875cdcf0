#include "render/text_records.h"

#include <string>

#include "format/document_header.h"
#include "format/plain_text.h"
#include "render/owned_device_object.h"
#include "render/page_font.h"
#include "render/record_text.h"
#include "render/text_alignment.h"

namespace zuvo {

namespace {

constexpr double kDefaultFontPoints = 8;

// A font of the given size (zoom applied) for the page's device. A printer
// is never handed a height of 0: the platform's default for it is well
// defined on the screen, but printer drivers may fail on it (and every page
// after it with them), so the printer gets the height the screen gives such
// a font, at the printer's resolution.
LogicalFont deviceFont(PageContext& page, const std::string& face, int16_t style, double points,
                       int16_t angle) {
    const int32_t resolutionY = page.mapping.resolutionY;
    LogicalFont font = pageFont(face, style, points, resolutionY, angle);
    if (!page.printer || font.height != 0) return font;
    const int32_t screenHeight = page.device.screenCellHeight(font);
    if (screenHeight > 0) {
        // Positive: the cell height, which is what the screen measured.
        font.height = roundHalfEven(static_cast<double>(screenHeight) * resolutionY /
                                    page.settings.screenResolutionY);
    } else {
        font.height = pageFont(face, style, kDefaultFontPoints, resolutionY).height;
    }
    return font;
}

// Whether text drawn from its top-left corner (left, top) with the selected
// font can show on the page. Text that starts right of or below the page
// cannot; text that starts on it can; only text that starts left of or above
// it is measured.
template <typename Text>
bool textReachesPage(PageContext& page, double left, double top, const Text& text) {
    const DeviceBounds& bounds = page.limits.page();
    if (left > bounds.right || top > bounds.bottom) return false;
    if (left >= bounds.left && top >= bounds.top) return true;
    const double width = page.device.textWidth(text);
    const double height = page.device.textMetrics().height;
    return page.limits.reachesPage(left, top, left + width, top + height);
}

// Whether text turned about (x, y) with the selected font can show on the
// page: it reaches no farther from that point than its width and height.
template <typename Text>
bool turnedTextReachesPage(PageContext& page, double x, double y, const Text& text) {
    if (page.limits.reachesPage(x, y, x, y)) return true;
    const double reach = static_cast<double>(page.device.textWidth(text)) +
                         static_cast<double>(page.device.textMetrics().height);
    return page.limits.reachesPage(x, y, x, y, reach);
}

// Tells the observer, if there is one, where the current record's text went.
template <typename Text>
void reportDrawn(PageContext& page, DrawnText where, const Text& text) {
    if (page.textObserver == nullptr) return;
    where.record = page.record;
    page.textObserver->textDrawn(page.device, where, text);
}

template <typename Text>
void reportDrawnAt(PageContext& page, int32_t x, int32_t y, int16_t angle, const Text& text) {
    DrawnText where;
    where.x = x;
    where.y = y;
    where.angle = angle;
    reportDrawn(page, where, text);
}

// The character set of the fonts made for a text: Unicode text lets the
// platform find glyphs in other fonts.
uint8_t charSetFor(const std::string&) {
    return 0;
}
uint8_t charSetFor(const std::u16string&) {
    return kDefaultCharSet;
}

// Draws text turned by angle with a font made for this one record.
template <typename Text>
void drawTurned(PageContext& page, float x, float y, int16_t angle, const Text& text) {
    if (!allFinite({x, y})) return;
    DrawingDevice& device = page.device;
    const double points = static_cast<double>(page.text.size) * page.mapping.zoom;
    LogicalFont font = deviceFont(page, page.text.face, page.text.style, points, angle);
    font.charSet = charSetFor(text);
    OwnedDeviceObject turned(device, device.createFont(font));
    ScopedDeviceSelection selected(device, turned.get());  // ends before turned is deleted
    const int32_t left = page.mapping.x(x), top = page.mapping.y(y);
    if (!turnedTextReachesPage(page, left, top, text)) return;
    device.setTextColour(page.text.colour);
    device.textOut(left, top, text);
    reportDrawnAt(page, left, top, angle, text);
}

// Draws unturned text whose left edge is shift units left of x.
template <typename Text>
void drawShifted(PageContext& page, float x, float y, int32_t shift, const Text& text) {
    const int32_t left = page.mapping.xLess(x, shift), top = page.mapping.y(y);
    if (!textReachesPage(page, left, top, text)) return;
    page.device.textOut(left, top, text);
    reportDrawnAt(page, left, top, 0, text);
}

// Unturned text with its alignment, measured and drawn with the selected font.
template <typename Text>
void drawAligned(PageContext& page, float x, float y, int16_t alignment, const Text& text) {
    if (!allFinite({x, y}) || text.empty()) return;
    DrawingDevice& device = page.device;
    const int32_t shift = textShift(text, alignment, page.settings.decimalSeparator,
                                    [&](const Text& part) { return device.textWidth(part); });
    drawShifted(page, x, y, shift, text);
}

}  // namespace

void selectDefaultFont(PageContext& page) {
    DrawingDevice& device = page.device;
    // Made for the screen and without the zoom, whatever the device.
    page.text.selected =
        pageFont("Arial", ZUVO_FONTNORMAL, kDefaultFontPoints, page.settings.screenResolutionY);
    page.objects.replaceFont([&] { return device.createFont(page.text.selected); });
}

void drawFontRecord(PageContext& page, const FontRecord& record) {
    if (!allFinite({record.size})) return;
    DrawingDevice& device = page.device;
    page.text.style = record.style;
    page.text.size = static_cast<float>(page.limits.points(record.size));
    page.text.colour = record.colour;
    page.text.face = trimSpaces(record.faceName);
    const double points = static_cast<double>(page.text.size) * page.mapping.zoom;
    page.text.selected = deviceFont(page, page.text.face, page.text.style, points, 0);
    page.objects.replaceFont([&] { return device.createFont(page.text.selected); });
    device.setTextColour(page.text.colour);
}

void drawTextRecord(PageContext& page, const TextRecord& record) {
    drawAligned(page, record.x, record.y, record.alignmentOrAngle, recordText(record.text));
}

void drawAngleTextRecord(PageContext& page, const TextRecord& record) {
    const std::string text = recordText(record.text);
    if (text.empty()) return;
    drawTurned(page, record.x, record.y, record.alignmentOrAngle, text);
}

void drawWideTextRecord(PageContext& page, const WideTextRecord& record) {
    const std::u16string text = recordText(record.text);
    if (!allFinite({record.x, record.y}) || text.empty()) return;
    DrawingDevice& device = page.device;
    LogicalFont font = page.text.selected;
    font.charSet = kDefaultCharSet;
    OwnedDeviceObject wide(device, device.createFont(font));
    ScopedDeviceSelection selected(device, wide.get());  // ends before wide is deleted
    drawAligned(page, record.x, record.y, record.alignmentOrAngle, text);
}

void drawWideAngleTextRecord(PageContext& page, const WideTextRecord& record) {
    const std::u16string text = recordText(record.text);
    if (text.empty()) return;
    drawTurned(page, record.x, record.y, record.alignmentOrAngle, text);
}

void drawNumberRecord(PageContext& page, int16_t code, const NumberRecord& record) {
    const int32_t number = code == REC_PAGENO ? page.page : page.settings.pageCount;
    const std::string digits = std::to_string(number);
    if (record.angle != 0) {
        drawTurned(page, record.x, record.y, record.angle, digits);
        return;
    }
    if (!allFinite({record.x, record.y})) return;
    const int32_t shift = numberShift(page.device.textWidth(digits), record.alignment);
    drawShifted(page, record.x, record.y, shift, digits);
}

void drawClipTextRecord(PageContext& page, const ClipTextRecord& record) {
    if (!allFinite({record.x, record.y, record.width})) return;
    DrawingDevice& device = page.device;
    const DeviceMapping& map = page.mapping;
    const PageLimits& limits = page.limits;
    const TextMetrics metrics = device.textMetrics();
    const double x = record.x;
    const double width = limits.across(record.width);

    DeviceRect box;
    box.top = map.y(limits.y(record.y));
    box.bottom = box.top + metrics.height + metrics.internalLeading + metrics.externalLeading;
    TextAlign align = TextAlign::LeftTop;
    if (record.alignment == ZUVO_RIGHT) {
        align = TextAlign::RightTop;
        box.left = map.x(limits.x(x - width));
    } else if (record.alignment == ZUVO_CENTER) {
        align = TextAlign::CentreTop;
        box.left = map.x(limits.x(x - width / 2));
    } else {
        box.left = map.x(limits.x(x));
    }
    box.right = roundHalfEven(box.left + map.width(width));
    if (!limits.reachesPage(box.left, box.top, box.right, box.bottom)) return;

    DrawnText where;
    where.x = map.x(limits.x(x));
    where.y = box.top;
    where.align = align;
    where.clipped = true;
    where.clip = box;
    const std::string text = recordText(record.text);
    device.setTextAlign(align);
    device.clippedTextOut(where.x, where.y, box, text);
    reportDrawn(page, where, text);
    device.setTextAlign(TextAlign::LeftTop);
}

}  // namespace zuvo
