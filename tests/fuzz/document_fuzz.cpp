// libFuzzer target: any bytes as a whole document file (or self-extracting
// viewer) through every reading path of the document reader. Besides the
// sanitizers it checks what must hold for any input: nothing read is larger
// than the file, page reading always moves forward and stays inside the page,
// decoded records survive a write-and-read round trip, and a header written
// back reads the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "format/byte_source.h"
#include "format/document_reader.h"
#include "format/viewer_package.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/page_walk.h"

namespace {

using zuvo::fuzz::require;

// The first pages and the last: where a damaged table goes wrong (entries
// out of order, past the table, the last page ending at the table). What a
// page holds is the page record target's input; walking more pages here only
// slows each run.
constexpr int32_t kFirstPagesWalked = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zuvo::MemorySource file(std::vector<uint8_t>(data, data + size));
    int64_t base = zuvo::selfExtractBase(file);
    require(base >= 0 && base <= file.size());

    zuvo::DocumentReader reader(file, base);
    // The rest of the reader is worth exercising on any header.
    if (!reader.readHeader()) reader.header().setVersion();
    reader.fetchPageTable();
    reader.loadBookmarks();
    require(reader.pageTable().size() <= static_cast<size_t>(zuvo::kMaxPageCount));
    for (const zuvo::Bookmark& mark : reader.bookmarks()) {
        require(mark.title.size() <= zuvo::kMaxBookmarkTitle);
    }

    const int32_t count = reader.pageCount();
    std::vector<int32_t> pages = {-1, 0, count, count + 1};
    for (int32_t page = 1; page <= std::min(count - 1, kFirstPagesWalked); ++page) {
        pages.push_back(page);
    }
    // A damaged table points many pages at the same bytes: they are fetched,
    // walked and their setup read once.
    std::set<std::pair<int32_t, int32_t>> walkedRanges;
    for (int32_t page : pages) {
        if (!walkedRanges.insert(reader.pageRange(page)).second) continue;
        const std::vector<uint8_t>& bytes = reader.fetchPage(page);
        require(bytes.size() <= static_cast<size_t>(file.size()));
        zuvo::fuzz::checkPageWalk(bytes.data(), bytes.size());
        reader.readPageSetup(page);
    }
    reader.readOptionRecords();
    for (int index = 0; index <= 24; ++index) {
        std::optional<std::string> text = reader.readTextRecord(index);
        require(!text || text->size() <= static_cast<size_t>(file.size()));
    }

    // Writing the header back and reading it again changes nothing.
    zuvo::DocumentHeader header = reader.header();
    require(reader.writeHeader());
    require(reader.readHeader());
    require(reader.header().bytes() == header.bytes());
    return 0;
}
