/*
 * Turns line, rectangle and bitmap records into device calls. Lines and rectangles are checked for
 * finite values, held to the page's limits, mapped to device units, tested against the page and
 * charged to the paint budget; only then are the pen and brush replaced, so a skipped record keeps
 * the earlier selection. Bitmap records get a device box first and then have their header claims
 * checked. Embedded bitmaps pass through a temporary file, so both kinds end in DrawBitmapFile.
 */
#include "render/graphic_records.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "format/byte_source.h"
#include "render/bitmap_claim.h"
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
    // The lambda runs before this call returns, so capturing the arguments by reference is enough.
    page.objects.replacePen([&] { return page.device.createPen(width, colour); });
}

void replaceBrush(PageContext& page, uint32_t colour) {
    page.objects.replaceBrush([&] { return page.device.createSolidBrush(colour); });
}

// How far a pen of this width paints beyond the line it follows, with a
// unit to spare for rounding.
double penReach(int32_t width) {
    // Widened to double before abs, since the lowest int32_t has no positive counterpart. A width
    // of 4 reaches 3 units, a hairline of 0 reaches 1.
    return std::abs(static_cast<double>(width)) / 2 + 1;
}

// The file's headers, read through the host, ask for no more than may be drawn.
bool fileClaimFits(FileAccess& files, const std::string& path) {
    std::unique_ptr<ByteSource> file = files.openRead(path);
    if (!file) return false;
    const std::vector<uint8_t> head = readZeroFilled(*file, 0, kBitmapHeadBytes);
    return bitmapClaimFits(head.data(), head.size(), static_cast<uint64_t>(file->size()));
}

// The box with corners (x1, y1) and (x2, y2) in inches; none when a corner
// is not a number or the box lies wholly off the page.
std::optional<BitmapBox> bitmapBox(const PageContext& page, float x1, float y1, float x2,
                                   float y2) {
    // NaN would pass through the clamps in limits unchanged, so it has to be stopped before them.
    if (!allFinite({x1, y1, x2, y2})) return std::nullopt;
    const PageLimits& limits = page.limits;
    const DeviceMapping& map = page.mapping;
    const double left = limits.x(x1), top = limits.y(y1);
    const double right = limits.x(x2), bottom = limits.y(y2);
    // Corners in any order give the same box, but the picture starts at the first.
    BitmapBox box;
    box.left = map.x(left);
    box.top = map.y(top);
    // The size comes from the clamped corners and loses its sign: x from 5 to 2 inches gives a box
    // 3 inches wide that starts at 5 and runs to 8, not back to 2.
    box.width = roundHalfEven(map.width(std::fabs(right - left)));
    box.height = roundHalfEven(map.height(std::fabs(bottom - top)));
    // The far edges are summed in double, because left plus width could overflow int32_t.
    if (!limits.reachesPage(box.left, box.top, static_cast<double>(box.left) + box.width,
                            static_cast<double>(box.top) + box.height))
        return std::nullopt;
    return box;
}

}  // namespace

void selectDefaultPen(PageContext& page) {
    replacePen(page, 1, kBlack);
}

void selectDefaultBrush(PageContext& page) {
    replaceBrush(page, kBlack);
}

void drawLineRecord(PageContext& page, const LineRecord& record) {
    if (!allFinite({record.x1, record.y1, record.x2, record.y2, record.width})) return;
    const PageLimits& limits = page.limits;
    // Copies, because clipSegment moves the ends in place.
    double x1 = record.x1, y1 = record.y1, x2 = record.x2, y2 = record.y2;
    if (!limits.clipSegment(x1, y1, x2, y2)) return;
    const DeviceMapping& map = page.mapping;
    const int32_t width = map.penWidth(limits.points(record.width));
    const int32_t fromX = map.x(x1), fromY = map.y(y1), toX = map.x(x2), toY = map.y(y2);
    if (!limits.reachesPage(fromX, fromY, toX, toY, penReach(width))) return;
    // Asked after the page test, so a line off the page spends nothing; a refused line leaves the
    // pen alone.
    if (!page.paint.spendOnLine(fromX, fromY, toX, toY, width)) return;
    replacePen(page, width, record.colour);
    page.device.moveTo(fromX, fromY);
    page.device.lineTo(toX, toY);
}

