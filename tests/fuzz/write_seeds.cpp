// zuvo_fuzz_seeds OUT_DIR LABEL_DEFINITIONS
//
// Writes the seed inputs of the fuzz targets that do not take whole documents
// (those come from make_samples --seeds), one folder per target in OUT_DIR:
//   page_records    the pages of the seed documents and of the dense invoice
//   render          those pages on the screen and on a printer
//   build_messages  documents built page by page with the messages a building
//                   application sends, as build_script.h lays them out
//   engine_calls    call sequences of an invoice, wrapped text and labels, as
//                   engine_script.h lays them out
//   label_sheet     each sheet of the shipped label definitions
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/include/zuvo32.h"
#include "format/byte_source.h"
#include "format/document_reader.h"
#include "format/document_writer.h"
#include "format/record_builder.h"
#include "format/std_file_access.h"
#include "tests/fuzz/build_script.h"
#include "tests/fuzz/engine_script.h"
#include "tests/fuzz/render_input.h"
#include "tools/sample_documents.h"

namespace {

using zuvo::fuzz::BuildStep;
using zuvo::fuzz::EngineCall;

bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    zuvo::StdFileAccess files;
    files.removeFile(path.string());
    std::unique_ptr<zuvo::ByteSink> out = files.createNew(path.string());
    bool written = out && out->write(bytes.data(), bytes.size()) && out->close();
    if (!written) std::cerr << "zuvo_fuzz_seeds: cannot write " << path << '\n';
    return written;
}

// Scripts of both kinds: u16 codes, i16 and u32 numbers, f32 positions, and
// texts as a u16 length and the bytes.
class ScriptWriter {
  public:
    ScriptWriter& code(uint16_t value) {
        out_.i16(static_cast<int16_t>(value));
        return *this;
    }
    ScriptWriter& i16(int16_t value) {
        out_.i16(value);
        return *this;
    }
    ScriptWriter& u32(uint32_t value) {
        out_.u32(value);
        return *this;
    }
    ScriptWriter& f32(std::initializer_list<float> values) {
        for (float v : values) out_.f32(v);
        return *this;
    }
    ScriptWriter& text(const std::string& text) {
        out_.i16(static_cast<int16_t>(text.size()));
        out_.text(text);
        return *this;
    }
    ScriptWriter& step(BuildStep step) { return code(static_cast<uint16_t>(step)); }
    ScriptWriter& call(EngineCall call) { return code(static_cast<uint16_t>(call)); }
    std::vector<uint8_t> take() { return out_.take(); }

  private:
    zuvo::RecordBuilder out_;
};

std::string bytesText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The distinct pages of the seed documents and of the dense invoice.
std::vector<zuvo::SampleFile> seedPages() {
    std::vector<zuvo::SampleFile> documents = zuvo::fuzzSeedDocuments();
    documents.push_back({"dense-invoice.zuv", zuvo::denseInvoiceDocument()});
    std::vector<zuvo::SampleFile> pages;
    std::set<std::vector<uint8_t>> seen;
    for (const zuvo::SampleFile& document : documents) {
        zuvo::MemorySource file(document.bytes);
        zuvo::DocumentReader reader(file, 0);
        reader.readHeader();
        reader.fetchPageTable();
        // The damaged documents claim thousands of pages that repeat a few.
        int32_t count = std::min<int32_t>(static_cast<int32_t>(reader.pageTable().size()), 8);
        for (int32_t page = 1; page <= count; ++page) {
            const std::vector<uint8_t>& bytes = reader.fetchPage(page);
            if (!seen.insert(bytes).second) continue;
            pages.push_back({document.name + "-page" + std::to_string(page), bytes});
        }
    }
    return pages;
}

bool writePages(const std::filesystem::path& dir, const std::vector<zuvo::SampleFile>& pages) {
    for (const zuvo::SampleFile& page : pages) {
        if (!writeFile(dir / page.name, page.bytes)) return false;
    }
    return true;
}

