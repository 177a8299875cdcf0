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

// Draws text turned by angle with a font made for this one record.
void drawTurned(PageContext& page, float x, float y, int16_t angle, const std::string& text) {
    DrawingDevice& device = page.device;
    const double points = static_cast<double>(page.text.size) * page.mapping.zoom;
    const LogicalFont font =
        pageFont(page.text.face, page.text.style, points, page.mapping.resolutionY, angle);
    OwnedDeviceObject turned(device, device.createFont(font));
    ScopedDeviceSelection selected(device, turned.get());  // ends before turned is deleted
    device.setTextColour(page.text.colour);
    device.textOut(page.mapping.x(x), page.mapping.y(y), text);
}

}  // namespace

void selectDefaultFont(PageContext& page) {
    DrawingDevice& device = page.device;
    // Made for the screen and without the zoom, whatever the device.
    page.objects.replaceFont([&] {
        return device.createFont(pageFont("Arial", ZUVO_FONTNORMAL, kDefaultFontPoints,
                                          page.settings.screenResolutionY));
    });
}

void drawFontRecord(PageContext& page, const FontRecord& record) {
    DrawingDevice& device = page.device;
    page.text.style = record.style;
    page.text.size = record.size;
    page.text.colour = record.colour;
    page.text.face = trimSpaces(record.faceName);
    const double points = static_cast<double>(record.size) * page.mapping.zoom;
    page.objects.replaceFont([&] {
        return device.createFont(
            pageFont(page.text.face, page.text.style, points, page.mapping.resolutionY));
    });
    device.setTextColour(page.text.colour);
}

void drawTextRecord(PageContext& page, const TextRecord& record) {
    const std::string text = recordText(record.text);
    if (text.empty()) return;
    DrawingDevice& device = page.device;
    const int32_t shift =
        textShift(text, record.alignmentOrAngle, page.settings.decimalSeparator,
                  [&](const std::string& part) { return device.textWidth(part); });
    device.textOut(page.mapping.xLess(record.x, shift), page.mapping.y(record.y), text);
}

void drawAngleTextRecord(PageContext& page, const TextRecord& record) {
    const std::string text = recordText(record.text);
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
    DrawingDevice& device = page.device;
    const int32_t shift = numberShift(device.textWidth(digits), record.alignment);
    device.textOut(page.mapping.xLess(record.x, shift), page.mapping.y(record.y), digits);
}

void drawClipTextRecord(PageContext& page, const ClipTextRecord& record) {
    DrawingDevice& device = page.device;
    const DeviceMapping& map = page.mapping;
    const TextMetrics metrics = device.textMetrics();
    const double x = record.x;
    const double width = record.width;

    DeviceRect box;
    box.top = map.y(record.y);
    box.bottom = box.top + metrics.height + metrics.internalLeading + metrics.externalLeading;
    if (record.alignment == ZUVO_RIGHT) {
        device.setTextAlign(TextAlign::RightTop);
        box.left = map.x(x - width);
    } else if (record.alignment == ZUVO_CENTER) {
        device.setTextAlign(TextAlign::CentreTop);
        box.left = map.x(x - width / 2);
    } else {
        device.setTextAlign(TextAlign::LeftTop);
        box.left = map.x(x);
    }
    box.right = roundHalfEven(box.left + map.width(width));

    device.clippedTextOut(map.x(x), box.top, box, recordText(record.text));
    device.setTextAlign(TextAlign::LeftTop);
}

}  // namespace zuvo
