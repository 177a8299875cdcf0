// End-to-end cases of the demo testzuvo.exe: this program starts the demo,
// clicks its buttons as a user would and works the viewers the engine starts
// for it. The documents are read from the temporary folder while their
// viewer shows them.
//
//   zuvo_demo_e2e <path of zuvo.exe> [case ...]        (no case: all of them)
//   zuvo_demo_e2e <path of zuvo.exe> --pictures DIR    (every page of every sample, as BMPs)
//
// testzuvo.exe is the one beside zuvo.exe. The samples folder the demo is
// given is ZUVO_DEMO_SAMPLES. print_each_button leaves, for each document
// it prints, the job's title (job.txt) and its pages (pages.txt) in a
// folder of its own under ZUVO_PRINT_WORK_DIR, for check_printed_pdf.sh.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "demo/demo_ids.h"
#include "format/byte_source.h"
#include "format/document_reader.h"
#include "format/page_records.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/demo_driver.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/print_job_notes.h"
#include "tests/wine/viewer_controls.h"
#include "tools/bitmap_file.h"
#include "tools/window_capture.h"
#include "viewer/viewer_ids.h"

namespace zuvo {
namespace {

constexpr char kDemoProgram[] = "testzuvo.exe";
constexpr char kSamplesVariable[] = "ZUVO_DEMO_SAMPLES";
// Ends the expected status after the page count, so that "Page 1 of 1" is not satisfied by "Page 1
// of 12".
constexpr char kStatusGap[] = "       ";
constexpr int32_t kPictureDpi = 96;
// Positions are stored as single-precision inches.
constexpr float kPositionTolerance = 0.001f;

// ---- The documents and what each must hold ----

struct DecodedDocument {
    std::string title;
    // The count the header states. The lists below are filled from the page table instead, so
    // their length can differ from it, and page lookups go by the lists.
    int32_t pageCount = 0;
    std::vector<Bookmark> bookmarks;
    std::vector<bool> landscape;                 // per page
    std::vector<std::vector<PageRecord>> pages;  // per page
};

// Only an unreadable header gives no document. A page that breaks off adds a finding and keeps the
// records read up to there, so the sample's own checks still run on what could be decoded. The
// header is read first, then the page table, then bookmarks and pages.
std::optional<DecodedDocument> decodeDocument(const std::vector<uint8_t>& bytes,
                                              Findings& findings) {
    MemorySource source(bytes);
    DocumentReader reader(source, 0);
    if (!reader.readHeader()) {
        findings.add("the temporary document has no readable header");
        return std::nullopt;
    }
    reader.fetchPageTable();
    reader.loadBookmarks();
    DecodedDocument document;
    document.title = reader.header().title();
    document.pageCount = reader.header().pageCount();
    document.bookmarks = reader.bookmarks();
    // The reader counts pages from 1 and the vectors from 0, so page 2 ends up at index 1 of both
    // landscape and pages.
    for (int32_t page = 1; page <= static_cast<int32_t>(reader.pageTable().size()); ++page) {
        document.landscape.push_back(reader.readPageSetup(page).normalized().landscape);
        const std::vector<uint8_t>& bytesOfPage = reader.fetchPage(page);
        PageRecordReader records(bytesOfPage);
        std::vector<PageRecord> decoded;
        PageRecord record;
        PageRecordReader::Step step;
        // The loop stops at the first step that yields no record. Of those steps only End means
        // the page was read to its proper end; the test after the loop reports the others.
        while ((step = records.next(record)) == PageRecordReader::Step::Record)
            decoded.push_back(record);
        if (step != PageRecordReader::Step::End)
            findings.add("page " + std::to_string(page) + " does not end cleanly");
        document.pages.push_back(std::move(decoded));
    }
    return document;
}

// Coordinates go through single-precision sums such as 0.1875 + 2.75, so they are compared within
// a thousandth of an inch instead of exactly.
bool closeTo(float a, float b) {
    return std::fabs(a - b) <= kPositionTolerance;
}

// Four decimals are one more than the tolerance needs, so a position that just fails, such as
// 1.5012 for 1.5, does not look equal to the expected one in the message.
std::string position(float x, float y) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.4f, %.4f)", x, y);
    return text;
}

// Takes a page number counted from 1. A number outside the document adds a finding and gives null,
// so callers just return without a report of their own. The pointer leads into the document and
// must not outlive it.
const std::vector<PageRecord>* pageOf(const DecodedDocument& document, int page,
                                      Findings& findings) {
    if (page < 1 || page > static_cast<int>(document.pages.size())) {
        findings.add("no page " + std::to_string(page));
        return nullptr;
    }
    return &document.pages[static_cast<size_t>(page - 1)];
}

