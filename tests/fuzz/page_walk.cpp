#include "tests/fuzz/page_walk.h"

#include <vector>

#include "format/document_writer.h"
#include "format/page_records.h"
#include "tests/fuzz/fuzz_support.h"

namespace zuvo::fuzz {

namespace {

// The bytes of the records that a reader decodes from a page.
std::vector<uint8_t> reencoded(const uint8_t* page, size_t size) {
    std::vector<uint8_t> out;
    PageRecordReader reader(page, size);
    PageRecord record;
    while (reader.next(record) == PageRecordReader::Step::Record) {
        std::vector<uint8_t> bytes = encodeRecord(record);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

}  // namespace

void checkPageWalk(const uint8_t* page, size_t size) {
    ExactBytes exact(page, size);
    PageRecordReader reader(exact.data(), exact.size());
    PageRecord record;
    std::vector<uint8_t> encoded;
    size_t before = reader.position();
    require(before <= size);
    PageRecordReader::Step step;
    while ((step = reader.next(record)) == PageRecordReader::Step::Record) {
        require(reader.position() > before && reader.position() <= size);
        require(fixedPartSize(record.code) >= 0 && recordName(record.code)[0] != '\0');
        before = reader.position();
        std::vector<uint8_t> bytes = encodeRecord(record);
        encoded.insert(encoded.end(), bytes.begin(), bytes.end());
    }
    require(reader.position() <= size);
    // An ended page stays ended where it stopped.
    size_t end = reader.position();
    require(reader.next(record) == PageRecordReader::Step::End && reader.position() == end);

    // A second decode of the re-encoded records must give the same bytes: the
    // writer and the reader agree on every record the reader can produce.
    std::vector<uint8_t> framed(12, 0);
    framed.insert(framed.end(), encoded.begin(), encoded.end());
    ExactBytes again(framed);
    require(reencoded(again.data(), again.size()) == encoded);
}

}  // namespace zuvo::fuzz
