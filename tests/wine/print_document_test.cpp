// Printing the open document in process, the way the main window's Print
// command does: the real print dialog is answered from a watcher thread, and a
// status bar of the test's own records every text printing puts there, with
// the zoom at that moment. The job itself goes to the default printer (the
// cups-pdf queue) only when ZUVO_PRINT_WORK_DIR names a folder: the ctest
// fixture in tests/print then checks and removes what CUPS made of it. Without
// a default printer entry nothing may reach the spooler, so those cases run
// only where CUPS is hidden from the process (CUPS_SERVER set).
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "format/document_writer.h"
#include "format/paper.h"
#include "format/unicode_text.h"
#include "output/core/print_rules.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/dialog_watcher.h"
#include "tests/wine/print_job_notes.h"
#include "viewer/win32/draw_page.h"
#include "viewer/win32/print_document.h"
#include "viewer/win32/viewer_state.h"
#include "win32/wide_text.h"

namespace zuvo {
namespace {

// The print dialog's controls.
constexpr int kPagesRadio = 0x420;
constexpr int kFromField = 0x480;
constexpr int kToField = 0x481;
constexpr int kCopiesField = 0x482;

constexpr double kViewZoom = 1.5;
constexpr size_t kLongestStatusText = 1024;
constexpr char kStatusBarClass[] = "ZuvoTestStatusBar";
constexpr int16_t kPaperA4 = 9;
constexpr int16_t kPaperLegal = 5;

struct StatusText {
    std::string text;
    double zoom;  // the page view's zoom when the text was set
};
std::vector<StatusText> gStatusTexts;

LRESULT CALLBACK recordingStatusBar(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == SB_SETTEXTA) {
        const char* text = reinterpret_cast<const char*>(lParam);
        gStatusTexts.push_back(
            {text == nullptr ? std::string() : std::string(text, strnlen(text, kLongestStatusText)),
             viewerState().pageView.zoom});
        return TRUE;
    }
    // The page status goes through the wide call (bookmark titles in any script).
    if (message == SB_SETTEXTW) {
        const wchar_t* text = reinterpret_cast<const wchar_t*>(lParam);
        gStatusTexts.push_back(
            {text == nullptr ? std::string()
                             : utf8FromUtf16(fromWide(text, wcsnlen(text, kLongestStatusText))),
             viewerState().pageView.zoom});
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : value;
}

// Four pages of four papers, so that the PostScript job shows which page went
// out where: letter, letter landscape, A4, legal.
std::vector<uint8_t> fourPageDocument(const std::string& title) {
    struct Paper {
        int16_t size, orientation;
    } papers[] = {{ZUVO_PAPER_LETTER, ZUVO_PORTRAIT},
                  {ZUVO_PAPER_LETTER, ZUVO_LANDSCAPE},
                  {kPaperA4, ZUVO_PORTRAIT},
                  {kPaperLegal, ZUVO_PORTRAIT}};
    DocumentWriter writer;
    writer.header().setTitle(title);
    int number = 0;
    for (const Paper& paper : papers) {
        writer.newPage(paper.size, paper.orientation);
        writer.font("Arial", 24);
        writer.text(1, 1, "Page " + std::to_string(++number));
        writer.rect(1, 2, 5, 4, 1, 0x0000ff, 0x00ff00);
    }
    return writer.finish();
}

// What the watcher saw of the print dialog.
struct PrintDialogSeen {
    int shown = 0;
    std::string caption;
    bool hasRangeAndCopies = false;  // pages radio button, from, to and copies fields
};

bool isPrintDialog(HWND dialog) {
    return GetDlgItem(dialog, kPagesRadio) != nullptr;
}

class PrintDocument : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.created());
        ViewerState& state = viewerState();
        state.startup.instance = GetModuleHandleA(nullptr);
        initViewerRendering();
        // Unique, so that the CUPS side finds this run's job.
        title_ = "zuvo print dialog " + std::to_string(GetCurrentProcessId()) + "-" +
                 std::to_string(GetTickCount());
        ASSERT_TRUE(folder_.write("print.zuv", fourPageDocument(title_)));
        ASSERT_TRUE(openDocument(state.document, folder_.file("print.zuv"), 0));
        ASSERT_TRUE(state.document.reader->readHeader());
        // As the viewer's start-up does: pages are found through the table.
        state.document.reader->fetchPageTable();
        state.interfaceTexts.loadHeaderTexts(*state.document.reader, utf8FromAnsi);
        state.pageView.currentPage = 1;
        state.pageView.zoom = kViewZoom;

        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = recordingStatusBar;
        windowClass.hInstance = state.startup.instance;
        windowClass.lpszClassName = kStatusBarClass;
        RegisterClassA(&windowClass);  // fails harmlessly when a former test registered it
        statusBar_ = CreateWindowExA(0, kStatusBarClass, "", WS_POPUP, 0, 0, 100, 20, nullptr,
                                     nullptr, state.startup.instance, nullptr);
        ASSERT_NE(statusBar_, nullptr);
        state.windows.statusBar = statusBar_;
        gStatusTexts.clear();
    }

    void TearDown() override {
        ViewerState& state = viewerState();
        state.windows.statusBar = nullptr;
        if (statusBar_ != nullptr) DestroyWindow(statusBar_);
        closeDocument(state.document);
        state.pageView = PageViewState();
        state.interfaceTexts = InterfaceTexts();
    }

    // Prints with the dialog answered: the range and copies typed in and OK,
    // or Cancel when copies is 0. Any other dialog is answered with OK and
    // its text kept in messages.
    PrintOutcome printWithDialog(int first, int last, int copies, PrintDialogSeen& seen,
                                 std::vector<std::string>& messages) {
        DialogWatcher watcher([&](const DialogSeen& dialog) {
            if (!isPrintDialog(dialog.window)) {
                messages.push_back(dialog.text);
                DialogWatcher::pressOk(dialog);
                return;
            }
            ++seen.shown;
            seen.caption = dialog.caption;
            seen.hasRangeAndCopies = GetDlgItem(dialog.window, kFromField) != nullptr &&
                                     GetDlgItem(dialog.window, kToField) != nullptr &&
                                     GetDlgItem(dialog.window, kCopiesField) != nullptr;
            if (copies == 0) {
                DialogWatcher::press(dialog.window, IDCANCEL);
                return;
            }
            SendMessageA(GetDlgItem(dialog.window, kPagesRadio), BM_CLICK, 0, 0);
            SetDlgItemTextA(dialog.window, kFromField, std::to_string(first).c_str());
            SetDlgItemTextA(dialog.window, kToField, std::to_string(last).c_str());
            SetDlgItemTextA(dialog.window, kCopiesField, std::to_string(copies).c_str());
            DialogWatcher::press(dialog.window, IDOK);
        });
        PrintOutcome outcome = printDocument(false);
        watcher.stop();
        return outcome;
    }

    std::vector<std::string> statusTexts() const {
        std::vector<std::string> texts;
        for (const StatusText& status : gStatusTexts) texts.push_back(status.text);
        return texts;
    }

    std::string title_;
    TempFolder folder_;
    HWND statusBar_ = nullptr;
};

