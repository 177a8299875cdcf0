// Sample documents made with the document writer: the invoice shipped in
// samples/, the large documents the benchmark measures, the seed corpus of
// the fuzz target (sound documents of every record kind plus a few damaged
// ones), and the mail and fax options that sample documents and tests carry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/option_records.h"

namespace zuvo {

// Mail options with every field given: the mail system's dialog, the viewer
// attached, a profile with its password, two recipients with their
// addresses, a subject and a note.
MailOptions sampleMailOptions();
// Fax options through the dialog to one recipient, with a subject.
FaxOptions sampleFaxOptions();

// An invoice of the given number of pages: letterhead, item table with
// right and decimal aligned columns, rules and shaded bands, "Page N of M"
// from page number and page count records, totals on the last page, one
// bookmark per page and mail options.
std::vector<uint8_t> invoiceDocument(int32_t pages);

// One dense A4 invoice page: letterhead with an embedded logo bitmap, a
// twelve-row item table in four alignments, shaded bands, rules and totals.
// The rendering benchmarks draw it.
std::vector<uint8_t> denseInvoiceDocument();

// A document of many short pages and many bookmarks, spread over the pages.
std::vector<uint8_t> indexedDocument(int32_t pages, int32_t bookmarks);

// One letter page of the given number of ordinary records: small texts,
// rules and shaded boxes in a grid, and a font record every hundred.
std::vector<uint8_t> manyRecordsDocument(int32_t records);

// The texts of the multilingual sample, one line each, and the line that
// holds a decimal number to align: Polish, Greek, Cyrillic, Hebrew, Arabic,
// Chinese, Japanese and an emoji outside the basic plane.
struct ScriptLine {
    const char* script;
    std::u16string text;
};
std::vector<ScriptLine> multilingualLines();
// Where the multilingual document's line of that index starts on page 1, from
// the top, in inches; the lines are in 14-point Arial.
float multilingualLineTop(size_t index);
// One letter page with each of those lines in a Unicode text record (left,
// right and decimal alignment, one turned), an ANSI line among them, a
// Unicode title, bookmark titles and fit texts for the zoom box, and a
// second page of ANSI text only.
std::vector<uint8_t> multilingualDocument(
    const std::u16string& title =
        u"Mehrsprachig \u2013 \u041E\u0442\u0447\u0451\u0442 \u5831\u544A");

struct SampleFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Where every page of the hostile documents ends: a red square, in inches.
struct SentinelBox {
    float left, top, right, bottom;
};
constexpr SentinelBox kHostileSentinel{0.5f, 0.5f, 1.0f, 1.0f};

// Documents whose pages ask the renderer for what no real page does: lines
// and borders up to infinitely wide, shapes at enormous and at non-number
// positions, 20,000 thick rectangles, fonts of size 0 and beyond any page,
// and embedded bitmaps whose headers claim more than they hold. Each page
// ends with the sentinel above.
std::vector<SampleFile> hostileDocuments();

// Seeds for the fuzz target. The self-extracting form needs files on disk
// and is made by the samples tool.
std::vector<SampleFile> fuzzSeedDocuments();

}  // namespace zuvo
