/*
 * Draws a page by reading its records in order and handing each to the function for its code. One
 * PageContext per call carries the mapping, limits, paint budget and selected objects, so a font
 * or pen set by one record stays in force for later ones. The setup is read first and gives the
 * page size; then comes the printer start or the screen layout, and the zoom, limits and budget
 * are set before the first record is drawn.
 */
#include "render/page_renderer.h"

#include "format/page_records.h"
#include "render/drawing_objects.h"
#include "render/drawing_zoom.h"
#include "render/graphic_records.h"
#include "render/page_context.h"
#include "render/text_records.h"

namespace zuvo {

namespace {

constexpr uint32_t kBlack = 0x000000;

// The reader must have stored the alternative that belongs to the code, because std::get throws on
// a mismatch.
void drawRecord(PageContext& page, const PageRecord& record) {
    const RecordFields& f = record.fields;
    switch (record.code) {
        case REC_TEXT:
            drawTextRecord(page, std::get<TextRecord>(f));
            break;
        case REC_ANGLETEXT:
            drawAngleTextRecord(page, std::get<TextRecord>(f));
            break;
        case REC_TEXTW:
            drawWideTextRecord(page, std::get<WideTextRecord>(f));
            break;
        case REC_ANGLETEXTW:
            drawWideAngleTextRecord(page, std::get<WideTextRecord>(f));
            break;
        // Both codes carry the same fields, so the code goes along to tell which number to print.
        case REC_PAGENO:
        case REC_PAGECOUNT:
            drawNumberRecord(page, record.code, std::get<NumberRecord>(f));
            break;
        case REC_FONT:
            drawFontRecord(page, std::get<FontRecord>(f));
            break;
        case REC_CLIPTEXT:
            drawClipTextRecord(page, std::get<ClipTextRecord>(f));
            break;
        case REC_LINE:
            drawLineRecord(page, std::get<LineRecord>(f));
            break;
        case REC_RECT:
            drawRectRecord(page, std::get<RectRecord>(f));
            break;
        case REC_GRAPHIC:
            drawGraphicRecord(page, std::get<GraphicRecord>(f));
            break;
        case REC_EMBEDGRAPHIC:
            drawEmbeddedGraphicRecord(page, std::get<EmbeddedGraphicRecord>(f));
            break;
        // Draws nothing: the number and text go to the host.
        case REC_WORD: {
            const auto& word = std::get<WordRecord>(f);
            page.host.interfaceText(word.textIndex, word.text);
            break;
        }
        default:  // reserved and send-options records draw nothing
            break;
    }
}

void drawRecords(PageContext& page, PageRecordReader& reader) {
    PageRecord record;
    for (;;) {
        switch (reader.next(record)) {
            case PageRecordReader::Step::Record:
                // Starts from -1, so the first record is 0. Counting comes before drawing, so the
                // drawing functions see their own record's position; records that draw nothing
                // count too.
                ++page.record;
                drawRecord(page, record);
                break;
            case PageRecordReader::Step::UnknownCode:
                // What was drawn before the unknown code stays on the page, and renderPage still
                // answers Started.
                page.host.unknownRecordCode(reader.unknownCode());
                return;
            case PageRecordReader::Step::End:
            case PageRecordReader::Step::Truncated:  // a cut-off record draws nothing
                return;
        }
    }
}

}  // namespace

PageStart renderPage(DrawingDevice& device, const std::vector<uint8_t>& pageBytes,
                     const RenderTarget& target, const RenderSettings& settings, RenderHost& host) {
    PageContext page(device, host, settings, target);
    // The starting objects are selected before the zoom and limits are set on the page.
    selectDefaultBrush(page);
    selectDefaultFont(page);
    selectDefaultPen(page);

    // A page without bytes reads as zeros: a blank letter page, still started
    // on a printer so that the caller's end of page has a page to end.
    PageRecordReader reader(pageBytes);
    const PageSetup setup = reader.setup().normalized();
    const PageSize size = pageSizeInches(setup.paperSize, setup.landscape);
    if (target.printer) {
        const PageStart start =
            startPrinterPage(device, target.deviceMode, target.deviceModeSize, setup);
        // The page's objects go back to the device on the way out.
        if (start != PageStart::Started) return start;
        page.mapping.zoom = host.zoom();
    } else {
        host.layOutForPage(PageGeometry{setup, size});
        // Asked for only after the layout, which may change the host's zoom.
        page.mapping.zoom = drawingZoom(host.zoom(), settings.viewFlags);
    }

    // The order matters: the limits take the page's device box from the zoomed mapping, and the
    // budget takes that box from the limits.
    page.limits = PageLimits(size, page.mapping);
    page.paint = PaintBudget(page.limits.page());
    device.setTextColour(kBlack);
    device.setTransparentBackground();
    drawRecords(page, reader);
    return PageStart::Started;
}

}  // namespace zuvo