// A text (code 2) or angle text (code 3) record of that text on the page.
const TextRecord* findText(const std::vector<PageRecord>& page, int16_t code,
                           const std::string& text) {
    // Plain and angled texts share one field type, so the record's code is compared as well as the
    // type. When a text occurs more than once on the page, the first record is the one returned.
    for (const PageRecord& record : page) {
        const auto* fields = std::get_if<TextRecord>(&record.fields);
        if (record.code == code && fields != nullptr && fields->text == text) return fields;
    }
    return nullptr;
}

// Finds the record by its text first and judges its place afterwards. A text that moved is
// therefore reported with its actual and its expected position, and "missing" is kept for a text
// that is not on the page at all.
void expectText(const DecodedDocument& document, int page, int16_t code, const std::string& text,
                float x, float y, int16_t alignmentOrAngle, Findings& findings) {
    const std::vector<PageRecord>* records = pageOf(document, page, findings);
    if (records == nullptr) return;
    const std::string what = "page " + std::to_string(page) + " \"" + text + "\"";
    const TextRecord* found = findText(*records, code, text);
    if (found == nullptr) {
        findings.add(what + " missing");
        return;
    }
    if (!closeTo(found->x, x) || !closeTo(found->y, y))
        findings.add(what + " at " + position(found->x, found->y) + ", expected " + position(x, y));
    // One field holds the alignment of a plain text and the degrees of an angled one; the record's
    // code decides which word the finding uses.
    findings.expectNumber(what + (code == REC_ANGLETEXT ? " angle" : " alignment"),
                          found->alignmentOrAngle, alignmentOrAngle);
}

// A page number (code 4) or page count (code 10) record at that place.
void expectNumberRecord(const DecodedDocument& document, int page, int16_t code, float x, float y,
                        int16_t alignment, Findings& findings) {
    const std::vector<PageRecord>* records = pageOf(document, page, findings);
    if (records == nullptr) return;
    // These records are not looked up by a text, so code, place and alignment together identify
    // one. A record that is slightly off is reported as absent, with the expected place.
    for (const PageRecord& record : *records) {
        const auto* fields = std::get_if<NumberRecord>(&record.fields);
        if (record.code == code && fields != nullptr && closeTo(fields->x, x) &&
            closeTo(fields->y, y) && fields->alignment == alignment)
            return;
    }
    findings.add("page " + std::to_string(page) + ": no " + recordName(code) + " at " +
                 position(x, y) + " aligned " + std::to_string(alignment));
}

int countRecords(const std::vector<PageRecord>& page, int16_t code) {
    int count = 0;
    for (const PageRecord& record : page) count += record.code == code ? 1 : 0;
    return count;
}

void checkBasics(const DecodedDocument& document, Findings& findings) {
    expectText(document, 1, REC_TEXT, "Hello World from zuvo Print and Preview", 4.25f, 1.5f,
               ZUVO_CENTER, findings);
}

void checkFancyText(const DecodedDocument& document, Findings& findings) {
    // Twelve texts turn around the same point (5, 5) in steps of 30 degrees, from 0 up to 330.
    // Each has its angle in its wording, so the lookup by text finds the right one although all
    // positions are equal.
    for (int i = 0; i < 12; ++i) {
        const int angle = 30 * i;
        expectText(document, 2, REC_ANGLETEXT,
                   "This text is at " + std::to_string(angle) + " degrees", 5, 5,
                   static_cast<int16_t>(angle), findings);
    }
    expectText(document, 2, REC_ANGLETEXT, "Text can be printed upside down !!!", 6, 1, 180,
               findings);
    // The count is tested before the list is indexed; with another number of bookmarks only that
    // number is reported.
    if (document.bookmarks.size() == 2) {
        findings.expectText("first bookmark", document.bookmarks[0].title, "Color and Style");
        findings.expectText("second bookmark", document.bookmarks[1].title, "Angles");
        findings.expectNumber("second bookmark's page", document.bookmarks[1].page, 2);
    } else {
        findings.add(std::to_string(document.bookmarks.size()) + " bookmarks, expected 2");
    }
}