// The page text the main window shows for page 1 of 4 without bookmarks.
const char kOrdinaryPageText[] = "Page 1 of 4       ";

TEST_F(PrintDocument, TwoCopiesOfPagesTwoToThreeGoOutCollatedAtFullSize) {
    const std::string workDir = environment(kPrintWorkVariable);
    if (workDir.empty())
        GTEST_SKIP() << "prints for real: run by ctest print_dialog, which names "
                     << kPrintWorkVariable << " and removes the job";
    CreateDirectoryA(workDir.c_str(), nullptr);
    DeleteFileA((workDir + "/pages.txt").c_str());  // an earlier run's must not pass for this one's
    // Written first: whatever happens, the clean-up finds the job.
    {
        std::ofstream job(workDir + "/job.txt", std::ios::binary);
        job << title_ << "\n";
        ASSERT_TRUE(job.good());
    }
    PrintDialogSeen dialog;
    std::vector<std::string> messages;
    EXPECT_EQ(printWithDialog(2, 3, 2, dialog, messages), PrintOutcome::Printed);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_TRUE(dialog.hasRangeAndCopies) << "caption '" << dialog.caption << "'";
    EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);

    EXPECT_EQ(statusTexts(), (std::vector<std::string>{"2 of 3", "3 of 3", "2 of 3", "3 of 3",
                                                       kOrdinaryPageText}));
    for (const StatusText& status : gStatusTexts)
        EXPECT_DOUBLE_EQ(status.zoom, 1.0) << "while '" << status.text << "' showed";
    EXPECT_DOUBLE_EQ(viewerState().pageView.zoom, kViewZoom);

    // The pages that must reach the driver, in order (see check_printed_pdf.sh):
    // 2 (letter landscape), 3 (A4), 2, 3 at the queue's 300 dpi.
    std::ofstream pages(workDir + "/pages.txt", std::ios::binary);
    pages << "1 2 3300 2550 300\n2 1 2479 3508 300\n3 2 3300 2550 300\n4 1 2479 3508 300\n";
    EXPECT_TRUE(pages.good());
}

TEST_F(PrintDocument, CancelPrintsNothingAndLeavesTheViewAlone) {
    const std::string workDir = environment(kPrintWorkVariable);
    if (!workDir.empty()) {
        CreateDirectoryA(workDir.c_str(), nullptr);
        // The check makes sure no job of this title reached CUPS.
        std::ofstream cancelled(workDir + "/not-printed.txt", std::ios::binary | std::ios::app);
        cancelled << title_ << "\n";
        ASSERT_TRUE(cancelled.good());
    }
    PrintDialogSeen dialog;
    std::vector<std::string> messages;
    EXPECT_EQ(printWithDialog(0, 0, 0, dialog, messages), PrintOutcome::Cancelled);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
    EXPECT_TRUE(gStatusTexts.empty()) << testing::PrintToString(statusTexts());
    EXPECT_DOUBLE_EQ(viewerState().pageView.zoom, kViewZoom);
}

