// Documents that are not what they seem, or stop being what they were, end to
// end: zuvo.exe runs as its own process and is worked from outside.
//
// page_counts_the_file_holds: a header that claims 32,767 pages of a file
// that holds two, and one that claims a negative count; the status bar counts
// the pages the page table in the file holds.
// document_changed_while_shown: another program truncates or rewrites the
// open document while the viewer shows it. The pages read afterwards are blank
// or tell of a code the viewer does not know, the viewer never falls over,
// and it still closes as usual.
//
//   zuvo_document_faults_e2e <path of zuvo.exe> [case ...]
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "format/byte_cursor.h"
#include "format/document_writer.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/main_window_driver.h"
#include "tests/wine/saving_viewer.h"
#include "tests/wine/viewer_process.h"
#include "tests/wine/viewer_runs.h"
#include "tools/window_capture.h"
#include "viewer/core/status_text.h"
#include "viewer/viewer_ids.h"
#include "win32/unique_handle.h"

namespace zuvo {
namespace {

constexpr int kShownPages = 3;

std::string statusFor(int16_t page, int32_t count) {
    return pageStatusText("Page", "of", page, count, "");
}

// Pages with a red box and a line of blue text, the text's length set by
// `words`, so that two such documents lay their pages out differently.
std::vector<uint8_t> colouredPages(int pages, int words) {
    DocumentWriter writer;
    writer.header().setTitle("Changing document");
    for (int page = 1; page <= pages; ++page) {
        writer.newPage();
        writer.rect(1, 1, 4, 3, 0, RGB(220, 0, 0), RGB(220, 0, 0));
        writer.font("Arial", 20, ZUVO_FONTNORMAL, RGB(0, 0, 200));
        std::string text = "Page " + std::to_string(page);
        for (int word = 0; word < words; ++word) text += " more";
        writer.text(1, 4, text);
    }
    return writer.finish();
}

// Coloured pixels in the page area as the screen shows it now; -1 when the
// screen cannot be read.
int pageInk(MainWindowDriver& driver, Findings& f) {
    WindowSnapshot s;
    std::string error;
    if (!driver.snapshot(s, error) || !driver.repaint()) {
        f.add("cannot look at the window: " + error);
        return -1;
    }
    std::unique_ptr<DibPage> shot = captureWindow(driver.window());
    if (!shot) return -1;
    return colouredPixels(*shot, pageAreaInWindowPicture(driver.window(), s));
}

std::string statusShown(MainWindowDriver& driver, Findings& f) {
    WindowSnapshot s;
    std::string error;
    if (!driver.snapshot(s, error)) f.add("snapshot: " + error);
    return s.status;
}

std::string pageCountsTheFileHolds(const std::string& viewer) {
    Findings f;
    struct Row {
        const char* name;
        int32_t claimed;
        int32_t counted;
        int16_t last;  // the page Last Page shows: none in a document of no pages
    } rows[] = {
        {"32767 claimed, 2 held", 32767, 2, 2},
        {"-1 claimed", -1, 0, 0},
    };
    TempFolder folder;
    for (const Row& row : rows) {
        Findings found;
        std::vector<uint8_t> document = colouredPages(2, 0);
        storeI32(&document[HeaderOffsets::pageCount], row.claimed);
        if (!folder.write("claimed.zuv", document)) return "cannot write the document";
        MainWindowDriver driver(stepTimeoutMs());
        std::string error;
        if (!startViewer(driver, viewer, folder.file("claimed.zuv"), folder.path(), error))
            return error;
        found.expectText("status at first", statusShown(driver, found), statusFor(1, row.counted));
        found.expectTrue("Last Page was not handled", driver.command(IDM_LAST_PAGE));
        found.expectText("status on the last page", statusShown(driver, found),
                         statusFor(row.last, row.counted));
        if (!driver.close(error)) found.add(error);
        f.addRow(row.name, found);
    }
    return f.text();
}

// Another program's rewrite of the whole file, as it may do while the viewer
// holds it open for reading and writing with both shared.
bool rewrite(const std::string& path, const std::vector<uint8_t>& bytes) {
    UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file &&
           WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
           written == bytes.size();
}

std::string documentChangedWhileShown(const std::string& viewer) {
    Findings f;
    const std::vector<uint8_t> shown = colouredPages(kShownPages, 0);
    std::vector<uint8_t> noise(shown.size());
    uint32_t seed = 12345;
    for (uint8_t& byte : noise) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(seed >> 16);
    }
    struct Row {
        const char* name;
        std::vector<uint8_t> bytes;
        bool blank;  // every page reads as a blank page from then on
    } rows[] = {
        {"truncated to its header",
         std::vector<uint8_t>(shown.begin(), shown.begin() + kHeaderSize), true},
        {"truncated to nothing", {}, true},
        {"replaced by another document", colouredPages(kShownPages, 7), false},
        {"replaced by bytes of no document", noise, false},
    };
    TempFolder folder;
    for (const Row& row : rows) {
        Findings found;
        if (!folder.write("shown.zuv", shown)) return "cannot write the document";
        const std::string path = folder.file("shown.zuv");
        MainWindowDriver driver(stepTimeoutMs());
        std::string error;
        if (!startViewer(driver, viewer, path, folder.path(), error)) return error;
        if (pageInk(driver, found) < 100) found.add("page 1 showed no ink before the change");
        if (!rewrite(path, row.bytes)) return std::string("cannot rewrite the file: ") + row.name;

        // Every page once, and back to the first, which is read anew.
        const struct {
            int command;
            int16_t page;
        } steps[] = {{IDM_NEXT_PAGE, 2}, {IDM_NEXT_PAGE, 3}, {IDM_FIRST_PAGE, 1}};
        size_t boxes = 0;
        for (const auto& step : steps) {
            const std::string what = "page " + std::to_string(step.page);
            bool handled = false;
            boxes += sendAnsweringBoxes(
                         driver.process(), [&] { return driver.command(step.command); }, handled)
                         .size();
            if (!handled || !driver.windowAlive()) {
                found.add("the viewer stopped answering on the way to " + what);
                break;
            }
            if (!row.blank) continue;
            found.expectText(what + ": status", statusShown(driver, found),
                             statusFor(step.page, kShownPages));
            const int ink = pageInk(driver, found);
            if (ink != 0) found.add(what + ": " + std::to_string(ink) + " coloured pixels");
        }
        if (row.blank && boxes != 0) found.add(std::to_string(boxes) + " message boxes");
        if (!driver.close(error)) found.add(error);
        f.addRow(row.name, found);
    }
    return f.text();
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    return zuvo::runE2eCases(argc, argv,
                             {
                                 {"page_counts_the_file_holds", zuvo::pageCountsTheFileHolds},
                                 {"document_changed_while_shown", zuvo::documentChangedWhileShown},
                             });
}
