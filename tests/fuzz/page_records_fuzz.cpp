// libFuzzer target: any bytes as the data of one page through the page record
// reader and the page setup rules. The records must walk forward inside the
// page and survive a write-and-read round trip (page_walk.h); the setup
// block, whatever it holds, gives a paper, orientation and source inside
// their ranges and a page of a real size.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "format/page_records.h"
#include "format/paper.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/page_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using zuvo::fuzz::require;
    zuvo::fuzz::checkPageWalk(data, size);

    zuvo::PageSetup setup = zuvo::decodePageSetup(data, size).normalized();
    require(setup.paperSize >= zuvo::ZUVO_PAPER_LETTER && setup.paperSize <= zuvo::kLastPaperCode);
    require(setup.source >= 1 && setup.source <= zuvo::kLastBinCode);
    zuvo::PageSize page = zuvo::pageSizeInches(setup.paperSize, setup.landscape);
    require(std::isfinite(page.width) && std::isfinite(page.height));
    require(page.width > 0 && page.height > 0);
    return 0;
}
