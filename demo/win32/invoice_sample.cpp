// "Lines, Rectangles, and Bitmaps": an invoice page with the sample logo.
#include <string>

#include "demo/core/demo_messages.h"
#include "demo/core/sample_colours.h"
#include "demo/win32/sample_documents.h"

namespace zuvo::demo {
namespace {

// Without the logo the rest of the page is still built.
void writeLogo(const SampleContext& context, ZvInt h) {
    // Plain joining works because samplesDir ends in a backslash.
    const std::string path = context.samplesDir + "zuvo.bmp";
    if (!sampleFileExists(path)) {
        context.showMessage(missingSamplesMessage(path));
        return;
    }
    // The two corners give the logo a box 1.5 inches wide and 0.5 inch high, whatever the bitmap's
    // own size.
    zvGraphic(h, 0.5f, 0.5f, 2, 1, path.c_str());
}

void writeAddressAndItems(ZvInt h) {
    zvFont(h, kBold, 18, kBlue, "Arial");
    zvText(h, 8.2f, 0.5f, kRight, "INVOICE");

    // The filled box is written before the address so that the words come on top of the fill.
    zvRect(h, 0.4f, 2, 3.6f, 3.25f, 0, kLightGrey, kRed);
    zvFont(h, kBold, 9, kBlack, "Arial");
    zvText(h, 0.5f, 2.1f, kLeft, "Ship To:");
    zvFont(h, kNormal, 9, kBlack, "Arial");
    zvText(h, 0.75f, 2.55f, kLeft, "Sam Sample");
    zvText(h, 0.75f, 2.75f, kLeft, "42 Example Road");
    zvText(h, 0.75f, 2.95f, kLeft, "Anytown, ST 00000");

    // Width -1 asks for no border, which leaves a plain grey band behind the headings; the border
    // colour then has no effect.
    zvRect(h, 0.4f, 3.6f, 8.2f, 3.9f, -1, kLightGrey, kBlack);
    zvFont(h, kBold, 9, kBlack, "Arial");
    zvText(h, 0.75f, 3.7f, kRight, "Qty");
    zvText(h, 0.85f, 3.7f, kLeft, "Desc");
    zvText(h, 6, 3.7f, kCentre, "Price");
    zvText(h, 7.5f, 3.7f, kCentre, "Total");

    zvFont(h, kNormal, 9, kBlack, "Arial");
    zvText(h, 0.75f, 4.0f, kRight, "5.00");
    zvText(h, 0.85f, 4.0f, kLeft, "Part #1");
    // Prices and totals use the x positions of their centred headings, 6 and 7.5, but align on the
    // decimal point so that the amounts line up down the column.
    zvText(h, 6, 4.0f, kDecimal, "3.50");
    zvText(h, 7.5f, 4.0f, kDecimal, "17.50");
    // One row step of 0.17 inch puts the second row at 4.17; a further row would add the same step
    // again.
    const float secondRow = 4.0f + 0.17f;
    zvText(h, 0.75f, secondRow, kRight, "1");
    zvText(h, 0.85f, secondRow, kLeft, "Part #2");
    zvText(h, 6, secondRow, kDecimal, "1.11");
    zvText(h, 7.5f, secondRow, kDecimal, "1.11");
}

void writeNoteAndFooter(ZvInt h) {
    zvRect(h, 0.65f, 6.9f, 4.35f, 9.5f, 5, kWhite, kBlack);
    zvFont(h, kNormal, 10, kBlack, "Times New Roman");
    // The wrap area, 0.75 to 4 across, lies inside the frame drawn from 0.65 to 4.35. The result,
    // how much text was placed, is not used, so a longer note has to be checked against the area
    // by hand.
    zvWrapText(h, 0.75f, 7, 4, 9.5f, 0.17f,
               "Note:\rThis order comes with a 30 day, money-back guarantee.");

    zvLine(h, 0.4f, 10.25f, 8.2f, 10.25f, 0.5f, kBlue);
    zvRect(h, 0.4f, 10.25f, 2, 10.55f, 0.5f, kBlue, kBlue);
    zvFont(h, kBold, 10, kWhite, "Arial");
    zvText(h, 0.5f, 10.3f, kLeft, "zuvo Print Preview");
    zvFont(h, kItalic, 9, kBlack, "Arial");
    zvText(h, 7.7f, 10.4f, kRight, "Page");
    // The number and the total go in as records without a value, so the total need not be known
    // here. "Page" ends at 7.7, the number starts at 7.8, "of" starts at 7.95 and the total ends
    // at 8.2, which leaves little room for long numbers.
    zvPageNo(h, 7.8f, 10.4f, kLeft, 0);
    zvText(h, 7.95f, 10.4f, kLeft, "of");
    zvPageCount(h, 8.2f, 10.4f, kRight, 0);
}

}  // namespace

void buildInvoiceSample(const SampleContext& context) {
    const auto handle =
        startSampleDocument(context, "Lines, Rectangles, and Bitmap Demo", 1, kErrorPrefix);
    if (!handle) return;
    writeLogo(context, *handle);
    writeAddressAndItems(*handle);
    writeNoteAndFooter(*handle);
    endSampleDocument(context, *handle);
}

}  // namespace zuvo::demo
