#include "render/graphic_records.h"

#include <cmath>

#include "render/bitmap_fit.h"
#include "render/owned_device_object.h"
#include "render/record_text.h"
#include "render/temp_file.h"

namespace zuvo {

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int32_t kThinnestPen = 0;  // the platform draws width 0 one unit wide

void replacePen(PageContext& page, int32_t width, uint32_t colour) {
    page.objects.replacePen([&] { return page.device.createPen(width, colour); });
}

void replaceBrush(PageContext& page, uint32_t colour) {
    page.objects.replaceBrush([&] { return page.device.createSolidBrush(colour); });
}

}  // namespace

void selectDefaultPen(PageContext& page) {
    replacePen(page, 1, kBlack);
}

void selectDefaultBrush(PageContext& page) {
    replaceBrush(page, kBlack);
}

void drawLineRecord(PageContext& page, const LineRecord& record) {
    const DeviceMapping& map = page.mapping;
    replacePen(page, map.penWidth(record.width), record.colour);
    page.device.moveTo(map.x(record.x1), map.y(record.y1));
    page.device.lineTo(map.x(record.x2), map.y(record.y2));
}

void drawRectRecord(PageContext& page, const RectRecord& record) {
    const DeviceMapping& map = page.mapping;
    // No border still frames the fill: with a white hairline.
    if (record.borderWidth < 0) {
        replacePen(page, kThinnestPen, kWhite);
    } else {
        replacePen(page, map.penWidth(record.borderWidth), record.borderColour);
    }
    replaceBrush(page, record.fillColour);
    page.device.rectangle(map.x(record.x1), map.y(record.y1), map.x(record.x2), map.y(record.y2));
}

void drawGraphicRecord(PageContext& page, const GraphicRecord& record) {
    drawBitmapFile(page, recordPath(record.path), record.x1, record.y1, record.x2, record.y2);
}

void drawEmbeddedGraphicRecord(PageContext& page, const EmbeddedGraphicRecord& record) {
    FileAccess& files = page.host.files();
    CreatedTempFile temp = createTempFile(files, page.host.temporaryDirectory(), "~DB", ".bmp");
    if (temp.path.empty()) return;
    bool written = temp.sink->write(record.data.data(), record.data.size());
    written = temp.sink->close() && written;
    temp.sink.reset();
    if (written) drawBitmapFile(page, temp.path, record.x1, record.y1, record.x2, record.y2);
    files.removeFile(temp.path);
}

void drawBitmapFile(PageContext& page, const std::string& path, float x1, float y1, float x2,
                    float y2) {
    if (!page.host.files().fileExists(path)) return;
    DrawingDevice& device = page.device;
    int32_t bitmapWidth = 0, bitmapHeight = 0;
    OwnedDeviceObject bitmap(device, device.loadBitmapFile(path, bitmapWidth, bitmapHeight));
    if (!bitmap) return;

    const DeviceMapping& map = page.mapping;
    // Corners in any order give the same box, but the picture starts at the first.
    const int32_t boxWidth =
        roundHalfEven(map.width(std::fabs(static_cast<double>(x2) - static_cast<double>(x1))));
    const int32_t boxHeight =
        roundHalfEven(map.height(std::fabs(static_cast<double>(y2) - static_cast<double>(y1))));
    const FittedSize drawn = fitBitmap(bitmapWidth, bitmapHeight, boxWidth, boxHeight);
    if (!drawn.empty()) {
        device.stretchBitmap(bitmap.get(), map.x(x1), map.y(y1), drawn.width, drawn.height,
                             page.printer);
    }
}

}  // namespace zuvo
