/*
 * Builds whole documents in memory from fixed data and returns the bytes of a finished file. Sound
 * documents go through one DocumentWriter: header fields, pages with their records and bookmarks,
 * then any options, with finish() last. The invoice helpers share that writer and pass only
 * positions and sums in cents between them. Two damaged documents start from a finished invoice,
 * whose header is copied out, changed and copied back over the first kHeaderSize bytes; another
 * writes broken records as raw bytes.
 */
#include "tools/sample_documents.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "format/byte_cursor.h"
#include "format/document_header.h"
#include "format/document_writer.h"
#include "format/record_builder.h"

namespace zuvo {

namespace {

// Red sits in the lowest byte, as in a Windows COLORREF: rgb(0x1f, 0x3a, 0x5f) gives 0x5f3a1f. A
// part above 0xff would spill into the next colour.
constexpr uint32_t rgb(uint32_t red, uint32_t green, uint32_t blue) {
    return red | (green << 8) | (blue << 16);
}

constexpr uint32_t kNavy = rgb(0x1f, 0x3a, 0x5f);
constexpr uint32_t kGrey = rgb(0x55, 0x55, 0x55);
constexpr uint32_t kRule = rgb(0xcc, 0xcc, 0xcc);
constexpr uint32_t kBand = rgb(0xe8, 0xee, 0xf4);
constexpr uint32_t kBlack = 0;
constexpr char kFace[] = "Arial";

// With the heading, 18 rows take 19 x 0.3 = 5.7 inches. On page one the table runs from 2.9 to
// 8.6, which leaves room for the totals box above the footer rule at 10.2.
constexpr int kItemsPerPage = 18;
constexpr double kRowHeight = 0.3;
constexpr double kLeft = 0.75;
constexpr double kRight = 7.75;
// The label in totals() spells this rate out, so the two change together.
constexpr int kTaxBasisPoints = 825;  // 8.25 %

struct CatalogEntry {
    const char* description;
    int64_t cents;
};

const std::array<CatalogEntry, 12> kCatalog = {{
    {"Copy paper, A4 80 g/m2, box of 5 reams", 2649},
    {"Ballpoint pens, blue, pack of 50", 1295},
    {"Lever arch files, 75 mm, pack of 10", 3190},
    {"Toner cartridge, black, high yield", 11850},
    {"Sticky notes, 76 x 76 mm, 12 pads", 749},
    {"Desk organiser, mesh, black", 1999},
    {"Whiteboard markers, assorted, 8 pcs", 899},
    {"Envelopes DL, self-seal, box of 500", 2275},
    {"Stapler, heavy duty, 100 sheets", 4450},
    {"Staples 26/6, box of 5000", 325},
    {"Laminating pouches A4, 100 pcs", 1560},
    {"Ergonomic office chair, mesh back", 28900},
}};

// 1234567 cents -> "12,345.67"
std::string money(int64_t cents) {
    std::string whole = std::to_string(cents / 100);
    // Works from the right, so an insertion does not shift the places still to come: "1234567"
    // becomes "1234,567", then "1,234,567". The test i > 0 keeps a comma from the front of "123".
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, ",");
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02d", static_cast<int>(cents % 100));
    return whole + "." + fraction;
}

void pageNumberRecord(DocumentWriter& doc, int16_t code, double x, double y) {
    doc.add({code, NumberRecord{static_cast<float>(x), static_cast<float>(y), ZUVO_LEFT, 0}});
}

void letterhead(DocumentWriter& doc) {
    doc.font(kFace, 18, ZUVO_FONTBOLD, kNavy);
    doc.text(kLeft, 0.6, "Northwind Office Supply");
    doc.font(kFace, 9, ZUVO_FONTNORMAL, kGrey);
    doc.text(kLeft, 1.0, "1200 Harbor Way, Suite 400");
    doc.text(kLeft, 1.15, "Portland, OR 97209");
    doc.text(kLeft, 1.3, "billing@northwind.example");
    doc.font(kFace, 22, ZUVO_FONTBOLD, kNavy);
    doc.text(kRight, 0.55, "INVOICE", ZUVO_RIGHT);
    doc.font(kFace, 9, ZUVO_FONTNORMAL, kBlack);
    doc.text(kRight, 1.0, "Invoice no. 10427", ZUVO_RIGHT);
    doc.text(kRight, 1.15, "Date: 2024-03-18", ZUVO_RIGHT);
    doc.text(kRight, 1.3, "Due: 2024-04-17", ZUVO_RIGHT);
    doc.line(kLeft, 1.6, kRight, 1.6, 1.5, kNavy);
}

void billTo(DocumentWriter& doc) {
    doc.font(kFace, 9, ZUVO_FONTBOLD, kBlack);
    doc.text(kLeft, 1.85, "Bill to:");
    doc.font(kFace, 9, ZUVO_FONTNORMAL, kBlack);
    doc.text(kLeft, 2.0, "Contoso Ltd.");
    doc.text(kLeft, 2.15, "Attn: Accounts Payable");
    doc.text(kLeft, 2.3, "48 Market Street");
    doc.text(kLeft, 2.45, "Springfield, IL 62701");
}

// The column positions belong together with those in itemRow(): a column moved here has to move
// there too. Leaves bold navy as the current font.
void tableHeading(DocumentWriter& doc, double top) {
    doc.rect(kLeft, top, kRight, top + kRowHeight, -1, kBand, kBand);
    doc.font(kFace, 9, ZUVO_FONTBOLD, kNavy);
    double y = top + 0.08;
    doc.text(0.85, y, "Item");
    doc.text(1.6, y, "Description");
    doc.text(5.3, y, "Qty", ZUVO_RIGHT);
    doc.text(6.15, y, "Unit price", ZUVO_CENTER);
    doc.text(7.65, y, "Amount", ZUVO_RIGHT);
}

// Returns the amount of the item.
int64_t itemRow(DocumentWriter& doc, int item, double top) {
    const CatalogEntry& entry = kCatalog[static_cast<size_t>(item) % kCatalog.size()];
    // Nine items in a row get nine different quantities from 1 to 9, because 5 and 9 share no
    // factor: items 0 to 3 get 1, 6, 2 and 7.
    int64_t quantity = 1 + (item * 5) % 9;
    int64_t amount = quantity * entry.cents;
    double y = top + 0.08;
    // Numbers stay between 1000 and 1899 and first repeat after 900 items: item 1 is NW-1037, item
    // 25 is NW-1025.
    doc.text(0.85, y, "NW-" + std::to_string(1000 + (item * 37) % 900));
    doc.text(1.6, y, entry.description);
    doc.text(5.3, y, std::to_string(quantity), ZUVO_RIGHT);
    doc.text(6.35, y, money(entry.cents), ZUVO_DECIMAL);
    doc.text(7.4, y, money(amount), ZUVO_DECIMAL);
    doc.line(kLeft, top + kRowHeight, kRight, top + kRowHeight, 0.5, kRule);
    return amount;
}

void totals(DocumentWriter& doc, int64_t subtotal, double top) {
    // Adding 5000, half the divisor, rounds to the nearest cent: a subtotal of 2649 gives 2185425
    // + 5000 = 2190425, so 219 cents. Without it 218.54 would be cut to 218.
    int64_t tax = (subtotal * kTaxBasisPoints + 5000) / 10000;
    doc.font(kFace, 9, ZUVO_FONTITALIC, kGrey);
    doc.text(kLeft, top + 0.1, "Thank you for your business.");
    doc.text(kLeft, top + 0.25, "Payment terms: net 30 days, bank transfer to IBAN on file.");
    doc.rect(5.3, top, kRight, top + 0.95, 1.0, rgb(0xf7, 0xf7, 0xf7), kNavy);
    doc.font(kFace, 9, ZUVO_FONTNORMAL, kBlack);
    doc.text(5.45, top + 0.1, "Subtotal");
    doc.text(7.4, top + 0.1, money(subtotal), ZUVO_DECIMAL);
    doc.text(5.45, top + 0.35, "Tax (8.25%)");
    doc.text(7.4, top + 0.35, money(tax), ZUVO_DECIMAL);
    doc.line(5.45, top + 0.58, 7.6, top + 0.58, 0.75, kNavy);
    doc.font(kFace, 10, ZUVO_FONTBOLD, kNavy);
    doc.text(5.45, top + 0.65, "Total due (USD)");
    doc.text(7.4, top + 0.65, money(subtotal + tax), ZUVO_DECIMAL);
}

void footer(DocumentWriter& doc) {
    doc.line(kLeft, 10.2, kRight, 10.2, 0.5, kRule);
    doc.font(kFace, 8, ZUVO_FONTNORMAL, kGrey);
    doc.text(kLeft, 10.3, "Northwind Office Supply - Invoice 10427");
    doc.text(6.75, 10.3, "Page");
    // Left-aligned at 7.1 with "of" at 7.3, the page number has 0.2 inch, enough for three digits
    // of 8-point Arial.
    pageNumberRecord(doc, REC_PAGENO, 7.1, 10.3);
    doc.text(7.3, 10.3, "of");
    pageNumberRecord(doc, REC_PAGECOUNT, 7.5, 10.3);
}

// A real 2 x 2, 24-bit bitmap file, for the embedded graphic record.
std::vector<uint8_t> tinyBitmap() {
    RecordBuilder out;
    const int32_t rowBytes = 8;  // 2 pixels of 3 bytes, padded to 4
    const int32_t pixelBytes = 2 * rowBytes;
    out.i16(0x4d42);  // "BM"
    // The whole file is 14 + 40 + 16 = 70 bytes. The pixels begin at byte 54, after both headers,
    // which is the offset written two fields further on.
    out.i32(14 + 40 + pixelBytes);
    out.i32(0);
    out.i32(14 + 40);
    out.i32(40);
    out.i32(2);
    out.i32(2);
    out.i16(1);
    out.i16(24);
    out.i32(0);
    out.i32(pixelBytes);
    out.i32(2835);
    out.i32(2835);
    out.i32(0);
    out.i32(0);
    for (int row = 0; row < 2; ++row) {
        // Six bytes of pixels, then two of padding to fill rowBytes.
        out.raw({0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x00, 0x00});
    }
    return out.take();
}

std::vector<uint8_t> everyRecordDocument() {
    DocumentWriter doc;
    DocumentHeader& header = doc.header();
    header.setTitle("Every record \xe9t\xe9 \"quoted\"\ttab");
    header.setDeleteOnClose(1);
    header.setInitialZoom(kZoomFitWindow);
    header.setViewFlags(kViewShrinkBelow100);
    header.setSaveAllowed(1);
    header.setPassword(6, {0x13, 0x37, 0x42, 0x99, 0xa0, 0x0f});
    header.setNotifyWindow(0x00010a2c);

    doc.newPage(ZUVO_PAPER_LETTER, ZUVO_PORTRAIT, 1);
    doc.font("Times New Roman", 12,
             ZUVO_FONTBOLD | ZUVO_FONTITALIC | ZUVO_FONTUNDERLINE | ZUVO_FONTSTRIKEOUT,
             rgb(0x80, 0, 0));
    for (int16_t alignment = 0; alignment <= 4; ++alignment) {
        doc.text(4.25f, 1.0f + alignment * 0.3f, "1234.5", alignment);
    }
    // TextRecord serves turned text as well; its third value is then the angle.
    doc.add({REC_ANGLETEXT, TextRecord{1, 5, 45, "turned"}});
    doc.add({REC_PAGENO, NumberRecord{1, 6, ZUVO_DECIMAL, 0}});
    doc.add({REC_PAGECOUNT, NumberRecord{2, 6, ZUVO_CENTER, 90}});
    doc.line(1, 7, 7.5f, 7, 0, rgb(0, 0x80, 0));
    doc.rect(1, 7.5f, 3, 8.5f, -1, rgb(0xff, 0xff, 0), 0);
    doc.add({REC_GRAPHIC, GraphicRecord{4, 7.5f, 5, 8.5f, "C:\\images\\logo.bmp"}});
    doc.add({REC_EMBEDGRAPHIC, EmbeddedGraphicRecord{5.5f, 7.5f, 6.5f, 8.5f, 0, tinyBitmap()}});
    doc.add({REC_WORD, WordRecord{5, "&Drucken"}});
    doc.add({REC_RESERVED, ReservedRecord{}});
    doc.add({REC_MAILOPTIONS, SendOptionsRecord{1, 0, {"", "", "a", "b", "c", "d"}}});
    doc.add({REC_FAXOPTIONS, SendOptionsRecord{0, 0, {"p", "pw", "555-0100", "", "s", "n"}}});
    doc.add({REC_CLIPTEXT, ClipTextRecord{1, 9, 2.5f, ZUVO_RIGHT, "clipped at two and a half"}});
    doc.bookmark(1, "Every record");

    doc.newPage(9, ZUVO_LANDSCAPE, 4);  // A4 landscape, manual feed
    doc.font("Courier New", 10);
    doc.text(1, 1, "");
    doc.bookmark(2, std::string(120, 'x'));

    doc.newPage(0, 2, 15);  // out-of-range codes: letter, portrait, automatic
    doc.bookmark(3, "");

    MailOptions mail = sampleMailOptions();
    mail.note = "Line one\r\nLine two";  // a line break to escape
    doc.mailOptions(mail);
    doc.faxOptions(sampleFaxOptions());
    for (int index : kHeaderTextIndexes) doc.headerText(index, "Text " + std::to_string(index));
    return doc.finish();
}

// The damage is spread over three pages, so a reader that gives up inside one page still has the
// next to try. The last page is empty.
std::vector<uint8_t> damagedPagesDocument() {
    DocumentWriter doc;
    doc.header().setTitle("Damaged pages");
    doc.newPage();
    doc.addRaw({77, 0});  // a code that is not ours
    doc.text(1, 1, "never reached");
    doc.newPage();
    RecordBuilder raw;
    raw.i16(REC_TEXT);  // a negative text length
    raw.f32(1);
    raw.f32(1);
    raw.i16(0);
    raw.i16(-5);
    raw.i16(REC_EMBEDGRAPHIC);  // declared data far beyond the page
    for (int i = 0; i < 4; ++i) raw.f32(1);
    raw.i32(0x7fffffff);
    doc.addRaw(raw.take());
    doc.newPage();
    // Code 5 and three bytes more, fewer than a single 4-byte coordinate needs.
    doc.addRaw({5, 0, 0, 0, 0x80});  // a line record cut inside its fixed part
    doc.newPage();
    return doc.finish();
}

// The header's positions and counts pointing outside the file, below it, or
// at the wrong records.
std::vector<uint8_t> damagedTablesDocument() {
    std::vector<uint8_t> bytes = invoiceDocument(2);
    DocumentHeader header;
    std::copy(bytes.begin(), bytes.begin() + kHeaderSize, header.bytes().begin());
    int32_t size = static_cast<int32_t>(bytes.size());
    header.setPageCount(kMaxPageCount);
    header.setBookmarkTotal(1000000);
    header.setBookmarkTablePos(-50);
    header.setMailOptionsPos(size + 100);
    header.setFaxOptionsPos(kHeaderSize + 1);
    header.setTextPos(0, kTextSlotNone + 1);
    header.setTextPos(1, -5);
    header.setTextPos(2, 0x7fffffff);
    // Inside the file, yet with no more than three bytes left from there on.
    header.setTextPos(3, size - 2);
    header.setPassword(-3, {});
    std::copy(header.bytes().begin(), header.bytes().end(), bytes.begin());
    return bytes;
}

// Page table entries alternate between the first page's start and the end of
// the page data, so every other page spans the whole of it.
std::vector<uint8_t> overlappingPagesDocument() {
    std::vector<uint8_t> bytes = invoiceDocument(1);
    DocumentHeader header;
    std::copy(bytes.begin(), bytes.begin() + kHeaderSize, header.bytes().begin());
    const int32_t pages = 300;
    // Read before setPageTablePos() overwrites it: the old page table starts where the page data
    // ends.
    const int32_t dataEnd = header.pageTablePos();
    // Positions count from 1, so in a file of 5000 bytes the table appended below starts at 5001.
    // The old table stays in place, no longer pointed to.
    header.setPageTablePos(static_cast<int32_t>(bytes.size()) + 1);
    header.setPageCount(pages);
    RecordBuilder table;
    // Even entries point at the first page's data and the odd entry after each closes it, so 150
    // pages share the same records. An odd entry is followed by one that lies before it.
    for (int32_t i = 0; i < pages; ++i) table.i32(i % 2 == 0 ? kHeaderSize + 1 : dataEnd);
    std::vector<uint8_t> entries = table.take();
    bytes.insert(bytes.end(), entries.begin(), entries.end());
    // The insertion may have moved the buffer, so begin() is asked for again.
    std::copy(header.bytes().begin(), header.bytes().end(), bytes.begin());
    return bytes;
}

}  // namespace

