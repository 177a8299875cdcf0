// The viewer held over time (a soak): zuvo.exe, started as its own process on
// a document of 200 pages, is worked in five rounds as a person would work
// it. Each round steps forward through every page, goes through every entry
// of the zoom box, steps back to the first page at the last entry, takes the
// first entry again, resizes the window through three sizes and back, and
// prints four pages through the print dialog on the default printer (the
// cups-pdf queue): 20 pages in all, pages 1 to 4 in the first round, 17 to 20
// in the last. After each round the window probe counts, inside the viewer's
// process, its GDI objects, USER objects, kernel handles and private memory;
// the first round's figures and the last round's must be the same within
// kAllowance. The first round is the yardstick, not the start: it takes in
// what is made once and kept (the printer driver, the print dialog's
// resources, the page bitmap at its largest, the heap at its working size).
//
// The print jobs all carry the document's title. For check_soak_prints.sh the
// driver leaves in ZUVO_PRINT_WORK_DIR the title (job.txt), each job's pages
// (jobs.txt, "first last" a line) and the last job's pages as
// check_printed_pdf.sh reads them (pages.txt).
//
//   zuvo_viewer_soak ZUVO_EXE
#include <windows.h>
// after windows.h, which it needs
#include <dlgs.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "format/document_writer.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/engine_test_files.h"
#include "tests/wine/main_window_driver.h"
#include "tests/wine/print_job_notes.h"
#include "tests/wine/process_resources.h"
#include "tests/wine/viewer_runs.h"
#include "viewer/viewer_ids.h"
#include "win32/process_windows.h"