void checkWrapping(const DecodedDocument& document, Findings& findings) {
    // The last page is taken from the pages decoded. For a document without pages this asks for
    // page 0, which pageOf reports as not there.
    const std::vector<PageRecord>* last =
        pageOf(document, static_cast<int>(document.pages.size()), findings);
    if (last == nullptr) return;
    const TextRecord* closing = findText(
        *last, REC_TEXT, "This line follows the wrapped text and shows how to use zvWrapCount");
    if (closing == nullptr) {
        findings.add("the closing line is not on the last page");
        return;
    }
    // Below the first line of the wrapped text, on a line of its own.
    const float lines = (closing->y - 1.0f) / 0.17f;
    // A y of 1.51 gives (1.51 - 1) / 0.17 = 3 lines and passes; 1.60 gives about 3.53 and fails.
    // The lower bound of one line rejects a closing text that lies on the first wrapped line. The
    // exact number of lines is left open, because it depends on where the text wrapped.
    findings.expectTrue(
        "closing line at y " + std::to_string(closing->y) + ", not 1 + whole lines x 0.17",
        closeTo(closing->x, 1) && lines >= 1 && closeTo(lines, std::round(lines)));
}

void checkInvoice(const DecodedDocument& document, Findings& findings) {
    const std::vector<PageRecord>* page = pageOf(document, 1, findings);
    if (page == nullptr) return;
    bool bitmap = false;
    for (const PageRecord& record : *page) {
        const auto* fields = std::get_if<EmbeddedGraphicRecord>(&record.fields);
        if (fields == nullptr) continue;
        // Whole means that the record carries data and that its length equals the length the
        // record declares, so a bitmap cut short fails even when its corners are right.
        bitmap = !fields->data.empty() &&
                 static_cast<int32_t>(fields->data.size()) == fields->declaredLength &&
                 closeTo(fields->x1, 0.5f) && closeTo(fields->y1, 0.5f) && closeTo(fields->x2, 2) &&
                 closeTo(fields->y2, 1);
    }
    findings.expectTrue("no whole embedded bitmap at (0.5, 0.5)-(2, 1)", bitmap);
    expectText(document, 1, REC_TEXT, "INVOICE", 8.2f, 0.5f, ZUVO_RIGHT, findings);
    expectNumberRecord(document, 1, REC_PAGENO, 7.8f, 10.4f, ZUVO_LEFT, findings);
    expectNumberRecord(document, 1, REC_PAGECOUNT, 8.2f, 10.4f, ZUVO_RIGHT, findings);
}

// The pages are joined into one string, so a single comparison covers the number of bookmarks,
// their order and their targets: four of them, the middle two on page 2.
void checkBookmarks(const DecodedDocument& document, Findings& findings) {
    std::string pages;
    for (const Bookmark& bookmark : document.bookmarks)
        pages += (pages.empty() ? "" : " ") + std::to_string(bookmark.page);
    findings.expectText("bookmarks' pages", pages, "1 2 2 3");
    std::string orientations;
    for (bool landscape : document.landscape)
        orientations +=
            (orientations.empty() ? "" : " ") + std::string(landscape ? "landscape" : "portrait");
    findings.expectText("orientations", orientations, "portrait landscape portrait");
    // The x positions of the three parts of "N of M" and the y they share. The page number is
    // aligned right and the count left, so both grow away from the "of" between them.
    struct Footer {
        int page;
        float pageNo, of, count, y;
    };
    // The landscape page 2 has its own coordinates. On letter paper both footers sit 0.75 inch
    // above the lower edge: 11 - 10.25 on the portrait pages and 8.5 - 7.75 on the landscape one.
    const Footer footers[] = {
        {1, 7.7f, 7.8f, 8, 10.25f}, {2, 10.25f, 10.3f, 10.5f, 7.75f}, {3, 7.7f, 7.8f, 8, 10.25f}};
    for (const Footer& footer : footers) {
        expectNumberRecord(document, footer.page, REC_PAGENO, footer.pageNo, footer.y, ZUVO_RIGHT,
                           findings);
        expectText(document, footer.page, REC_TEXT, "of", footer.of, footer.y, ZUVO_LEFT, findings);
        expectNumberRecord(document, footer.page, REC_PAGECOUNT, footer.count, footer.y, ZUVO_LEFT,
                           findings);
    }
}

void checkLabels(const DecodedDocument& document, Findings& findings) {
    // Four labels filled from label 1 on: the next one is the second of the
    // second row of the three-across sheet.
    expectText(document, 3, REC_TEXT, "This is where the next label would be.", 0.1875f + 2.75f,
               1.5f, ZUVO_LEFT, findings);
    std::string titles;
    for (const Bookmark& bookmark : document.bookmarks)
        titles += (titles.empty() ? "" : ", ") + bookmark.title;
    findings.expectText("bookmarks", titles,
                        "Left Aligned Template, Centered Template, Usage Example");
}

// One row per button of the form. Previews, pictures and print runs all take their button and
// expected title from here, so a changed sample is corrected in one place.
struct Sample {
    const char* name;  // of the pictures too
    int button;
    // Expected as the viewer's caption, as the title in the document's header and as the print
    // job's title. Two samples share one title, so a title alone does not identify a sample.
    const char* title;
    int pages;
    // Called with the decoded document once title and page count have been compared. Those two may
    // have failed, so the function must cope with fewer pages or bookmarks than it expects.
    void (*check)(const DecodedDocument&, Findings&);
};