// Wine writes the device entry from CUPS when the spooler loads, so these
// cases need CUPS hidden from the whole process. Hidden, Wine's spooler has
// already removed the entry when the test starts; what the test found is put
// back, and the next process that sees CUPS writes the printer's entry again.
class PrintWithoutDefaultPrinter : public PrintDocument {
  protected:
    void SetUp() override {
        if (environment("CUPS_SERVER").empty())
            GTEST_SKIP() << "needs CUPS hidden: run by ctest print_without_default_printer";
        char entry[1000] = {};
        hadEntry_ = GetProfileStringA("windows", "device", "\x01", entry, sizeof entry) > 0 &&
                    std::string(entry) != "\x01";
        savedEntry_ = hadEntry_ ? entry : "";
        PrintDocument::SetUp();
    }
    void TearDown() override {
        PrintDocument::TearDown();
        if (environment("CUPS_SERVER").empty()) return;
        WriteProfileStringA("windows", "device", hadEntry_ ? savedEntry_.c_str() : nullptr);
    }

    bool hadEntry_ = false;
    std::string savedEntry_;
};

TEST_F(PrintWithoutDefaultPrinter, AnEntryWithoutAPrinterNameGivesTheMessageAndNoDialog) {
    struct Case {
        const char* name;
        const char* entry;  // null: no entry at all
    } cases[] = {
        {"no comma", "PDF"},
        {"empty", ""},
        {"comma first", ",wineps.drv,CUPS:PDF"},
        {"comma first after spaces", "   ,wineps.drv,CUPS:PDF"},
        {"missing", nullptr},
    };
    for (const Case& c : cases) {
        for (bool withoutDialog : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (withoutDialog ? ", without dialog" : ", dialog"));
            // Removing an entry that is not there fails: read it back instead.
            WriteProfileStringA("windows", "device", c.entry);
            char written[1000] = {};
            GetProfileStringA("windows", "device", "", written, sizeof written);
            ASSERT_EQ(std::string(written), c.entry == nullptr ? "" : c.entry);
            gStatusTexts.clear();
            bool printDialogShown = false;
            DialogWatcher watcher([&](const DialogSeen& dialog) {
                if (isPrintDialog(dialog.window)) {
                    printDialogShown = true;
                    DialogWatcher::press(dialog.window, IDCANCEL);
                } else {
                    DialogWatcher::pressOk(dialog);
                }
            });
            EXPECT_EQ(printDocument(withoutDialog), PrintOutcome::Failed);
            watcher.stop();
            EXPECT_FALSE(printDialogShown);
            std::vector<DialogSeen> seen = watcher.seen();
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].text, kNoDefaultPrinterMessage);
            EXPECT_EQ(seen[0].caption, title_);
            EXPECT_TRUE(gStatusTexts.empty()) << testing::PrintToString(statusTexts());
            EXPECT_DOUBLE_EQ(viewerState().pageView.zoom, kViewZoom);
        }
    }
}

// The entry names a printer that is not there (hidden CUPS leaves Wine with
// no printer at all): nothing can be printed, the user is told which printer
// failed, and the view is not touched. Wine's print dialog finds no printer,
// says so in a box of its own ("... you need to install a printer") and then
// answers as if cancelled.
TEST_F(PrintWithoutDefaultPrinter, AMissingPrinterIsNamedAndNothingIsPrinted) {
    const char kMissingPrinter[] = "Zuvo Nowhere";
    WriteProfileStringA("windows", "device", "Zuvo Nowhere,winspool,LPT1:");
    for (bool withoutDialog : {false, true}) {
        SCOPED_TRACE(withoutDialog ? "without dialog" : "dialog");
        gStatusTexts.clear();
        bool printDialogShown = false;
        DialogWatcher watcher([&](const DialogSeen& dialog) {
            printDialogShown = printDialogShown || isPrintDialog(dialog.window);
            DialogWatcher::press(dialog.window, isPrintDialog(dialog.window) ? IDCANCEL : IDOK);
        });
        EXPECT_EQ(printDocument(withoutDialog), PrintOutcome::Failed);
        watcher.stop();
        EXPECT_FALSE(printDialogShown);
        std::vector<DialogSeen> seen = watcher.seen();
        ASSERT_FALSE(seen.empty());
        // Ours comes last and once, whatever Wine's dialog showed before it.
        const std::string expected = printFailedMessage(kMissingPrinter, PrintStep::OpenPrinter, 1);
        EXPECT_EQ(seen.back().text, expected);
        EXPECT_EQ(seen.back().caption, title_);
        size_t ours = 0;
        for (const DialogSeen& dialog : seen) ours += dialog.text == expected ? 1 : 0;
        EXPECT_EQ(ours, 1u);
        if (withoutDialog) {
            EXPECT_EQ(seen.size(), 1u);
        }
        EXPECT_TRUE(gStatusTexts.empty()) << testing::PrintToString(statusTexts());
        EXPECT_DOUBLE_EQ(viewerState().pageView.zoom, kViewZoom);
    }
}

}  // namespace
}  // namespace zuvo
