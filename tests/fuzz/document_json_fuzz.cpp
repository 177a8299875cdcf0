// libFuzzer target: any bytes as a document file through the JSON printer of
// zuvoinfo, whose output must be valid JSON whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <vector>

#include "format/byte_source.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/json_check.h"
#include "tools/document_json.h"

namespace {

// As many pages as the reader's target walks: more only repeat the same code.
constexpr int32_t kPagesListed = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zuvo::MemorySource file(std::vector<uint8_t>(data, data + size));
    zuvo::DocumentJsonOptions options;
    options.requireVersion = false;
    // Records worth four times the file (the allowance is added to that):
    // enough for every record of the input to be printed, and a damaged page
    // table soon reaches the limit's own path.
    options.decodeAllowance = 0;
    options.pageListLimit = kPagesListed;
    std::ostringstream json;
    zuvo::fuzz::require(zuvo::writeDocumentJson(file, json, options) ==
                        zuvo::DocumentJsonResult::Written);
    zuvo::fuzz::require(zuvo::test::isValidJson(json.str()));
    return 0;
}