const Sample kSamples[] = {
    {"basics", IDC_BTN_BASIC, "Basic Document", 1, checkBasics},
    {"fancy-text", IDC_BTN_FANCY, "Fancy Text Demo", 2, checkFancyText},
    {"wrapping", IDC_BTN_WRAP, "Lines, Rectangles, and Bitmap Demo", 1, checkWrapping},
    {"invoice", IDC_BTN_GRAPHIC, "Lines, Rectangles, and Bitmap Demo", 1, checkInvoice},
    {"bookmarks", IDC_BTN_BOOKMARK, "Bookmark Demo", 3, checkBookmarks},
    {"labels", IDC_BTN_LABEL, "Mailing Label Demo", 3, checkLabels},
};

// Gives null for a name that is not in the table.
const Sample* sampleNamed(const std::string& name) {
    for (const Sample& sample : kSamples) {
        if (name == sample.name) return &sample;
    }
    return nullptr;
}

// ---- Working the demo and its viewers ----

std::string environment(const char* name) {
    // An unset variable comes back as null, which a std::string must not be built from; it is
    // turned into an empty string.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : value;
}

// Accepts either kind of slash: "C:\bin\zuvo.exe" becomes "C:\bin\testzuvo.exe". A viewer given
// without a folder gives the bare program name.
std::string demoProgramBeside(const std::string& viewer) {
    const size_t slash = viewer.find_last_of("\\/");
    return slash == std::string::npos ? kDemoProgram : viewer.substr(0, slash + 1) + kDemoProgram;
}

// The folder with zuvo.bmp and include\zuvoml.ini, with its trailing backslash.
std::string samplesFolder() {
    // An empty folder stays empty, since a backslash added to nothing would name the root of the
    // current drive.
    const std::string folder = windowsPath(environment(kSamplesVariable));
    return folder.empty() || folder.back() == '\\' ? folder : folder + "\\";
}

// Has to agree with the demo's own wording to the letter, including the single carriage returns
// that separate its lines. The path is the full name of the file the demo looked for.
std::string missingSamplesMessage(const std::string& path) {
    return "Unable to locate: " + path +
           "\rThe zuvo installation should have put a section in your win.ini file so this "
           "program can find the sample graphics and zuvoml.ini files.\r[zuvo samples]\r"
           "zuvo=c:\\zuvo\rwhere zuvo= should be the directory of the zuvo installation";
}

bool startDemo(DemoProgram& demo, const std::string& viewer, Findings& findings) {
    if (!demo.start(demoProgramBeside(viewer), stepTimeoutMs())) {
        findings.add("the demo's form did not show");
        return false;
    }
    return true;
}

void quitDemo(DemoProgram& demo, Findings& findings) {
    findings.expectTrue("the demo did not end after Quit", demo.quit(stepTimeoutMs()));
}

// Waits (pumping) for the status bar to start with expected.
void expectStatusStart(HWND window, const std::string& expected, Findings& findings) {
    std::string seen;
    // The condition keeps the text it read last, so after a timeout the finding can quote what the
    // status bar really showed. The wait's own result is not needed, because the same text is
    // tested again below.
    pumpUntil([&] { return (seen = statusText(window)).rfind(expected, 0) == 0; }, stepTimeoutMs());
    if (seen.rfind(expected, 0) != 0)
        findings.add("status \"" + seen + "\", expected it to start \"" + expected + "\"");
}

std::string pageStatus(int page, int count) {
    return "Page " + std::to_string(page) + " of " + std::to_string(count) + kStatusGap;
}

// Closes the viewer as its Close command does; the document it was given
// to delete must be gone then.
void closeViewer(const StartedViewer& viewer, const std::string& document, Findings& findings) {
    // If the viewer could not be closed, its document is neither judged nor deleted here, since
    // the viewer may still be using it.
    if (!closeStartedViewer(viewer, findings)) return;
    if (!document.empty()) {
        findings.expectTrue("temporary document still there after the viewer ended",
                            !regularFileExists(document));
        // Comes after the check, which would otherwise pass for a document the viewer had left
        // behind.
        DeleteFileA(document.c_str());
    }
}