namespace zuvo {
namespace {

constexpr int kPages = 200;
// The first two rounds are warm-up: what they leave is the baseline, and the
// four rounds after it are compared with it.
constexpr int kWarmUpRounds = 2;
constexpr int kRounds = kWarmUpRounds + 4;
constexpr int kPagesPrintedEachRound = 4;
// Every printed page is a letter page, upright: the driver's page at 300 dpi.
constexpr char kPrintedPageLine[] = " 1 2550 3300 300\n";
constexpr int kBookmarkEvery = 10;
constexpr int kFirstPageOfOtherPapers = kRounds * kPagesPrintedEachRound + 1;
constexpr int kSteadyShowings = 3;
constexpr int kMostSettlingShowings = 10;

// Outer sizes the window is given each round, before its own size again.
constexpr SIZE kWindowSizes[] = {{900, 700}, {1280, 1000}, {640, 480}};

// Measured here from round 1 to round 5: no count moved, nor the committed
// private memory; the pagefile usage grew by about 2.6 MiB from round 1 to
// round 2 and by some KiB a round after (pages of memory already committed
// being written to: see process_resources.h). Once, in a whole test run, the
// 32-bit viewer made 4 GDI objects in round 2 that it usually makes in round 1
// (504 after round 1, 508 from round 2 on), hence the second warm-up round.
// A round takes 398 page steps, every zoom, four sizes and a print job, so an
// object lost in any of them is four or more over the compared rounds: one of
// a kind more leaves room for something made once later. A letter page's bitmap at 100 % lost
// a round would be 2.5 MiB of committed memory a round; 512 KiB still finds
// 128 KiB lost a round.
constexpr ResourceAllowance kAllowance = {1, 1, 1, 512 * 1024, 4 * 1024 * 1024};
// Settled: every count and the committed memory the same; the pagefile
// usage moves by some KiB at every showing and is not waited for.
constexpr ResourceAllowance kSettled = {0, 0, 0, 0, std::numeric_limits<int64_t>::max()};

struct Paper {
    int16_t size, orientation;
};
constexpr int16_t kPaperA4 = 9;
constexpr int16_t kPaperLegal = 5;
// The pages after the printed ones take these papers in turn, so that the
// page bitmap and the fit zooms change with the pages.
constexpr Paper kOtherPapers[] = {{ZUVO_PAPER_LETTER, ZUVO_LANDSCAPE},
                                  {kPaperA4, ZUVO_PORTRAIT},
                                  {kPaperLegal, ZUVO_PORTRAIT},
                                  {ZUVO_PAPER_LETTER, ZUVO_PORTRAIT}};
const char* const kFaces[] = {"Arial", "Times New Roman", "Courier New"};

// A page of what the renderer draws: fonts of several faces, styles and sizes
// (so that the viewer makes many fonts), texts in every alignment and at an
// angle, the page number and count, lines, filled rectangles, and on every
// tenth page a picture carried in the document and a bookmark.
void writePage(DocumentWriter& writer, int page, const std::vector<uint8_t>& picture) {
    const Paper paper = page < kFirstPageOfOtherPapers
                            ? Paper{ZUVO_PAPER_LETTER, ZUVO_PORTRAIT}
                            : kOtherPapers[page % std::size(kOtherPapers)];
    writer.newPage(paper.size, paper.orientation);
    const std::string face = kFaces[page % std::size(kFaces)];
    const auto size = static_cast<float>(8 + page % 17);
    writer.font(face, 24, ZUVO_FONTBOLD, 0x800000);
    writer.text(1, 1, "Soak page " + std::to_string(page));
    writer.font(face, size, static_cast<int16_t>(page % 8), 0x0000C0);
    writer.text(1, 2, "left", ZUVO_LEFT);
    writer.text(4.25f, 2, "centre", ZUVO_CENTER);
    writer.text(7.5f, 2, "right", ZUVO_RIGHT);
    writer.text(4.25f, 2.5f, std::to_string(page) + ".25", ZUVO_DECIMAL);
    writer.add({REC_ANGLETEXT, TextRecord{2, 6, static_cast<int16_t>(15 * (page % 24)), "angled"}});
    writer.font(kFaces[(page + 1) % std::size(kFaces)], 10);
    writer.add({REC_PAGENO, NumberRecord{7.5f, 10, ZUVO_RIGHT, 0}});
    writer.add({REC_PAGECOUNT, NumberRecord{7.5f, 10.3f, ZUVO_RIGHT, 0}});
    for (int i = 0; i < 3; ++i) {
        const auto y = 3 + 0.5f * static_cast<float>(i);
        writer.line(1, y, 7.5f, y, static_cast<float>(i), 0x00FF00u << (8 * i % 24));
    }
    writer.rect(1, 5, 3, 6, 1, 0xFFFF00, 0x000000);
    writer.rect(4, 5, 6, 7, -1, static_cast<uint32_t>(0x010101 * (page % 200)), 0);
    if (page % kBookmarkEvery == 0) {
        writer.add(
            {REC_EMBEDGRAPHIC,
             EmbeddedGraphicRecord{5, 8, 7, 9.5f, static_cast<int32_t>(picture.size()), picture}});
        writer.bookmark(static_cast<int16_t>(page),
                        "Section " + std::to_string(page / kBookmarkEvery));
    }
}

std::vector<uint8_t> soakDocument(const std::string& title) {
    const std::vector<uint8_t> picture = engine_test::smallBitmapFile();
    DocumentWriter writer;
    writer.header().setTitle(title);
    for (int page = 1; page <= kPages; ++page) writePage(writer, page, picture);
    return writer.finish();
}

// "Page N of 200" opens the status bar's text.
bool showsPage(MainWindowDriver& viewer, int page, Findings& findings) {
    WindowSnapshot shown;
    std::string error;
    if (!viewer.snapshot(shown, error)) {
        findings.add(error);
        return false;
    }
    const std::string expected = "Page " + std::to_string(page) + " of " + std::to_string(kPages);
    if (shown.status.compare(0, expected.size(), expected) != 0) {
        findings.add("the status bar shows \"" + visible(shown.status) + "\", expected \"" +
                     expected + "...\"");
        return false;
    }
    return true;
}

// Steps from one end of the document to the other with one command.
bool stepThrough(MainWindowDriver& viewer, int command, int lastPage, Findings& findings) {
    for (int step = 1; step < kPages; ++step) {
        if (!viewer.command(command)) {
            findings.add("page step " + std::to_string(step) + " of command " +
                         std::to_string(command) + " was not handled");
            return false;
        }
    }
    return showsPage(viewer, lastPage, findings);
}

bool isPrintDialog(HWND window) {
    return isWindowOfKind(window, ProcessWindow::Dialog) && GetDlgItem(window, rad3) != nullptr &&
           GetDlgItem(window, edt1) != nullptr && GetDlgItem(window, edt2) != nullptr;
}

bool isMessageBox(HWND window) {
    return ViewerProcess::isMessageBox(window) && !isPrintDialog(window);
}

// The Print command, posted: it runs the print dialog and the job before it
// returns. The dialog, or null with a finding.
HWND showPrintDialog(MainWindowDriver& viewer, Findings& findings) {
    PostMessageA(viewer.window(), WM_COMMAND, MAKEWPARAM(IDM_PRINT, 0), 0);
    HWND dialog = viewer.process().waitForWindow(isPrintDialog, stepTimeoutMs());
    if (dialog == nullptr) findings.add("no print dialog");
    return dialog;
}

// Presses a button of the print dialog; true once the dialog went, the job
// (if any) was done and the window answers again with no message.
bool answerPrintDialog(MainWindowDriver& viewer, HWND dialog, int button, Findings& findings) {
    ViewerProcess::press(dialog, button);
    if (!ViewerProcess::waitUntilGone(dialog, stepTimeoutMs())) {
        findings.add("the print dialog stayed after button " + std::to_string(button));
        return false;
    }
    // The window takes this once the command is done.
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(viewer.window(), WM_NULL, 0, 0, SMTO_NORMAL, kPrintWaitMs, &answer)) {
        findings.add("the viewer did not come back from the Print command");
        return false;
    }
    if (HWND box = findProcessWindow(viewer.process(), isMessageBox)) {
        findings.add("printing said: " + visible(ViewerProcess::messageBoxTexts(box).text));
        ViewerProcess::press(box, IDOK);
        return false;
    }
    return true;
}

bool printPages(MainWindowDriver& viewer, int first, int last, Findings& findings) {
    HWND dialog = showPrintDialog(viewer, findings);
    if (dialog == nullptr) return false;
    SendMessageA(GetDlgItem(dialog, rad3), BM_CLICK, 0, 0);
    SetDlgItemTextA(dialog, edt1, std::to_string(first).c_str());
    SetDlgItemTextA(dialog, edt2, std::to_string(last).c_str());
    return answerPrintDialog(viewer, dialog, IDOK, findings);
}

bool measure(MainWindowDriver& viewer, const std::string& when, ProcessResources& out,
             Findings& findings) {
    std::string text, error;
    if (!viewer.probe(kProbeResources, text, error) || !parseResourceLines(text, out, error)) {
        findings.add(when + ": " + error);
        return false;
    }
    std::printf("%s\n", describeResources(when, out).c_str());
    std::fflush(stdout);
    // The viewer has both: none counted means the counting went wrong.
    if (out.gdiObjects == 0 || out.windows == 0) {
        findings.add(when + ": no GDI objects or no windows counted in the viewer");
        return false;
    }
    return true;
}

// What the print checks need, written before anything prints.
bool notePrintJobs(const std::string& title, Findings& findings) {
    std::string error;
    const std::string folder = printWorkFolder(error);
    if (folder.empty()) {
        findings.add(error);
        return false;
    }
    std::string jobs, lastJobPages;
    for (int round = 1; round <= kRounds; ++round) {
        const int first = (round - 1) * kPagesPrintedEachRound + 1;
        jobs +=
            std::to_string(first) + " " + std::to_string(first + kPagesPrintedEachRound - 1) + "\n";
    }
    for (int page = 1; page <= kPagesPrintedEachRound; ++page) {
        lastJobPages += std::to_string(page) + kPrintedPageLine;
    }
    std::ofstream list(folder + "\\jobs.txt", std::ios::binary | std::ios::trunc);
    list << jobs;
    if (!list || !writePrintJobNotes(folder, title, lastJobPages)) {
        findings.add("cannot write the print notes in " + folder);
        return false;
    }
    return true;
}

// One round; false when it could not be carried out to the end.
bool workRound(MainWindowDriver& viewer, int round, const SIZE& ownSize, Findings& findings) {
    if (!stepThrough(viewer, IDM_NEXT_PAGE, kPages, findings)) return false;
    WindowSnapshot shown;
    std::string error;
    if (!viewer.snapshot(shown, error)) {
        findings.add(error);
        return false;
    }
    const int entries = static_cast<int>(shown.zoom.entries.size());
    if (entries == 0) {
        findings.add("the zoom box has no entries");
        return false;
    }
    for (int entry = 0; entry < entries; ++entry) {
        if (!viewer.chooseZoom(entry)) {
            findings.add("zoom entry " + std::to_string(entry) + " was not taken");
            return false;
        }
    }
    if (!stepThrough(viewer, IDM_PREVIOUS_PAGE, 1, findings)) return false;
    if (!viewer.chooseZoom(0)) {
        findings.add("zoom entry 0 was not taken");
        return false;
    }
    for (const SIZE& size : kWindowSizes) {
        if (!viewer.resize(size.cx, size.cy)) {
            findings.add("the window did not keep " + std::to_string(size.cx) + " x " +
                         std::to_string(size.cy));
            return false;
        }
    }
    if (!viewer.resize(ownSize.cx, ownSize.cy)) {
        findings.add("the window did not take its own size again");
        return false;
    }
    const int first = (round - 1) * kPagesPrintedEachRound + 1;
    return printPages(viewer, first, first + kPagesPrintedEachRound - 1, findings);
}

// Wine makes things of its own the first times the print dialog shows: window
// DCs it keeps for reuse (the probe fills that store first, see
// window_probe.cpp) and pictures of the dialog, some only at the second or
// third showing. The dialog is shown and cancelled until what the process
// holds stayed the same kSteadyShowings times in a row, so that the first
// round finds them made.
bool settleBeforeTheFirstRound(MainWindowDriver& viewer, Findings& findings) {
    ProcessResources before;
    std::string text, error;
    if (!viewer.probe(kProbeFillDcStore, text, error) || !parseResourceLines(text, before, error)) {
        findings.add("filling the window DC store: " + error);
        return false;
    }
    std::printf("%s\n",
                describeResources("viewer with the window DC store filled", before).c_str());
    int steady = 0;
    for (int showing = 1; showing <= kMostSettlingShowings; ++showing) {
        HWND dialog = showPrintDialog(viewer, findings);
        if (dialog == nullptr || !answerPrintDialog(viewer, dialog, IDCANCEL, findings))
            return false;
        ProcessResources after;
        if (!measure(viewer, "viewer after the print dialog " + std::to_string(showing), after,
                     findings)) {
            return false;
        }
        steady = resourceChanges(before, after, kSettled).empty() ? steady + 1 : 0;
        if (steady == kSteadyShowings) return true;
        before = after;
    }
    findings.add("what the viewer holds did not settle over " +
                 std::to_string(kMostSettlingShowings) + " showings of the print dialog");
    return false;
}

std::string viewerSoak(const std::string& viewerProgram) {
    Findings findings;
    TempFolder folder;
    // Unique, so that the print checks find this run's jobs.
    const std::string title =
        "zuvo soak " + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount());
    if (!folder.created() || !folder.write("soak.zuv", soakDocument(title))) {
        return "cannot write the document";
    }
    if (!notePrintJobs(title, findings)) return findings.text();