// Each page drawn on the screen at 96 dpi and on a 300 dpi printer that
// accepts it, behind the settings render_input.h lays out.
bool writeRenderPages(const std::filesystem::path& dir,
                      const std::vector<zuvo::SampleFile>& pages) {
    for (const zuvo::SampleFile& page : pages) {
        for (bool printer : {false, true}) {
            const uint16_t resolution = printer ? 300 : 96;
            ScriptWriter settings;
            settings.code(printer ? zuvo::fuzz::kPrinter : 0).code(99).i16(1);
            settings.code(resolution - 1).code(resolution - 1).i16(0).i16(0);
            settings.u32(0).u32(3).code(95).code(64).code(32).code(0);
            std::vector<uint8_t> seed = settings.take();
            if (seed.size() != zuvo::fuzz::kRenderSettingsSize) return false;
            seed.insert(seed.end(), page.bytes.begin(), page.bytes.end());
            std::string name = page.name + (printer ? "-printer" : "-screen");
            if (!writeFile(dir / name, seed)) return false;
        }
    }
    return true;
}

// A document of `pages` pages as a building application writes it: the
// header and the first page's start when the viewer opens it, then each
// finished page's bytes and its message, progress as it goes, and at the end
// the rest, the final header and the message that the build is done. The
// user steps through the pages meanwhile.
std::vector<uint8_t> buildScript(int pages) {
    zuvo::DocumentWriter writer;
    writer.header().setTitle("Built page by page");
    writer.newPage();
    ScriptWriter script;
    script.text(bytesText(writer.bytesSoFar()));
    writer.takeBytes();  // the viewer has these already
    for (int page = 1; page <= pages; ++page) {
        writer.font("Arial", 12);
        writer.text(1, 1, "Page " + std::to_string(page));
        writer.line(1, 1.5f, 7, 1.5f, 1);
        int32_t finished = writer.currentPagePosition();
        if (page < pages) writer.newPage(page % 2 ? 9 : 1, page % 3 == 0 ? 1 : 0);
        script.step(BuildStep::Append).text(bytesText(writer.takeBytes()));
        script.step(BuildStep::PageFinished).text(std::to_string(finished) + '\0');
        script.step(BuildStep::Progress).text(std::to_string(100 * page / pages) + '\0');
        if (page == 2) script.step(BuildStep::NextPage).step(BuildStep::LastPage);
        if (page == 3) script.step(BuildStep::PreviousPage);
    }
    writer.bookmark(1, "Start");
    script.step(BuildStep::Append).text(bytesText(writer.finish()));
    const auto& header = writer.header().bytes();
    script.step(BuildStep::Overwrite).i16(0).text(std::string(header.begin(), header.end()));
    script.step(BuildStep::BuildFinished);
    return script.take();
}

bool writeBuilds(const std::filesystem::path& dir) {
    return writeFile(dir / "one-page", buildScript(1)) &&
           writeFile(dir / "five-pages", buildScript(5));
}

ScriptWriter startDocument(int16_t unit, const std::string& title) {
    ScriptWriter script;
    script.i16(unit).i16(1).i16(0).i16(7).i16(ZV_ZOOM_100).text(title);
    return script;
}

// A bitmap file of one white pixel.
std::string onePixelBitmap() {
    zuvo::RecordBuilder file;
    file.text("BM");
    file.u32(58);
    file.u32(0);
    file.u32(54);
    file.u32(40);
    file.i32(1);
    file.i32(1);
    file.i16(1);
    file.i16(24);
    for (int i = 0; i < 6; ++i) file.u32(0);
    file.u32(0x00FFFFFF);
    return bytesText(file.take());
}

