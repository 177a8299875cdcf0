// libFuzzer target: sequences of engine calls through the portable engine
// document. The input is a script (engine_script.h): the document's start and
// then calls with any arguments. Every result must be one the engine's header
// documents, a refused call must leave the document as it was, a label call
// is refused for want of labels exactly when no sheet was read, and the
// document written must read back through the document reader with the
// pages, page setups, records and bookmarks that the accepted calls made.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine_document.h"
#include "engine/core/label_sheet.h"
#include "engine/include/zuvo32.h"
#include "format/byte_cursor.h"
#include "format/byte_source.h"
#include "format/document_reader.h"
#include "tests/fuzz/engine_script.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using zuvo::fuzz::EngineCall;
using zuvo::fuzz::require;

// Larger documents only repeat the same code more slowly.
constexpr int64_t kMaxDocumentBytes = int64_t{1} << 20;

// Records a template draws for each label: four outline lines and its number.
const std::vector<int16_t> kTemplateLabel = {zuvo::REC_LINE, zuvo::REC_LINE, zuvo::REC_LINE,
                                             zuvo::REC_LINE, zuvo::REC_TEXT};

// Arguments come off one cursor in script order, so the order of reads is part of the input
// format. C++ leaves the order in which call arguments are evaluated open; callers therefore read
// into named variables first and leave at most one read inside a call's argument list.
class Script {
  public:
    Script(const uint8_t* data, size_t size) : in_(data, size) {}
    bool more() const { return in_.remaining() > 0; }
    int16_t i16() { return in_.i16(); }
    uint16_t u16() { return in_.u16(); }
    uint32_t u32() { return in_.u32(); }
    float f32() { return in_.f32(); }
    // The inner read takes the u16 length and moves the cursor past it, then the outer one takes
    // that many bytes.
    std::string text() { return in_.text(in_.u16()); }

  private:
    zuvo::ByteCursor in_;
};

// Width in inches of a text: half an em for each character.
const zuvo::FontMeasures measure = {
    [](const zuvo::FontRecord& font, std::string_view text) {
        // The record's size is in points, 72 to the inch: 12 characters at 12 points give 12 * 12
        // * 0.5 / 72 = 1 inch. A fixed rule keeps wrapping the same on every machine, with no real
        // font involved.
        return static_cast<double>(text.size()) * font.size * 0.5 / 72;
    },
    [](const zuvo::FontRecord& font, std::u16string_view text) {
        // Same rule, counted in UTF-16 units instead of bytes.
        return static_cast<double>(text.size()) * font.size * 0.5 / 72;
    }};

// What one page should read back as. The codes hold the drawing records in call order; the record
// that opens the page and the one that ends the document are not among them, as checkReadBack
// tests those separately.
struct PageExpected {
    int16_t paper, orientation, bin;
    std::vector<int16_t> codes;
};

// What the accepted calls should have put into the document.
struct Expected {
    zuvo::DocumentStart start;
    std::vector<PageExpected> pages;
    std::vector<std::pair<int16_t, std::string>> bookmarks;
    // Set by the first accepted font call and never cleared, so every later page is expected to
    // begin with a font record.
    bool fontSet = false;
    // Empty until a sheet is accepted. A later accepted sheet replaces the number, while a refused
    // one leaves it, so label calls are then still expected to work.
    std::optional<int> labelsPerSheet;  // after a sheet was read

    // A paper or bin of 0 stands for the value the document started with, but orientation is taken
    // as given: with start paper 9, a call with paper 0 and orientation 2 expects paper 9 and
    // orientation 2. The page must be pushed before the font record is added, because add writes
    // to the last page.
    void newPage(int16_t paper, int16_t orientation, int16_t bin) {
        pages.push_back(
            {paper == 0 ? start.paper : paper, orientation, bin == 0 ? start.bin : bin, {}});
        // The current font carries over to the new page.
        if (fontSet) add(zuvo::REC_FONT);
    }
    void add(int16_t code) { pages.back().codes.push_back(code); }
};

// Apart from ZV_OK the codes form one range, with ZV_NO_FREE_HANDLE as its upper end and
// ZV_VIEWER_NOT_STARTED as its lower.
bool documented(int16_t result) {
    return result == ZV_OK || (result <= ZV_NO_FREE_HANDLE && result >= ZV_VIEWER_NOT_STARTED);
}

