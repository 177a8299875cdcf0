/*
 * Builds a one-page A4 invoice in memory, dense with text, rules, filled bands and a stretched
 * bitmap. Every value comes from constants or from the row number, so each run describes the same
 * page. The logo is generated first as a complete bitmap file and embedded; the page is then laid
 * out from top to bottom in inches through one DocumentWriter, whose finish() hands back the
 * document's bytes. A font() call governs the text() calls after it, so the order of the calls
 * matters.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "format/document_writer.h"
#include "format/record_builder.h"
#include "tools/sample_documents.h"

namespace zuvo {

namespace {

constexpr int16_t kPaperA4 = 9;  // the cups-pdf queue's own paper: PDF page and ours match
constexpr uint32_t kNavy = 0x5f3a1f;
constexpr uint32_t kGrey = 0x555555;
constexpr uint32_t kRule = 0xcccccc;
constexpr uint32_t kBand = 0xf4eee8;
constexpr float kLeft = 0.7f, kRight = 7.57f;

// A 160 x 96 logo, 24 bits per pixel: a gradient with a stripe pattern, so
// that stretching it is real work.
std::vector<uint8_t> logoBitmap() {
    const int32_t width = 160, height = 96;
    // Rows are padded to whole 32-bit words: 160 * 3 = 480 is already a multiple of 4, so no
    // padding is added here. The pixels take 480 * 96 = 46080 bytes and the whole file 46134.
    const int32_t rowBytes = (width * 3 + 3) / 4 * 4;
    RecordBuilder out;
    out.i16(0x4d42);  // "BM"
    out.i32(14 + 40 + rowBytes * height);
    out.i32(0);
    out.i32(14 + 40);
    out.i32(40);
    out.i32(width);
    out.i32(height);
    out.i16(1);
    out.i16(24);
    out.i32(0);
    out.i32(rowBytes * height);
    // Pixels per metre, the value bmpHeaders24 gives for 96 dpi: (960000 + 127) / 254 = 3780.
    out.i32(3780);
    out.i32(3780);
    out.i32(0);
    out.i32(0);
    // One buffer serves all rows, because the inner loop overwrites every pixel of it. The
    // positive height makes y = 0 the bottom row.
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes), 0);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // Diagonal stripes 8 pixels wide: x + y from 0 to 7 is striped, 8 to 15 is gradient.
            // Bytes go blue, green, red, and both gradients stay within a byte: 255 - x is at
            // least 96, y * 2 at most 190.
            bool stripe = ((x + y) / 8) % 2 == 0;
            row[x * 3] = static_cast<uint8_t>(stripe ? 0x5f : 255 - x);
            row[x * 3 + 1] = static_cast<uint8_t>(stripe ? 0x3a : y * 2);
            row[x * 3 + 2] = static_cast<uint8_t>(stripe ? 0x1f : 128);
        }
        out.raw(row);
    }
    return out.take();
}

// Expects an amount that is not negative. The two-digit remainder keeps the zero in 1005 cents,
// which becomes "10.05".
std::string money(int cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d", cents / 100, cents % 100);
    return text;
}

}  // namespace

std::vector<uint8_t> denseInvoiceDocument() {
    static const char* const kItems[] = {
        "Copy paper, A4 80 g/m2, box of 5 reams", "Ballpoint pens, blue, pack of 50",
        "Lever arch files, 75 mm, pack of 10",    "Toner cartridge, black, high yield",
        "Sticky notes, 76 x 76 mm, 12 pads",      "Desk organiser, mesh, black",
        "Whiteboard markers, assorted, 8 pcs",    "Envelopes DL, self-seal, box of 500",
        "Stapler, heavy duty, 100 sheets",        "Staples 26/6, box of 5000",
        "Laminating pouches A4, 100 pcs",         "Ergonomic office chair, mesh back",
    };
    DocumentWriter doc;
    doc.header().setTitle("Dense invoice");
    doc.newPage(kPaperA4);
    // The frame is 1.6 by 0.96 inches, the same proportions as the 160 x 96 logo.
    doc.add({REC_EMBEDGRAPHIC,
             EmbeddedGraphicRecord{kLeft, 0.5f, kLeft + 1.6f, 1.46f, 0, logoBitmap()}});
    doc.font("Arial", 16, ZUVO_FONTBOLD, kNavy);
    doc.text(2.6f, 0.55f, "Northwind Office Supply");
    doc.font("Arial", 9, ZUVO_FONTNORMAL, kGrey);
    doc.text(2.6f, 0.9f, "1200 Harbor Way, Suite 400, Portland, OR 97209");
    doc.text(2.6f, 1.05f, "billing@northwind.example");
    doc.font("Arial", 22, ZUVO_FONTBOLD, kNavy);
    doc.text(kRight, 0.5f, "INVOICE", ZUVO_RIGHT);
    doc.font("Times New Roman", 10);
    doc.text(kRight, 1.0f, "Invoice no. 10427", ZUVO_RIGHT);
    doc.text(kRight, 1.17f, "Date: 2024-03-18", ZUVO_RIGHT);
    doc.line(kLeft, 1.6f, kRight, 1.6f, 1.5f, kNavy);
    doc.rect(kLeft, 1.8f, kRight, 2.1f, -1, kBand, kBand);
    doc.font("Arial", 9, ZUVO_FONTBOLD, kNavy);
    doc.text(0.8f, 1.88f, "Item");
    doc.text(1.6f, 1.88f, "Description");
    doc.text(5.2f, 1.88f, "Qty", ZUVO_RIGHT);
    doc.text(7.45f, 1.88f, "Amount", ZUVO_RIGHT);
    doc.font("Arial", 9);
    int total = 0;
    const int rows = 12;
    for (int i = 0; i < rows; ++i) {
        float top = 2.1f + 0.3f * i;
        // Odd rows get a band, added ahead of the row's text so that it lies behind it.
        if (i % 2 == 1) doc.rect(kLeft, top, kRight, top + 0.3f, -1, kBand, kBand);
        // Spreads the amounts between 3.25 and 292.24 without random numbers: row 1 gives 325 +
        // 7919 = 8244, or 82.44, and row 4 wraps to 325 + 2776 = 3101, or 31.01.
        int cents = 325 + (i * 7919) % 28900;
        total += cents;
        doc.text(0.8f, top + 0.08f, "NW-" + std::to_string(1000 + i * 37));
        // The remainder keeps the index inside the 12 items should rows be raised.
        doc.text(1.6f, top + 0.08f, kItems[i % 12]);
        doc.text(5.2f, top + 0.08f, std::to_string(1 + i % 9), ZUVO_RIGHT);
        doc.text(7.2f, top + 0.08f, money(cents), ZUVO_DECIMAL);
        doc.line(kLeft, top + 0.3f, kRight, top + 0.3f, 0.5f, kRule);
    }
    float top = 2.3f + 0.3f * rows;
    doc.rect(5.0f, top, kRight, top + 0.9f, 1.0f, 0xf7f7f7, kNavy);
    doc.font("Arial", 10, ZUVO_FONTBOLD, kNavy);
    doc.text(5.15f, top + 0.1f, "Subtotal");
    doc.text(7.2f, top + 0.1f, money(total), ZUVO_DECIMAL);
    doc.text(5.15f, top + 0.5f, "Total due");
    // Adds a twelfth in whole cents, rounded down: 150854 + 12571 = 163425, printed as 1634.25.
    doc.text(7.2f, top + 0.5f, money(total + total / 12), ZUVO_DECIMAL);
    doc.font("Arial", 8, ZUVO_FONTITALIC, kGrey);
    doc.line(kLeft, 10.9f, kRight, 10.9f, 0.5f, kRule);
    doc.text(kLeft, 11.0f, "Thank you for your business. Payment terms: net 30 days.");
    doc.text(4.13f, 11.0f, "Page", ZUVO_CENTER);
    // The page number is a record of its own, placed just right of the centred word "Page".
    doc.add({REC_PAGENO, NumberRecord{4.5f, 11.0f, ZUVO_LEFT, 0}});
    return doc.finish();
}

}  // namespace zuvo