// Clicks the sample's button with Preview chosen and checks the viewer that
// comes and the document it shows, then closes the viewer.
void previewSample(const DemoProgram& demo, const Sample& sample, Findings& findings) {
    ViewerWatch watch;
    // Taken before the click, because the sample's document is recognised as the one that was not
    // in this list.
    const std::vector<std::string> before = tempDocuments();
    demo.click(sample.button);
    StartedViewer viewer;
    if (!waitForStartedViewerWindow(watch, isViewerMainWindow, viewer, stepTimeoutMs())) {
        // The wait for a viewer has already used up the step's time, so the box is asked for with
        // no further wait. Its text then explains why no viewer came.
        HWND box = demo.waitForMessageBox(0);
        findings.add(box != nullptr ? "a message instead of a viewer: \"" +
                                          visible(ViewerProcess::messageBoxTexts(box).text) + "\""
                                    : "no viewer window");
        if (box != nullptr) {
            // A viewer may still follow the message; it must not pass for
            // the next sample's.
            ViewerProcess::press(box, IDOK);
            if (waitForStartedViewerWindow(watch, isViewerMainWindow, viewer, kNoViewerMs)) {
                // The sample has already failed by now. What goes wrong while the late viewer is
                // cleared away is dropped, so it does not bury the message that matters.
                Findings ignored;
                closeViewer(viewer, newTempDocument(before, ignored), ignored);
            }
        }
        return;
    }
    findings.expectText("caption", ViewerProcess::windowText(viewer.window), sample.title);
    // Comes before the search for the document, so that the viewer has had its time to open the
    // file and show page 1.
    expectStatusStart(viewer.window, pageStatus(1, sample.pages), findings);
    const std::string path = newTempDocument(before, findings);
    if (!path.empty()) {
        // Read while the viewer is still open, because the viewer deletes the document when it
        // closes.
        const std::vector<uint8_t> bytes = readWholeFile(path);
        if (bytes.empty()) {
            findings.add("cannot read " + path + " while the viewer shows it");
        } else if (std::optional<DecodedDocument> document = decodeDocument(bytes, findings)) {
            findings.expectText("title", document->title, sample.title);
            findings.expectNumber("page count", document->pageCount, sample.pages);
            sample.check(*document, findings);
        }
    }
    // Runs whether or not the checks passed, so no viewer is left over for the next sample. With
    // an empty path just the viewer is closed.
    closeViewer(viewer, path, findings);
}

// ---- The cases ----

// Preview: each button opens the viewer on its own document.
std::string previewEachButton(const std::string& viewerProgram) {
    Findings findings;
    // Set before the demo starts, which reads win.ini at start-up. Being declared before the demo,
    // it is also destroyed after it, so the old value returns once the demo object is gone.
    SamplesProfile profile(samplesFolder());
    DemoProgram demo;
    if (!startDemo(demo, viewerProgram, findings)) return findings.text();
    findings.expectTrue("Preview is not chosen at start", demo.choosePrint(false, stepTimeoutMs()));
    for (const Sample& sample : kSamples) {
        // Each sample collects its findings separately and they are filed under its name. A
        // failing sample therefore does not stop the ones after it.
        Findings f;
        previewSample(demo, sample, f);
        findings.addRow(sample.name, f);
    }
    quitDemo(demo, findings);
    return findings.text();
}

// What the driver gets per page of a printed sample: "N orientation width
// height dpi".
struct PrintRow {
    const char* sample;
    // One line per page. In "2 2 3300 2550 300" page 2 has orientation 2, landscape, and 3300 x
    // 2550 pixels at 300 dpi, which is 11 x 8.5 inches; a portrait page has orientation 1 and the
    // two sizes swapped.
    const char* pages;
};