// Makes each call on the real document and, only when it is accepted, records its effect in the
// expected one. The two must stay in step: an effect missed here shows up as a mismatch in
// checkReadBack. It holds references only, so all three objects must outlive it.
class CallRunner {
  public:
    CallRunner(Script& script, Expected& expected, zuvo::EngineDocument& doc)
        : in_(script), expected_(expected), doc_(doc) {}

    // Runs one call and checks its result; false when the script ends here.
    bool run(EngineCall call) {
        // Taken before the call is made, since unchanged() and the NextLabel case compare the
        // document against these two values.
        sizeBefore_ = doc_.writer().writtenSize();
        pagesBefore_ = doc_.pageCount();
        switch (call) {
            case EngineCall::NewPage: {
                int16_t paper = in_.i16(), orientation = in_.i16(), bin = in_.i16();
                if (accepted(doc_.newPage(paper, orientation, bin)))
                    expected_.newPage(paper, orientation, bin);
                break;
            }
            case EngineCall::Font: {
                int16_t style = in_.i16();
                float points = in_.f32();
                uint32_t colour = in_.u32();
                if (accepted(doc_.font(style, points, colour, in_.text()))) {
                    // This record belongs to the current page; the flag set next only affects
                    // pages opened later.
                    expected_.add(zuvo::REC_FONT);
                    expected_.fontSet = true;
                }
                break;
            }
            case EngineCall::Text: {
                float x = in_.f32(), y = in_.f32();
                int16_t alignment = in_.i16();
                if (accepted(doc_.text(x, y, alignment, in_.text()))) expected_.add(zuvo::REC_TEXT);
                break;
            }
            case EngineCall::AngleText: {
                float x = in_.f32(), y = in_.f32();
                int16_t angle = in_.i16();
                if (accepted(doc_.angleText(x, y, angle, in_.text())))
                    expected_.add(zuvo::REC_ANGLETEXT);
                break;
            }
            case EngineCall::WrapText:
                wrapText();
                break;
            case EngineCall::WrapCount:
                require(doc_.wrapCount() >= 0);
                break;
            case EngineCall::PageNumber:
            case EngineCall::PageTotal: {
                float x = in_.f32(), y = in_.f32();
                int16_t alignment = in_.i16(), angle = in_.i16();
                bool number = call == EngineCall::PageNumber;
                int16_t result = number ? doc_.pageNumber(x, y, alignment, angle)
                                        : doc_.pageTotal(x, y, alignment, angle);
                if (accepted(result))
                    expected_.add(number ? zuvo::REC_PAGENO : zuvo::REC_PAGECOUNT);
                break;
            }
            case EngineCall::Line: {
                float x1 = in_.f32(), y1 = in_.f32(), x2 = in_.f32(), y2 = in_.f32();
                float width = in_.f32();
                if (accepted(doc_.line(x1, y1, x2, y2, width, in_.u32())))
                    expected_.add(zuvo::REC_LINE);
                break;
            }
            case EngineCall::Rect: {
                float x1 = in_.f32(), y1 = in_.f32(), x2 = in_.f32(), y2 = in_.f32();
                float width = in_.f32();
                uint32_t fill = in_.u32();
                // The fill colour has its own variable because the border colour, read inside the
                // call, follows it in the script.
                if (accepted(doc_.rect(x1, y1, x2, y2, width, fill, in_.u32())))
                    expected_.add(zuvo::REC_RECT);
                break;
            }
            case EngineCall::Graphic: {
                float x1 = in_.f32(), y1 = in_.f32(), x2 = in_.f32(), y2 = in_.f32();
                std::string file = in_.text();
                if (accepted(doc_.graphic(x1, y1, x2, y2, {file.begin(), file.end()})))
                    expected_.add(zuvo::REC_EMBEDGRAPHIC);
                break;
            }
            case EngineCall::Bookmark: {
                std::string title = in_.text();
                // The page is the one current at the time of the call. The title is kept whole
                // here and cut to the stored length only when compared.
                if (accepted(doc_.bookmark(title)))
                    expected_.bookmarks.emplace_back(static_cast<int16_t>(doc_.pageCount()), title);
                break;
            }
            case EngineCall::MailInit:
                mailInit();
                break;
            case EngineCall::PrintTemplate:
                // The dereference below relies on acceptedLabelCall: a result of ZV_OK passes its
                // check only if a sheet was read. A sheet of 3 labels adds 3 * 5 = 15 records, all
                // to the current page.
                if (acceptedLabelCall(doc_.printTemplate(in_.i16()))) {
                    for (int n = 0; n < *expected_.labelsPerSheet; ++n)
                        for (int16_t code : kTemplateLabel) expected_.add(code);
                }
                break;
            case EngineCall::SetLabel:
                // The result is checked but not used further, as choosing a label is expected to
                // write no record.
                acceptedLabelCall(doc_.setLabel(in_.i16()));
                break;
            case EngineCall::LabelText:
                if (acceptedLabelCall(doc_.labelText(in_.text()))) expected_.add(zuvo::REC_TEXT);
                break;
            case EngineCall::NextLabel:
                // A full sheet goes on to a new page.
                if (acceptedLabelCall(doc_.nextLabel()) && doc_.pageCount() > pagesBefore_) {
                    const zuvo::DocumentStart& s = expected_.start;
                    expected_.newPage(s.paper, s.orientation, s.bin);
                }
                break;
            case EngineCall::LabelX:
            case EngineCall::LabelY: {
                float at = 0;
                int16_t result = call == EngineCall::LabelX ? doc_.labelX(at) : doc_.labelY(at);
                // The position is only meaningful after an accepted call, so a refused one is not
                // tested for it.
                if (acceptedLabelCall(result)) require(std::isfinite(at));
                break;
            }
            case EngineCall::EndDoc:
                // Its argument is left unread here; the caller takes it from the script once this
                // returns false.
                return false;
        }
        return true;
    }