void drawRectRecord(PageContext& page, const RectRecord& record) {
    if (!allFinite({record.x1, record.y1, record.x2, record.y2, record.borderWidth})) return;
    const PageLimits& limits = page.limits;
    const DeviceMapping& map = page.mapping;
    // No border still frames the fill: with a white hairline.
    const bool bordered = record.borderWidth >= 0;
    // A width of 0 still counts as a border and keeps the record's colour; only a negative one
    // turns the frame white.
    const int32_t width = bordered ? map.penWidth(limits.points(record.borderWidth)) : kThinnestPen;
    // Each corner is clamped by itself, which a line could not bear: a box has no slope to lose.
    const int32_t left = map.x(limits.x(record.x1)), top = map.y(limits.y(record.y1));
    const int32_t right = map.x(limits.x(record.x2)), bottom = map.y(limits.y(record.y2));
    if (!limits.reachesPage(left, top, right, bottom, penReach(width))) return;
    if (!page.paint.spendOnBox(left, top, right, bottom, penReach(width))) return;
    replacePen(page, width, bordered ? record.borderColour : kWhite);
    replaceBrush(page, record.fillColour);
    page.device.rectangle(left, top, right, bottom);
}

void drawGraphicRecord(PageContext& page, const GraphicRecord& record) {
    const std::optional<BitmapBox> box =
        bitmapBox(page, record.x1, record.y1, record.x2, record.y2);
    if (!box) return;
    // The claim check and the loader both take this converted name, not the stored one.
    const std::string path = page.host.documentFileName(recordPath(record.path));
    if (!fileClaimFits(page.host.files(), path)) return;
    DrawBitmapFile(page, path, *box);
}

void drawEmbeddedGraphicRecord(PageContext& page, const EmbeddedGraphicRecord& record) {
    const std::optional<BitmapBox> box =
        bitmapBox(page, record.x1, record.y1, record.x2, record.y2);
    if (!box) return;
    // The data is head and whole file at once, so its size is passed twice.
    if (!bitmapClaimFits(record.data.data(), record.data.size(), record.data.size())) return;
    FileAccess& files = page.host.files();
    CreatedTempFile temp = createTempFile(files, page.host.temporaryDirectory(), "~DB", ".bmp");
    // An empty path means no file was created: there is no sink to write to and nothing to remove.
    if (temp.path.empty()) return;
    bool written = temp.sink->write(record.data.data(), record.data.size());
    // close() stands first so that it runs even after a failed write; a failure of either one
    // cancels the drawing.
    written = temp.sink->close() && written;
    // The sink is destroyed before the file is loaded and removed by name.
    temp.sink.reset();
    if (written) DrawBitmapFile(page, temp.path, *box);
    // Reached whether the write failed, the bitmap would not load or the picture was drawn.
    files.removeFile(temp.path);
}

void DrawBitmapFile(PageContext& page, const std::string& path, const BitmapBox& box) {
    if (!page.host.files().fileExists(path)) return;
    DrawingDevice& device = page.device;
    int32_t bitmapWidth = 0, bitmapHeight = 0;
    OwnedDeviceObject bitmap(device, device.loadBitmapFile(path, bitmapWidth, bitmapHeight));
    if (!bitmap) return;
    const FittedSize drawn = fitBitmap(bitmapWidth, bitmapHeight, box.width, box.height);
    // An empty fit skips the stretch; the owner deletes the bitmap either way.
    if (!drawn.empty()) {
        device.stretchBitmap(bitmap.get(), box.left, box.top, drawn.width, drawn.height,
                             page.printer);
    }
}

}  // namespace zuvo
