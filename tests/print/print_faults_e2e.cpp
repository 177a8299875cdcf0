// Printing documents that are not what they seem, end to end: zuvo.exe prints
// with "/PA " or "/P " as its own process on the default printer (the cups-pdf
// queue); the driver answers what the viewer shows and leaves the job's title
// and the pages it must have (job.txt, pages.txt) in ZUVO_PRINT_WORK_DIR, and
// check_printed_pdf.sh --no-ink then counts the PDF's pages against them.
//
// claimed_pages: two letter pages whose header claims 32,767. Only the pages
// the page table in the file holds exist, so two come out, not 32,765 blank
// ones after them.
// unknown_codes_print_all, unknown_codes_print_dialog: each of three pages
// holds a record code the viewer does not know. The job tells it in one
// message box, goes on once it is answered, and prints all three pages.
// multilingual_text: the multilingual sample under a file name no ANSI code
// page holds ("отчёт 報告.zuv"): the PDF's pages hold every line's text
// (texts.txt).
//
//   zuvo_print_faults_e2e ZUVO_EXE case
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "format/byte_cursor.h"
#include "format/document_writer.h"
#include "format/unicode_text.h"
#include "output/win32/printer_setup.h"
#include "render/unknown_code_message.h"
#include "tests/print/four_papers.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/print_job_notes.h"
#include "tests/wine/viewer_process.h"
#include "tools/sample_documents.h"
#include "viewer/win32/draw_page.h"
#include "win32/process_windows.h"