  private:
    // Checks a status result; a refused call changed nothing.
    bool accepted(int16_t result) {
        // ZV_NO_LABELS is a documented code, but only label calls may return it.
        require(documented(result) && result != ZV_NO_LABELS);
        return acceptedOrUnchanged(result == ZV_OK);
    }
    bool acceptedLabelCall(int16_t result) {
        require(documented(result));
        // Checked both ways: without a sheet the call must give this code, and with one it must
        // not.
        require((result == ZV_NO_LABELS) == !expected_.labelsPerSheet.has_value());
        return acceptedOrUnchanged(result == ZV_OK);
    }
    bool acceptedOrUnchanged(bool ok) {
        if (!ok) require(unchanged());
        return ok;
    }
    // Compares the size written and the number of pages, not the bytes themselves.
    bool unchanged() const {
        return doc_.writer().writtenSize() == sizeBefore_ && doc_.pageCount() == pagesBefore_;
    }

    // The call returns how many bytes of the text it placed, not a status, so accepted() does not
    // apply. The line count is asked for straight afterwards, while it still describes this call;
    // each line should be one text record, and no lines means nothing was written.
    void wrapText() {
        float x1 = in_.f32(), y1 = in_.f32(), x2 = in_.f32(), y2 = in_.f32();
        float leading = in_.f32();
        std::string text = in_.text();
        int16_t consumed = doc_.wrapText(x1, y1, x2, y2, leading, text, measure);
        int16_t lines = doc_.wrapCount();
        require(consumed >= 0 && static_cast<size_t>(consumed) <= text.size());
        require(lines >= 0);
        if (lines == 0) require(unchanged());
        for (int16_t i = 0; i < lines; ++i) expected_.add(zuvo::REC_TEXT);
    }

    void mailInit() {
        // Only the lowest bit counts: 1 and -1 mean present, 0 and 2 absent. The text is read from
        // the script either way, so the arguments after it keep their place.
        bool filePresent = (in_.i16() & 1) != 0;
        std::string text = in_.text();
        std::string section = in_.text();
        int16_t alignment = in_.i16();
        std::optional<std::string> file;
        if (filePresent) file = text;
        int16_t status = doc_.mailInit(file, section, alignment);
        require(status >= ZV_LABELS_OK && status <= ZV_LABELS_BAD_ALIGNMENT);
        // Holds for an accepted sheet too: reading one writes nothing to the document.
        require(unchanged());
        if (status != ZV_LABELS_OK) return;
        zuvo::LabelSheet sheet;
        // The definition is parsed a second time, apart from the document, to learn how many
        // labels a sheet holds.
        require(zuvo::readLabelSheet(text, section, sheet) == ZV_LABELS_OK);
        expected_.labelsPerSheet = zuvo::labelsPerSheet(sheet);
    }