    MainWindowDriver viewer(stepTimeoutMs());
    std::string error;
    if (!viewer.start(viewerProgram, folder.file("soak.zuv"), "", error)) return error;
    RECT frame = {};
    GetWindowRect(viewer.window(), &frame);
    const SIZE ownSize = {frame.right - frame.left, frame.bottom - frame.top};
    if (!showsPage(viewer, 1, findings) || !settleBeforeTheFirstRound(viewer, findings)) {
        return findings.text();
    }

    std::printf("allowed from round %d to round %d: %s\n", kWarmUpRounds, kRounds,
                describeAllowance(kAllowance).c_str());
    ProcessResources baseline, figures;
    for (int round = 1; round <= kRounds; ++round) {
        const DWORD started = GetTickCount();
        if (!workRound(viewer, round, ownSize, findings)) {
            findings.add("round " + std::to_string(round) + " stopped");
            return findings.text();
        }
        std::printf("round %d took %lu ms\n", round,
                    static_cast<unsigned long>(GetTickCount() - started));
        if (!measure(viewer, "viewer after round " + std::to_string(round), figures, findings)) {
            return findings.text();
        }
        if (round == kWarmUpRounds) baseline = figures;
    }
    const std::string changes = resourceChanges(baseline, figures, kAllowance);
    if (!changes.empty()) {
        findings.add("from round " + std::to_string(kWarmUpRounds) + " to round " +
                     std::to_string(kRounds) + ": " + changes);
    }
    if (!viewer.close(error)) findings.add(error);
    return findings.text();
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    return zuvo::runE2eCases(argc, argv, {{"viewer_soak", zuvo::viewerSoak}});
}