// Print: the viewer shows the print dialog, prints on OK and deletes the
// document. The PDFs are checked by the fixtures after the case, found by
// their titles.
std::string printSamples(const std::string& viewerProgram, const std::vector<PrintRow>& rows) {
    std::string error;
    // Without a work folder the case ends with the error text before the demo is started or
    // win.ini is touched.
    const std::string work = printWorkFolder(error);
    if (work.empty()) return error;

    Findings findings;
    SamplesProfile profile(samplesFolder());
    DemoProgram demo;
    if (!startDemo(demo, viewerProgram, findings)) return findings.text();
    if (!demo.choosePrint(true, stepTimeoutMs())) findings.add("Print did not become checked");
    for (const PrintRow& row : rows) {
        Findings f;
        // The lookup's result is used without a test for null, so every row must carry a name from
        // kSamples.
        const Sample& sample = *sampleNamed(row.sample);
        // The notes are written before the click, so a sample whose notes cannot be saved is not
        // printed at all: a PDF without them could not be checked afterwards.
        if (!writePrintJobNotes(work + "\\" + row.sample, sample.title, row.pages)) {
            findings.add(std::string(row.sample) + ": cannot write job.txt or pages.txt");
            continue;
        }
        ViewerWatch watch;
        const std::vector<std::string> before = tempDocuments();
        demo.click(sample.button);
        StartedViewer viewer;
        // With Print chosen the first window to wait for is the viewer's print dialog, not its
        // main window.
        if (!waitForStartedViewerWindow(watch, isPrintDialog, viewer, stepTimeoutMs())) {
            f.add("no print dialog of a viewer");
            findings.addRow(row.sample, f);
            continue;
        }
        // The document has to be found before OK is pressed; afterwards the viewer prints and
        // deletes it, and there would be nothing left to find.
        const std::string path = newTempDocument(before, f);
        ViewerProcess::press(viewer.window, IDOK);
        // The viewer ends by itself after printing, so no close command is sent and the end of its
        // process marks the end of the job. The exit and the deleted document are judged only when
        // that end came in time.
        if (!waitForProcessEnd(viewer.process.get(), kPrintWaitMs)) {
            f.add("viewer did not end within " + std::to_string(kPrintWaitMs / 1000) +
                  " s of OK in the print dialog");
        } else {
            expectCleanExit(viewer.process.get(), f);
            f.expectTrue("temporary document still there after printing",
                         path.empty() || !regularFileExists(path));
        }
        if (!path.empty()) DeleteFileA(path.c_str());
        findings.addRow(row.sample, f);
    }
    quitDemo(demo, findings);
    return findings.text();
}

// Every sample but the wrapping one, whose title is the invoice's: it is
// printed on its own once the invoice's job and PDF are gone.
std::string printEachButton(const std::string& viewerProgram) {
    return printSamples(viewerProgram,
                        {{"basics", "1 1 2550 3300 300\n"},
                         {"fancy-text", "1 1 2550 3300 300\n2 1 2550 3300 300\n"},
                         {"invoice", "1 1 2550 3300 300\n"},
                         {"bookmarks", "1 1 2550 3300 300\n2 2 3300 2550 300\n3 1 2550 3300 300\n"},
                         {"labels", "1 1 2550 3300 300\n2 1 2550 3300 300\n3 1 2550 3300 300\n"}});
}

std::string printWrapping(const std::string& viewerProgram) {
    return printSamples(viewerProgram, {{"wrapping", "1 1 2550 3300 300\n"}});
}

// Clicks a button that must show the missing-samples message for path and
// answers it.
void expectMissingSamples(const DemoProgram& demo, int button, const std::string& path,
                          Findings& findings) {
    demo.click(button);
    HWND box = demo.waitForMessageBox(stepTimeoutMs());
    if (box == nullptr) {
        findings.add("no message box");
        return;
    }
    // Both texts pass through the same conversion, so the carriage returns inside them compare
    // equal and stay readable in a finding.
    findings.expectText("message", visible(ViewerProcess::messageBoxTexts(box).text),
                        visible(missingSamplesMessage(path)));
    ViewerProcess::press(box, IDOK);
    // Waits for the box to disappear, so that a later search for a message box does not pick up
    // this one again.
    waitForWindowGone(box, stepTimeoutMs());
}

// Without the bitmap the invoice says so and still opens; without the label
// definitions the labels say so and make no document.
std::string missingSamples(const std::string& viewerProgram) {
    Findings findings;
    TempFolder empty;
    if (!empty.created()) return "cannot make an empty samples folder";
    // Ends in a backslash, so the expected paths below are formed by simply appending the file's
    // name.
    const std::string folder = empty.path() + "\\";
    SamplesProfile profile(folder);
    DemoProgram demo;
    if (!startDemo(demo, viewerProgram, findings)) return findings.text();
    {
        // Each button gets a block with its own watch and its own list of documents, so the viewer
        // and document of the invoice are not counted against the labels.
        Findings f;
        ViewerWatch watch;
        const std::vector<std::string> before = tempDocuments();
        // The message is answered before the viewer is waited for, because the invoice opens after
        // it.
        expectMissingSamples(demo, IDC_BTN_GRAPHIC, folder + "zuvo.bmp", f);
        StartedViewer viewer;
        if (!waitForStartedViewerWindow(watch, isViewerMainWindow, viewer, stepTimeoutMs())) {
            f.add("no viewer after the message");
        } else {
            f.expectText("caption", ViewerProcess::windowText(viewer.window),
                         "Lines, Rectangles, and Bitmap Demo");
            expectStatusStart(viewer.window, pageStatus(1, 1), f);
            const std::string path = newTempDocument(before, f);
            if (!path.empty()) {
                if (std::optional<DecodedDocument> document =
                        decodeDocument(readWholeFile(path), f)) {
                    expectText(*document, 1, REC_TEXT, "INVOICE", 8.2f, 0.5f, ZUVO_RIGHT, f);
                    if (!document->pages.empty()) {
                        // Both kinds of graphic record are counted, so a bitmap stored in either
                        // form would fail the check.
                        f.expectNumber("bitmap records",
                                       countRecords(document->pages[0], REC_EMBEDGRAPHIC) +
                                           countRecords(document->pages[0], REC_GRAPHIC),
                                       0);
                    }
                }
            }
            closeViewer(viewer, path, f);
        }
        findings.addRow("invoice", f);
    }
    {
        Findings f;
        ViewerWatch watch;
        const std::vector<std::string> before = tempDocuments();
        expectMissingSamples(demo, IDC_BTN_LABEL, folder + "include\\zuvoml.ini", f);
        // Something that must not happen gives no event to wait for. The full time is allowed to
        // pass, and only then are viewers and documents counted.
        pumpFor(kNoViewerMs);
        f.expectNumber("viewers started", static_cast<long long>(watch.started().size()), 0);
        f.expectNumber("new temporary documents",
                       static_cast<long long>(addedTempDocuments(before).size()), 0);
        findings.addRow("labels", f);
    }
    quitDemo(demo, findings);
    return findings.text();
}

