// Sample documents made with the document writer: the invoice shipped in
// samples/, the large documents the benchmark measures, and the seed corpus
// of the fuzz target (sound documents of every record kind plus a few
// damaged ones).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zuvo {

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

struct SampleFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Seeds for the fuzz target. The self-extracting form needs files on disk
// and is made by the samples tool.
std::vector<SampleFile> fuzzSeedDocuments();

}  // namespace zuvo