MailOptions sampleMailOptions() {
    MailOptions mail;
    mail.showDialog = 1;
    mail.attachViewer = 1;
    mail.profile = "Office";
    mail.password = "logon-secret";
    mail.recipientNames = "Ann;Bob";
    mail.recipientAddresses = "ann@example.com;bob@example.com";
    mail.subject = "Report";
    mail.note = "See attached.";
    return mail;
}

FaxOptions sampleFaxOptions() {
    FaxOptions fax;
    fax.showDialog = 1;
    fax.recipients = "Ann@555-0100";
    fax.subject = "Fax report";
    return fax;
}

// Items and the subtotal run on from page to page, and the totals go on the last one. With pages
// at 0 neither pages nor totals are written, yet the mail options are. The count has to fit an
// int16_t, the type in which bookmarks take their page.
std::vector<uint8_t> invoiceDocument(int32_t pages) {
    DocumentWriter doc;
    DocumentHeader& header = doc.header();
    header.setTitle("Invoice 10427 - Contoso Ltd.");
    header.setInitialZoom(kZoom100);
    header.setSaveAllowed(1);
    header.setMailAllowed(1);

    int64_t subtotal = 0;
    int item = 0;
    for (int32_t page = 1; page <= pages; ++page) {
        doc.newPage(ZUVO_PAPER_LETTER, ZUVO_PORTRAIT, ZUVO_BIN_AUTO);
        letterhead(doc);
        double top = 1.9;
        if (page == 1) {
            billTo(doc);
            top = 2.9;
        }
        tableHeading(doc, top);
        // item counts from 0, the bookmark text from 1. After the loop item has moved past the
        // last row and so equals its number: page two reads "items 19 to 36".
        int first = item + 1;
        // itemRow() sets no font, so this has to follow tableHeading(), which would otherwise
        // leave the rows bold and navy.
        doc.font(kFace, 9, ZUVO_FONTNORMAL, kBlack);
        for (int row = 1; row <= kItemsPerPage; ++row) {
            subtotal += itemRow(doc, item++, top + row * kRowHeight);
        }
        std::string mark = "Page " + std::to_string(page) + ": items " + std::to_string(first) +
                           " to " + std::to_string(item);
        if (page == pages) {
            // One row more than the items, for the heading, and a gap of 0.2: on a single-page
            // invoice 2.9 + 5.7 + 0.2 = 8.8, and the box ends at 9.75.
            totals(doc, subtotal, top + (kItemsPerPage + 1) * kRowHeight + 0.2);
            mark += " and totals";
        }
        footer(doc);
        doc.bookmark(static_cast<int16_t>(page), mark);
    }

    MailOptions mail;
    mail.showDialog = 1;
    mail.recipientNames = "Contoso Accounts Payable";
    mail.recipientAddresses = "ap@contoso.example";
    mail.subject = "Invoice 10427 from Northwind Office Supply";
    mail.note = "Please find invoice 10427 attached. Payment is due by 2024-04-17.";
    doc.mailOptions(mail);
    return doc.finish();
}