// A label file without the demo's sheet: "Failed: 2", no viewer, and the
// document the demo started and left open does not outlive the demo.
std::string labelSheetFailed(const std::string& viewerProgram) {
    Findings findings;
    TempFolder samples;
    if (!samples.created()) return "cannot make a samples folder";
    const std::string folder = samples.path() + "\\";
    // The file exists and can be read but has no section for the demo's sheet, so the demo gets
    // past the missing-file message and fails later, when it looks up the sheet.
    const std::string definitions = "[SomeOtherSheet]\r\nPageWidth=8.5\r\n";
    // The subfolder is made first, since the label file is written into it.
    if (!CreateDirectoryA((folder + "include").c_str(), nullptr) ||
        !samples.write("include\\zuvoml.ini",
                       std::vector<uint8_t>(definitions.begin(), definitions.end())))
        return "cannot write the label file";
    SamplesProfile profile(folder);
    DemoProgram demo;
    if (!startDemo(demo, viewerProgram, findings)) return findings.text();
    ViewerWatch watch;
    const std::vector<std::string> before = tempDocuments();
    demo.click(IDC_BTN_LABEL);
    HWND box = demo.waitForMessageBox(stepTimeoutMs());
    if (box == nullptr) {
        findings.add("no message box");
    } else {
        findings.expectText("message", ViewerProcess::messageBoxTexts(box).text, "Failed: 2");
        ViewerProcess::press(box, IDOK);
        waitForWindowGone(box, stepTimeoutMs());
    }
    // Gives an unwanted viewer time to appear before the count of zero is trusted.
    pumpFor(kNoViewerMs);
    findings.expectNumber("viewers started", static_cast<long long>(watch.started().size()), 0);
    // The paths are noted while the demo still runs, as exactly one unfinished document is
    // expected then. The same paths are looked up again after Quit, when none may exist.
    const std::vector<std::string> started = addedTempDocuments(before);
    findings.expectNumber("documents open while the demo runs",
                          static_cast<long long>(started.size()), 1);
    quitDemo(demo, findings);
    for (const std::string& path : started) {
        findings.expectTrue("the unfinished document is still there after the demo ended",
                            !regularFileExists(path));
        // Removes a leftover after it has been reported, so a failure here leaves no file in the
        // temporary folder.
        DeleteFileA(path.c_str());
    }
    return findings.text();
}

// The samples folder the demo names when the bitmap is missing: the default
// without a value, and always with one trailing backslash.
std::string samplesDirDefault(const std::string& viewerProgram) {
    struct Row {
        const char* name;
        // No value removes the entry from win.ini for the time of the row, which makes the demo
        // fall back to its default folder.
        std::optional<std::string> value;
        const char* bitmap;
    };
    const Row rows[] = {
        {"no value", std::nullopt, "c:\\zuvo\\zuvo.bmp"},
        {"no trailing backslash", std::string("c:\\zuvo demo missing"),
         "c:\\zuvo demo missing\\zuvo.bmp"},
        {"trailing backslash", std::string("c:\\zuvo demo missing\\"),
         "c:\\zuvo demo missing\\zuvo.bmp"},
    };
    Findings findings;
    // The row without a value relies on this file being absent. If it existed, the demo would find
    // its bitmap and the expected message would not come.
    if (regularFileExists("c:\\zuvo\\zuvo.bmp")) return "c:\\zuvo\\zuvo.bmp exists in this prefix";
    for (const Row& row : rows) {
        Findings f;
        // Made anew for each row and gone at the row's end, so the original value is back before
        // the next row saves and replaces it.
        SamplesProfile profile(row.value);
        DemoProgram demo;
        if (startDemo(demo, viewerProgram, f)) {
            ViewerWatch watch;
            const std::vector<std::string> before = tempDocuments();
            expectMissingSamples(demo, IDC_BTN_GRAPHIC, row.bitmap, f);
            // The invoice follows the message; it is not what this case is about.
            StartedViewer viewer;
            if (waitForStartedViewerWindow(watch, isViewerMainWindow, viewer, stepTimeoutMs())) {
                const std::vector<std::string> added = addedTempDocuments(before);
                // With exactly one new document it must be this viewer's, and its deletion is
                // checked. With none or several the owner is unclear, so an empty path is passed
                // and no file is judged or deleted.
                closeViewer(viewer, added.size() == 1 ? added.front() : std::string(), f);
            } else {
                f.add("no viewer after the message");
            }
            quitDemo(demo, f);
        }
        findings.addRow(row.name, f);
    }
    return findings.text();
}