std::vector<uint8_t> invoiceCalls() {
    ScriptWriter s = startDocument(ZV_INCH, "Invoice 10427");
    s.call(EngineCall::Font).i16(1).f32({18}).u32(0x5f3a1f).text("Arial");
    for (int16_t alignment = 0; alignment <= 3; ++alignment)
        s.call(EngineCall::Text).f32({4.25f, 1.0f + alignment}).i16(alignment).text("1,234.56");
    s.call(EngineCall::AngleText).f32({1, 9}).i16(90).text("Sideways");
    s.call(EngineCall::Line).f32({0.75f, 1.6f, 7.75f, 1.6f, 1.5f}).u32(0);
    s.call(EngineCall::Rect).f32({0.75f, 2, 7.75f, 2.3f, -1}).u32(0xf4eee8).u32(0);
    s.call(EngineCall::Graphic).f32({6, 0.5f, 7.5f, 1.5f}).text(onePixelBitmap());
    s.call(EngineCall::PageNumber).f32({7, 10.5f}).i16(2).i16(0);
    s.call(EngineCall::PageTotal).f32({7.5f, 10.5f}).i16(0).i16(0);
    s.call(EngineCall::Bookmark).text("Items");
    s.call(EngineCall::NewPage).i16(9).i16(1).i16(0);
    s.call(EngineCall::Font).i16(0).f32({10}).u32(0).text("Times New Roman");
    s.call(EngineCall::WrapText)
        .f32({1, 1, 4, 3, 0.2f})
        .text(
            "Payment is due within thirty days.\r\nThank you for your order, and for\n"
            "a long word: Donaudampfschifffahrtsgesellschaft.");
    s.call(EngineCall::WrapCount);
    s.call(EngineCall::Bookmark).text("Terms");
    s.call(EngineCall::EndDoc).i16(1);
    return s.take();
}

std::vector<uint8_t> labelCalls(const std::string& definitions) {
    ScriptWriter s = startDocument(ZV_CM, "Labels");
    s.call(EngineCall::SetLabel).i16(1);  // before any sheet: refused
    s.call(EngineCall::MailInit).i16(1).text(definitions).text("Avery5160").i16(0);
    s.call(EngineCall::PrintTemplate).i16(1);
    s.call(EngineCall::NewPage).i16(0).i16(0).i16(0);
    s.call(EngineCall::SetLabel).i16(29);
    for (int label = 0; label < 3; ++label) {
        s.call(EngineCall::LabelText).text("Mrs J. Smith");
        s.call(EngineCall::LabelText).text("12 High Street");
        s.call(EngineCall::LabelX).call(EngineCall::LabelY);
        s.call(EngineCall::NextLabel);
    }
    s.call(EngineCall::MailInit).i16(1).text(definitions).text("NoSuchSheet").i16(0);
    s.call(EngineCall::MailInit).i16(0).text("").text("Avery5160").i16(0);
    return s.take();
}

bool writeEngineCalls(const std::filesystem::path& dir, const std::string& definitions) {
    return writeFile(dir / "invoice", invoiceCalls()) &&
           writeFile(dir / "labels", labelCalls(definitions));
}

// One seed per "[Section]" of the definitions: its name, a line end, the file.
bool writeLabelSheets(const std::filesystem::path& dir, const std::string& definitions) {
    std::istringstream lines(definitions);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() < 3 || line.front() != '[' || line.back() != ']') continue;
        std::string section = line.substr(1, line.size() - 2);
        std::string seed = section + '\n' + definitions;
        if (!writeFile(dir / section, std::vector<uint8_t>(seed.begin(), seed.end()))) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zuvo_fuzz_seeds OUT_DIR LABEL_DEFINITIONS\n";
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "zuvo_fuzz_seeds: cannot read " << argv[2] << '\n';
        return 1;
    }
    std::string definitions((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* target :
         {"page_records", "render", "build_messages", "engine_calls", "label_sheet"})
        std::filesystem::create_directories(out / target);
    const std::vector<zuvo::SampleFile> pages = seedPages();
    bool ok = writePages(out / "page_records", pages) && writeRenderPages(out / "render", pages) &&
              writeBuilds(out / "build_messages") &&
              writeEngineCalls(out / "engine_calls", definitions) &&
              writeLabelSheets(out / "label_sheet", definitions);
    return ok ? 0 : 1;
}
