// libFuzzer target: any bytes as a document file through the JSON printer of
// zuvoinfo, whose output must be valid JSON whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "format/byte_source.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/json_check.h"
#include "tools/document_json.h"

namespace {

// As many pages as the reader's target walks: more only repeat the same code.
constexpr int32_t kPagesListed = 4;

// A stream into one string that keeps its capacity from run to run: growing a
// new string stream for every run's output cost as much as a tenth of a run.
class TextSink : public std::streambuf {
  public:
    explicit TextSink(std::string& text) : text_(text) {}

  protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) text_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        text_.append(s, static_cast<size_t>(n));
        return n;
    }

  private:
    std::string& text_;
};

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
    static std::string text;
    text.clear();
    TextSink sink(text);
    std::ostream json(&sink);
    zuvo::fuzz::require(zuvo::writeDocumentJson(file, json, options) ==
                        zuvo::DocumentJsonResult::Written);
    zuvo::fuzz::require(json.good() && zuvo::test::isValidJson(text));
    return 0;
}