const std::vector<E2eCase> kCases = {
    {"preview_each_button", previewEachButton}, {"missing_samples", missingSamples},
    {"label_sheet_failed", labelSheetFailed},   {"samples_dir_default", samplesDirDefault},
    {"print_each_button", printEachButton},     {"print_wrapping", printWrapping},
};

// ---- Pictures ----

// Returns once the viewer has handled everything sent before, paints included.
void waitUntilDrawn(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    answers(window, stepTimeoutMs());
}

// Every page of every sample as the viewer shows it, in DIR as NAME-PAGE.bmp.
int takePictures(const std::string& viewerProgram, const std::string& directory) {
    Findings findings;
    SamplesProfile profile(samplesFolder());
    DemoProgram demo;
    if (!startDemo(demo, viewerProgram, findings) || !demo.choosePrint(false, stepTimeoutMs())) {
        std::printf("FAIL pictures: %s\n", findings.text().c_str());
        return 1;
    }
    // The result is ignored because the folder may exist already. If it could not be made, saving
    // the pictures fails and each one is reported.
    CreateDirectoryA(directory.c_str(), nullptr);
    for (const Sample& sample : kSamples) {
        Findings f;
        ViewerWatch watch;
        const std::vector<std::string> before = tempDocuments();
        demo.click(sample.button);
        StartedViewer viewer;
        if (!waitForStartedViewerWindow(watch, isViewerMainWindow, viewer, stepTimeoutMs())) {
            findings.add(std::string(sample.name) + ": no viewer window");
            // Goes on with the next sample, but the finding stays and the run ends with exit code
            // 1.
            continue;
        }
        // Done once before the first picture, so all pages of the sample are captured with the
        // window placed alike.
        placeMainWindow(viewer.window);
        for (int page = 1; page <= sample.pages; ++page) {
            // The viewer opens on page 1, so a sample of three pages needs two commands. The
            // command is posted and returns at once; the wait for the status line below tells when
            // the page has turned.
            if (page > 1) postCommand(viewer.window, IDM_NEXT_PAGE);
            expectStatusStart(viewer.window, pageStatus(page, sample.pages), f);
            waitUntilDrawn(viewer.window);
            const std::string file =
                directory + "\\" + sample.name + "-" + std::to_string(page) + ".bmp";
            // Captured after the status has been waited for and the window redrawn, so that the
            // picture does not show the page before. A failed capture or save is noted and the
            // next page is still taken.
            std::unique_ptr<DibPage> shot = captureWindow(viewer.window);
            if (shot && writeBitmapFile(*shot, file, kPictureDpi))
                std::printf("%s\n", file.c_str());
            else
                f.add("cannot save " + file);
        }
        const std::vector<std::string> added = addedTempDocuments(before);
        closeViewer(viewer, added.size() == 1 ? added.front() : std::string(), f);
        findings.addRow(sample.name, f);
    }
    quitDemo(demo, findings);
    // Findings of all samples are gathered up to here, so one run names every problem, and the
    // exit code tells a script whether the set of pictures is complete.
    if (!findings.empty()) {
        std::printf("FAIL pictures: %s\n", findings.text().c_str());
        return 1;
    }
    std::printf("PASS pictures\n");
    return 0;
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    // Needs exactly the viewer, the switch and a folder. With any other number of arguments the
    // command line goes to the case runner, which is handed the arguments unchanged.
    if (argc == 4 && std::string(argv[2]) == "--pictures")
        return zuvo::takePictures(zuvo::windowsPath(argv[1]), zuvo::windowsPath(argv[3]));
    return zuvo::runE2eCases(argc, argv, zuvo::kCases);
}
