// libFuzzer target: build mode as the viewer follows a growing document. The
// input is a document as it stands when the viewer opens it and a script of
// what happens next: the building application's data-copy messages (page
// finished with the page's position, progress, document finished) with any
// bytes as their data block, the application writing more of the file, and
// the user stepping through the pages. Each message goes through the portable
// rules the viewer's WM_COPYDATA handler uses, in the handler's order; the
// checks are what the view relies on: the page number stays one the status
// and the buttons can show, nothing fetched is larger than the file, every
// page fetched walks cleanly, progress stays within 0 to 100.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "format/byte_cursor.h"
#include "format/byte_source.h"
#include "format/document_reader.h"
#include "tests/fuzz/build_script.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/page_walk.h"
#include "viewer/core/build_messages.h"
#include "viewer/core/navigation.h"

namespace {

using zuvo::fuzz::require;

// Each end of the build reads the whole page table again (up to 32767
// entries); a script that ends it more often repeats the same code slowly.
constexpr int kBuildEndsFollowed = 3;

struct FollowedDocument {
    zuvo::MemorySource file;
    zuvo::DocumentReader reader{file, 0};
    int32_t builtPages = 0;
    int16_t current = 1;  // the view starts on page 1
    // After the build's end the table is read from the file; a page message
    // that still comes then adds to that table.
    bool finished = false;
};

// What the handler reads from a message's data block: only the bytes the
// sender counted, in a block of exactly that size.
std::string messageText(const std::string& block) {
    zuvo::fuzz::ExactBytes exact(reinterpret_cast<const uint8_t*>(block.data()), block.size());
    std::string text = zuvo::copyDataText(exact.data(), exact.size());
    require(text.size() <= block.size() && text.find('\0') == std::string::npos);
    return text;
}

void showCurrentPage(FollowedDocument& doc) {
    const std::vector<uint8_t>& bytes = doc.reader.fetchPage(doc.current);
    require(bytes.size() <= static_cast<size_t>(doc.file.size()));
    // Data comes only from a page in the table, and is kept as that page's.
    int32_t known = std::min<int32_t>(doc.reader.header().pageCount(),
                                      static_cast<int32_t>(doc.reader.pageTable().size()));
    require(doc.reader.loadedPage() == doc.current || doc.reader.loadedPage() == 0);
    require(bytes.empty() ||
            (doc.current >= 1 && doc.current <= known && doc.reader.loadedPage() == doc.current));
    zuvo::fuzz::checkPageWalk(bytes.data(), bytes.size());
}

void pageFinished(FollowedDocument& doc, const std::string& text) {
    zuvo::DocumentReader& reader = doc.reader;
    reader.readHeader();
    if (doc.builtPages < zuvo::kMaxPageCount) {
        ++doc.builtPages;
        reader.pageTable().push_back(zuvo::readMessageNumber(text));
    }
    reader.header().setPageCount(doc.builtPages);
    require(doc.finished || reader.pageTable().size() == static_cast<size_t>(doc.builtPages));

    switch (zuvo::finishedPageView(doc.current, doc.builtPages)) {
        case zuvo::FinishedPageView::ShowFirstPage:
            require(doc.current < 1);
            doc.current = 1;
            showCurrentPage(doc);
            break;
        case zuvo::FinishedPageView::ReloadCurrent:
            require(doc.current >= doc.builtPages - 1 && doc.current <= doc.builtPages);
            showCurrentPage(doc);
            break;
        case zuvo::FinishedPageView::StatusOnly:
            break;
    }
}

void buildFinished(FollowedDocument& doc) {
    zuvo::DocumentReader& reader = doc.reader;
    doc.finished = true;
    reader.readHeader();
    reader.readOptionRecords();
    reader.fetchPageTable();
    reader.loadBookmarks();
    int32_t pageCount = reader.header().pageCount();
    if (doc.current > pageCount)
        doc.current = static_cast<int16_t>(std::min(pageCount, zuvo::kMaxPageCount));
    if (doc.current < 1) doc.current = 1;
    require(doc.current >= 1 && (pageCount < 1 || doc.current <= pageCount));
    showCurrentPage(doc);
}

void progress(const std::string& text) {
    int position = zuvo::progressPosition(text);
    require(position >= 0 && position <= 100);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using zuvo::fuzz::BuildStep;
    zuvo::ByteCursor script(data, size);
    FollowedDocument doc;
    int buildEnds = 0;
    std::string opened = script.text(script.u16());
    doc.file.writeAt(0, reinterpret_cast<const uint8_t*>(opened.data()), opened.size());
    doc.reader.readHeader();

    while (script.remaining() > 0) {
        int32_t pageCount = doc.reader.header().pageCount();
        switch (zuvo::fuzz::buildStep(script.u16())) {
            case BuildStep::PageFinished:
                pageFinished(doc, messageText(script.text(script.u16())));
                break;
            case BuildStep::BuildFinished:
                if (++buildEnds <= kBuildEndsFollowed) buildFinished(doc);
                break;
            case BuildStep::Progress:
                progress(messageText(script.text(script.u16())));
                break;
            case BuildStep::Append: {
                std::string more = script.text(script.u16());
                doc.file.writeAt(doc.file.size(), reinterpret_cast<const uint8_t*>(more.data()),
                                 more.size());
                break;
            }
            case BuildStep::Overwrite: {
                uint16_t at = script.u16();
                std::string bytes = script.text(script.u16());
                doc.file.writeAt(at, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
                break;
            }
            case BuildStep::NextPage:
                doc.current = zuvo::nextPage(doc.current, pageCount).page;
                break;
            case BuildStep::PreviousPage:
                doc.current = zuvo::previousPage(doc.current, pageCount).page;
                break;
            case BuildStep::LastPage:
                doc.current = zuvo::lastPage(pageCount).page;
                break;
        }
        std::string status = zuvo::buildingStatusText(doc.current, doc.reader.header().pageCount());
        require(status.rfind(std::to_string(doc.current) + " of ?  Building ", 0) == 0);
    }
    return 0;
}