std::vector<uint8_t> indexedDocument(int32_t pages, int32_t bookmarks) {
    DocumentWriter doc;
    doc.header().setTitle("Indexed document");
    for (int32_t page = 1; page <= pages; ++page) {
        doc.newPage();
        doc.text(1, 1, "Page " + std::to_string(page));
    }
    for (int32_t i = 0; i < bookmarks; ++i) {
        // Spreads the bookmarks in ascending page order: 4 over 10 pages land on 1, 3, 6 and 8.
        // The product is taken in 64 bits because it can pass the int32_t range, and with no
        // bookmarks the division is not reached.
        auto page = static_cast<int16_t>(1 + static_cast<int64_t>(i) * pages / bookmarks);
        doc.bookmark(page, "Section " + std::to_string(i + 1));
    }
    return doc.finish();
}

// Escapes keep the source in plain ASCII. The emoji takes two char16_t units, so size() counts it
// twice.
std::vector<ScriptLine> multilingualLines() {
    return {
        {"Polish", u"Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144"},
        {"Greek",
         u"\u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1 \u03BA\u03CC\u03C3\u03BC\u03B5"},
        {"Cyrillic", u"\u0421\u0447\u0451\u0442 \u2116 42: 1234,50"},
        {"Hebrew", u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"},
        {"Arabic", u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"},
        {"Chinese", u"\u53D1\u7968\u603B\u989D"},
        {"Japanese", u"\u8ACB\u6C42\u66F8\u3067\u3059"},
        {"Emoji", u"Produkt \U0001F680 Rakete"},
    };
}

// Index 0 gives 1.25 and index 7, the last line, 4.75. One past the end is allowed:
// multilingualDocument() puts its right-aligned line there, at 5.25.
float multilingualLineTop(size_t index) {
    return 1.25f + 0.5f * static_cast<float>(index);
}

std::vector<uint8_t> multilingualDocument(const std::u16string& title) {
    DocumentWriter doc;
    // The header keeps an ANSI title beside the Unicode one, with a question mark for what is left
    // out.
    doc.header().setTitle("Multilingual ?");
    doc.unicodeTexts().title = title;
    // The zoom box's two fit entries (interface texts 11 and 12), in Greek
    // and Japanese.
    doc.headerText(11, "??????");
    doc.unicodeTexts().interfaceTexts[11] = u"\u03A3\u03B5\u03BB\u03AF\u03B4\u03B1";
    doc.headerText(12, "??");
    doc.unicodeTexts().interfaceTexts[12] = u"\u5E45\u306B\u5408\u308F\u305B\u308B";
    doc.newPage();
    doc.font("Arial", 14);
    doc.text(1, 0.75f, "ANSI line: M\xFCller & Co.");
    const std::vector<ScriptLine> lines = multilingualLines();
    for (size_t i = 0; i < lines.size(); ++i)
        doc.add({REC_TEXTW, WideTextRecord{1, multilingualLineTop(i), ZUVO_LEFT, lines[i].text}});
    const float y = multilingualLineTop(lines.size());
    doc.add({REC_TEXTW, WideTextRecord{7.5f, y, ZUVO_RIGHT, u"\u0418\u0442\u043E\u0433\u043E"}});
    // Arabic-Indic digits around an ASCII full stop, so the alignment has to find the point
    // between digits that are not ASCII.
    doc.add(
        {REC_TEXTW, WideTextRecord{6, y + 0.5f, ZUVO_DECIMAL, u"\u0661\u0662\u0663.\u0664\u0665"}});
    doc.add({REC_ANGLETEXTW, WideTextRecord{0.5f, 9, 90, u"\u03A3\u03B5\u03BB\u03AF\u03B4\u03B1"}});
    doc.bookmark(1, "Seite 1");
    doc.bookmark(1, "?????");
    // Counts from 0, so this titles the second bookmark; the first has an ANSI title only.
    doc.unicodeTexts().bookmarks[1] = u"\u6982\u8981 \U0001F4C4";
    doc.newPage();
    doc.font("Arial", 14);
    doc.text(1, 1, "Page two is ANSI only.");
    doc.bookmark(2, "Seite 2");
    return doc.finish();
}

std::vector<SampleFile> fuzzSeedDocuments() {
    return {
        {"multilingual.zuv", multilingualDocument()},
        {"invoice.zuv", invoiceDocument(2)},
        {"every-record.zuv", everyRecordDocument()},
        {"empty.zuv", DocumentWriter().finish()},
        {"damaged-pages.zuv", damagedPagesDocument()},
        {"damaged-tables.zuv", damagedTablesDocument()},
        {"overlapping-pages.zuv", overlappingPagesDocument()},
    };
}

}  // namespace zuvo