namespace zuvo {
namespace {

constexpr DWORD kPollMs = 50;
constexpr int kPagesRadio = 0x420;  // the print dialog's
constexpr int32_t kPrinterDpi = 300;
constexpr int32_t kClaimedPages = 32767;
constexpr uint8_t kUnknownCode = 77;

bool isPrintDialog(HWND window) {
    return isWindowOfKind(window, ProcessWindow::Dialog) &&
           GetDlgItem(window, kPagesRadio) != nullptr;
}

bool isMessageBox(HWND window) {
    return ViewerProcess::isMessageBox(window) && !isPrintDialog(window);
}

// Titles no earlier run has used: the PDF check finds the job by it.
std::string uniqueTitle(const std::string& what) {
    return "zuvo " + what + " " + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(GetTickCount());
}

// Letter pages, each with "Page N" and, when asked, a record code no viewer
// knows after it.
std::vector<uint8_t> letterPages(const std::string& title, int pages, bool unknownCode) {
    DocumentWriter writer;
    writer.header().setTitle(title);
    for (int page = 1; page <= pages; ++page) {
        writer.newPage();
        writer.font("Arial", 24);
        writer.text(1, 1, "Page " + std::to_string(page));
        if (unknownCode) writer.addRaw({kUnknownCode, 0});
    }
    return writer.finish();
}

// pages.txt for that many letter portrait pages.
std::string letterPageLines(int pages) {
    const PaperPage& letter = fourPapers().front();
    std::string lines;
    for (int page = 1; page <= pages; ++page)
        lines += driverPageLine(page, letter.dmOrientation, letter.physicalWidth,
                                letter.physicalHeight, kPrinterDpi);
    return lines;
}

// Writes the document into the work folder and the notes of its job; the
// document's path, or empty with a finding.
std::string prepareJob(const std::string& name, const std::string& title,
                       const std::vector<uint8_t>& document, int printedPages, Findings& f) {
    std::string error;
    const std::string folder = printWorkFolder(error);
    if (folder.empty()) {
        f.add(error);
        return {};
    }
    f.expectText("default printer", defaultPrinterName(), "PDF");
    const std::string path = folder + "\\" + name + ".zuv";
    // Written before the viewer starts: whatever happens, the clean-up finds the job.
    if (!writePrintJobNotes(folder, title, letterPageLines(printedPages)) ||
        !writeTextFile(path, std::string(document.begin(), document.end()))) {
        f.add("cannot write the job's files in " + folder);
        return {};
    }
    return f.empty() ? path : std::string();
}

// What a printing viewer showed until it ended: every message box is read and
// answered with OK, the print dialog with OK.
struct PrintRun {
    bool ended = false;
    DWORD exitCode = 0;
    int printDialogs = 0;
    std::vector<DialogTexts> messages;
};

PrintRun printToEnd(const std::string& viewerProgram, const std::string& arguments, Findings& f) {
    PrintRun run;
    ViewerProcess viewer;
    if (!viewer.start(viewerProgram, arguments, "")) {
        f.add("the viewer did not start");
        return run;
    }
    const DWORD started = GetTickCount();
    while (!viewer.waitForEnd(kPollMs) && GetTickCount() - started < kPrintWaitMs) {
        if (HWND dialog = findProcessWindow(viewer.id(), isPrintDialog)) {
            ++run.printDialogs;
            ViewerProcess::press(dialog, IDOK);
            ViewerProcess::waitUntilGone(dialog, stepTimeoutMs());
        }
        if (HWND box = findProcessWindow(viewer.id(), isMessageBox)) {
            run.messages.push_back(ViewerProcess::messageBoxTexts(box));
            ViewerProcess::press(box, IDOK);
            if (!ViewerProcess::waitUntilGone(box, stepTimeoutMs())) f.add("a message box stayed");
        }
    }
    run.ended = viewer.waitForEnd(0);
    if (!run.ended) {
        f.add("the viewer did not end within " + std::to_string(kPrintWaitMs / 1000) + " s");
        return run;
    }
    run.exitCode = viewer.exitCode();
    return run;
}

std::string claimedPages(const std::string& viewer) {
    Findings f;
    const std::string title = uniqueTitle("claimed pages");
    std::vector<uint8_t> document = letterPages(title, 2, false);
    storeI32(&document[HeaderOffsets::pageCount], kClaimedPages);
    const std::string path = prepareJob("claimed-pages", title, document, 2, f);
    if (path.empty()) return f.text();
    f.expectTrue("the document is not a small one (" + std::to_string(document.size()) + " bytes)",
                 document.size() < 400);

    PrintRun run = printToEnd(viewer, "/PA " + path, f);
    f.expectNumber("exit code", run.exitCode, 0);
    f.expectNumber("message boxes", static_cast<long long>(run.messages.size()), 0);
    return f.text();
}

void unknownCodes(const std::string& viewer, const std::string& printSwitch, int printDialogs,
                  Findings& f) {
    constexpr int kPages = 3;
    const std::string title = uniqueTitle("unknown codes " + printSwitch);
    const std::string path =
        prepareJob("unknown-codes", title, letterPages(title, kPages, true), kPages, f);
    if (path.empty()) return;

    PrintRun run = printToEnd(viewer, printSwitch + " " + path, f);
    f.expectNumber("exit code", run.exitCode, 0);
    f.expectNumber("print dialogs", run.printDialogs, printDialogs);
    f.expectNumber("message boxes", static_cast<long long>(run.messages.size()), 1);
    for (const DialogTexts& message : run.messages) {
        f.expectText("message", message.text, unknownCodeMessage(kDownloadPageAddress));
        f.expectText("message caption", message.caption, title);
    }
}

std::string unknownCodesPrintAll(const std::string& viewer) {
    Findings f;
    unknownCodes(viewer, "/PA", 0, f);
    return f.text();
}

std::string unknownCodesPrintDialog(const std::string& viewer) {
    Findings f;
    unknownCodes(viewer, "/P", 1, f);
    return f.text();
}

std::string multilingualText(const std::string& viewer) {
    Findings f;
    // Plain letters: Wine's PostScript driver names the job in ANSI, and its
    // spooler hands CUPS a Unicode name cut short, so the check could not
    // find a job by such a title.
    const std::string title = uniqueTitle("multilingual");
    const std::string path =
        prepareJob("\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82 \xE5\xA0\xB1\xE5\x91\x8A", title,
                   multilingualDocument(utf16FromUtf8(title).value_or(u"")), 2, f);
    if (path.empty()) return f.text();
    // Lines in scripts whose glyphs the PostScript driver embeds with their
    // characters are checked as text; the others (Chinese, Japanese, the
    // emoji, from linked fonts) as ink where the line stands.
    std::string texts;
    const std::vector<ScriptLine> lines = multilingualLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::u16string& text = lines[i].text;
        if (std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x2E80; })) {
            texts += "text " + utf8FromUtf16(text) + "\n";
        } else {
            const int top = static_cast<int>(multilingualLineTop(i) * 72);
            texts += "ink 1 72 " + std::to_string(top) + " 540 " + std::to_string(top + 20) + "\n";
        }
    }
    if (!writeTextFile(path.substr(0, path.find_last_of('\\') + 1) + "texts.txt", texts))
        return "cannot write texts.txt";
    PrintRun run = printToEnd(viewer, "/PA " + path, f);
    f.expectNumber("exit code", run.exitCode, 0);
    f.expectNumber("message boxes", static_cast<long long>(run.messages.size()), 0);
    return f.text();
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    return zuvo::runE2eCases(argc, argv,
                             {
                                 {"claimed_pages", zuvo::claimedPages},
                                 {"unknown_codes_print_all", zuvo::unknownCodesPrintAll},
                                 {"unknown_codes_print_dialog", zuvo::unknownCodesPrintDialog},
                                 {"multilingual_text", zuvo::multilingualText},
                             });
}