    Script& in_;
    Expected& expected_;
    zuvo::EngineDocument& doc_;
    int64_t sizeBefore_ = 0;
    int32_t pagesBefore_ = 0;
};

// The finished document read back as the viewer reads it.
void checkReadBack(const std::vector<uint8_t>& bytes, const Expected& expected,
                   const zuvo::EngineDocument& doc, bool deleteOnClose) {
    zuvo::MemorySource file(bytes);
    zuvo::DocumentReader reader(file, 0);
    require(reader.readHeader());
    require(reader.header().deleteOnClose() == (deleteOnClose ? 1 : 0));
    int32_t pageCount = static_cast<int32_t>(expected.pages.size());
    require(reader.header().pageCount() == pageCount);
    reader.fetchPageTable();
    for (int32_t page = 1; page <= pageCount; ++page) {
        // Pages count from 1 and table entries from 0, so page 1 is entry 0.
        require(reader.pageTable()[page - 1] == doc.pageStart(page));
        const PageExpected& wanted = expected.pages[page - 1];
        zuvo::StoredPageSetup setup = reader.readPageSetup(page);
        require(setup.openingCode == zuvo::REC_NEWPAGE && setup.paperSize == wanted.paper &&
                setup.orientation == wanted.orientation && setup.source == wanted.bin);

        const std::vector<uint8_t>& data = reader.fetchPage(page);
        zuvo::PageRecordReader records(data);
        zuvo::PageRecord record;
        std::vector<int16_t> codes;
        // Stops at the first step that is not a record, whatever the reason; the comparison of
        // codes and the end position below tell a proper end from an early stop.
        while (records.next(record) == zuvo::PageRecordReader::Step::Record)
            codes.push_back(record.code);
        require(codes == wanted.codes);
        // The last page ends at the end-of-document record, the others at
        // the end of their data.
        size_t end = records.position();
        if (page == pageCount) {
            // The reader's position is just past the end record, so its code is in the two bytes
            // before it: at position 40, bytes 38 and 39. The size test comes first to keep that
            // read inside the data.
            require(end >= 2 && zuvo::loadI16(data.data() + end - 2) == zuvo::REC_DOCEND);
        } else {
            require(end == data.size());
        }
    }

    reader.loadBookmarks();
    // The counts must agree before the loop indexes both lists by the same number.
    require(reader.bookmarks().size() == expected.bookmarks.size());
    for (size_t i = 0; i < expected.bookmarks.size(); ++i) {
        const zuvo::Bookmark& mark = reader.bookmarks()[i];
        require(mark.page == expected.bookmarks[i].first);
        require(mark.title == expected.bookmarks[i].second.substr(0, zuvo::kMaxBookmarkTitle));
    }
}

}  // namespace

// Reads the start, replays the calls on the document and the expected one side by side, then
// finishes the document and compares. The start must be complete before the document is built from
// it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Script script(data, size);
    Expected expected;
    zuvo::DocumentStart& start = expected.start;
    // Any value other than 1 becomes 0, so the unit is one of these two.
    start.unit = script.i16() == 1 ? 1 : 0;
    start.paper = script.i16();
    start.orientation = script.i16();
    start.bin = script.i16();
    start.options = script.i16();
    start.title = script.text();

    zuvo::EngineDocument doc(start);
    // The document opens with a first page without a NewPage call. Its values are the start's own,
    // and no font is set yet.
    expected.pages.push_back({start.paper, start.orientation, start.bin, {}});
    CallRunner runner(script, expected, doc);
    bool deleteOnClose = false;
    // The size is tested between calls, so the last call may take the document past the limit. A
    // script that stops here or runs out of bytes is finished like any other, with deleteOnClose
    // false.
    while (script.more() && doc.writer().writtenSize() <= kMaxDocumentBytes) {
        EngineCall call = zuvo::fuzz::engineCall(script.u16());
        if (!runner.run(call)) {
            // Any non-zero value means yes; bytes after it are ignored.
            deleteOnClose = script.i16() != 0;
            break;
        }
    }
    std::vector<uint8_t> bytes = doc.finish(deleteOnClose);
    checkReadBack(bytes, expected, doc, deleteOnClose);
    return 0;
}
