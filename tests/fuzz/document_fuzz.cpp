// libFuzzer target: any bytes as a whole document file (or self-extracting
// viewer) through every reading path of the format, and through the JSON
// printer of zuvoinfo. Besides the sanitizers it checks what must hold for
// any input: page reading always moves forward and stays inside the page,
// decoded records survive a write-and-read round trip, a header written back
// reads the same, and the JSON is valid.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

#include "format/byte_source.h"
#include "format/document_reader.h"
#include "format/document_writer.h"
#include "format/page_records.h"
#include "format/viewer_package.h"
#include "tests/fuzz/json_check.h"
#include "tools/document_json.h"

namespace {

using zuvo::PageRecord;
using zuvo::PageRecordReader;

// Fetching all 32767 pages of every input would make each run slow without
// reaching new code.
constexpr int32_t kPagesWalked = 64;

void require(bool condition) {
    if (!condition) std::abort();
}

// The bytes of the records that a reader decodes from data.
std::vector<uint8_t> reencoded(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out;
    PageRecordReader reader(data, size);
    PageRecord record;
    while (reader.next(record) == PageRecordReader::Step::Record) {
        std::vector<uint8_t> bytes = zuvo::encodeRecord(record);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

void walkPage(const std::vector<uint8_t>& fetched) {
    // An exactly sized copy, so that AddressSanitizer sees any read past the
    // page (a vector may own spare capacity behind its bytes).
    size_t size = fetched.size();
    std::unique_ptr<uint8_t[]> page(size > 0 ? new uint8_t[size] : nullptr);
    if (size > 0) std::memcpy(page.get(), fetched.data(), size);

    PageRecordReader reader(page.get(), size);
    PageRecord record;
    std::vector<uint8_t> encoded;
    size_t before = reader.position();
    require(before <= size);
    while (reader.next(record) == PageRecordReader::Step::Record) {
        require(reader.position() > before && reader.position() <= size);
        before = reader.position();
        std::vector<uint8_t> bytes = zuvo::encodeRecord(record);
        encoded.insert(encoded.end(), bytes.begin(), bytes.end());
    }
    require(reader.position() <= size);
    // A second decode of the re-encoded records must give the same bytes: the
    // writer and the reader agree on every record the reader can produce.
    std::vector<uint8_t> framed(12, 0);
    framed.insert(framed.end(), encoded.begin(), encoded.end());
    std::vector<uint8_t> again = reencoded(framed.data(), framed.size());
    require(again == encoded);
}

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

    int32_t walked =
        std::min<int32_t>(static_cast<int32_t>(reader.pageTable().size()), kPagesWalked);
    for (int32_t page = -1; page <= walked + 1; ++page) {
        const std::vector<uint8_t>& bytes = reader.fetchPage(page);
        require(bytes.size() <= static_cast<size_t>(file.size()));
        walkPage(bytes);
        reader.readPageSetup(page);
    }
    reader.readOptionRecords();
    for (int index = 0; index <= 24; ++index) reader.readTextRecord(index);

    // Writing the header back and reading it again changes nothing.
    zuvo::DocumentHeader header = reader.header();
    require(reader.writeHeader());
    require(reader.readHeader());
    require(reader.header().bytes() == header.bytes());

    zuvo::MemorySource original(std::vector<uint8_t>(data, data + size));
    zuvo::DocumentJsonOptions options;
    options.requireVersion = false;
    options.decodeAllowance = 16 * 1024;
    options.pageListLimit = kPagesWalked;
    std::ostringstream json;
    require(zuvo::writeDocumentJson(original, json, options) == zuvo::DocumentJsonResult::Written);
    require(zuvo::test::isValidJson(json.str()));
    return 0;
}
