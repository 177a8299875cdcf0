// Printing that fails, end to end: zuvo.exe started as its own process must
// tell the user which printer failed, print nothing, and go on: "/PA " ends
// with exit code 2 (kViewerPrintFailed), the main window still answers after
// the message.
//
// print_all_refused, print_command_refused: LPDEST names a cups-pdf queue
// that is disabled and rejects jobs (refusing_queue.sh), which CUPS, and so
// Wine, takes as the default printer of these processes alone. Measured under
// Wine 8: StartDocA, StartPage and EndPage all succeed on that queue, because
// Wine spools the job into a file of its own first; the refusal comes at
// EndDoc (0), when the file is handed to CUPS, and a later AbortDoc answers 0
// too. So the message names the end of the job.
//
// print_command_printer_gone: the printer the print dialog shows, a cups-pdf
// queue that accepts jobs, is removed while the dialog is up
// (vanishing_queue.sh); OK then starts a job for a printer that is no more.
//
// print_all_missing_printer: CUPS is hidden (CUPS_SERVER names a socket that
// does not exist), so Wine has no printer at all, and win.ini's device entry
// names a printer that does not exist: no DC can be made for it.
//
// Each case writes its document's title to not-printed.txt in
// ZUVO_PRINT_WORK_DIR before the viewer starts; check_nothing_printed.sh then
// makes sure that no job of that title reached a queue and no PDF came out.
//
//   zuvo_print_refused_e2e ZUVO_EXE [case ...]
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "output/core/print_rules.h"
#include "output/win32/printer_setup.h"
#include "tests/print/four_papers.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/main_window_driver.h"
#include "tests/wine/viewer_process.h"
#include "viewer/viewer_ids.h"
#include "viewer/win32/startup.h"
#include "win32/process_windows.h"

namespace zuvo {
namespace {

// Printing under Wine on an emulated CPU takes long.
constexpr DWORD kPrintWaitMs = 240000;
constexpr int kPagesRadio = 0x420;      // the print dialog's
constexpr int kMessageTextId = 0xFFFF;  // a message box's text
constexpr int kFourPapersPageCount = 4;
constexpr char kMissingPrinter[] = "Zuvo Nowhere";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : value;
}

bool isPrintDialog(HWND window) {
    return GetDlgItem(window, kPagesRadio) != nullptr;
}

// A message box: a dialog with a message text that is neither the main window
// nor the print dialog.
bool isMessageBox(HWND window) {
    return isWindowOfKind(window, ProcessWindow::Dialog) && !isPrintDialog(window) &&
           GetDlgItem(window, IDC_PAGE_AREA) == nullptr &&
           GetDlgItem(window, kMessageTextId) != nullptr;
}

// A four-page document of a title of its own in the work folder; its title is
// noted in not-printed.txt before anything can print it.
struct TestDocument {
    std::string title;
    std::string path;  // Windows path
};

bool writeDocument(const std::string& name, TestDocument& out, Findings& findings) {
    const std::string workDir = windowsPath(environment("ZUVO_PRINT_WORK_DIR"));
    if (workDir.empty()) {
        findings.add("ZUVO_PRINT_WORK_DIR names no folder");
        return false;
    }
    CreateDirectoryA(workDir.c_str(), nullptr);
    out.title = "zuvo " + name + " " + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(GetTickCount());
    std::ofstream noted(workDir + "\\not-printed.txt", std::ios::binary | std::ios::app);
    noted << out.title << "\n";
    if (!noted.good()) {
        findings.add("cannot write not-printed.txt in " + workDir);
        return false;
    }
    out.path = workDir + "\\" + name + ".zuv";
    std::vector<uint8_t> document = fourPaperDocument(out.title);
    if (!writeTextFile(out.path, std::string(document.begin(), document.end()))) {
        findings.add("cannot write " + out.path);
        return false;
    }
    return true;
}

// Waits for the viewer's message box, checks its texts and presses OK.
void expectMessage(ViewerProcess& viewer, const std::string& text, const std::string& caption,
                   Findings& findings) {
    HWND box = viewer.waitForWindow(isMessageBox, kPrintWaitMs);
    if (box == nullptr) {
        findings.add("no message box within " + std::to_string(kPrintWaitMs / 1000) + " s");
        return;
    }
    DialogTexts shown = ViewerProcess::messageBoxTexts(box);
    findings.expectText("message", shown.text, text);
    findings.expectText("message caption", shown.caption, caption);
    ViewerProcess::press(box, IDOK);
    findings.expectTrue("the message box stayed",
                        ViewerProcess::waitUntilGone(box, stepTimeoutMs()));
}

void expectEnd(ViewerProcess& viewer, DWORD exitCode, Findings& findings) {
    if (!viewer.waitForEnd(stepTimeoutMs())) {
        findings.add("the viewer did not end");
        return;
    }
    findings.expectNumber("exit code", viewer.exitCode(), exitCode);
}

// "/PA <document>" on a printer that refuses it.
void printAll(const std::string& viewerProgram, const std::string& name,
              const std::string& expectedMessage, Findings& findings) {
    TestDocument document;
    if (!writeDocument(name, document, findings)) return;
    ViewerProcess viewer;
    if (!viewer.start(viewerProgram, "/PA " + document.path, "")) {
        findings.add("the viewer did not start");
        return;
    }
    expectMessage(viewer, expectedMessage, document.title, findings);
    expectEnd(viewer, kViewerPrintFailed, findings);
}

// The cases on a queue of their own need it as this process's default
// printer.
bool defaultQueueIsTheTestsOwn(std::string& queue, const std::string& ctestName,
                               Findings& findings) {
    queue = environment("LPDEST");
    if (queue.empty()) {
        findings.add("LPDEST names no queue: run by ctest " + ctestName);
        return false;
    }
    // Anything else, and the job would really print.
    findings.expectText("default printer", defaultPrinterName(), queue);
    return findings.empty();
}

bool refusingQueueIsTheDefault(std::string& queue, Findings& findings) {
    return defaultQueueIsTheTestsOwn(queue, "print_refused", findings);
}

std::string printAllRefused(const std::string& viewer) {
    Findings findings;
    std::string queue;
    if (!refusingQueueIsTheDefault(queue, findings)) return findings.text();
    printAll(viewer, "print all refused",
             printFailedMessage(queue, PrintStep::EndJob, kFourPapersPageCount), findings);
    return findings.text();
}

// The Print command in the main window, the print dialog answered with OK
// once whileDialogUp has run: the message, then the window as it was, still
// answering a page change.
template <typename WhileDialogUp>
void printCommandFails(const std::string& viewerProgram, const std::string& name,
                       const std::string& queue, WhileDialogUp whileDialogUp, Findings& findings) {
    TestDocument document;
    if (!writeDocument(name, document, findings)) return;
    MainWindowDriver viewer(stepTimeoutMs());
    std::string error;
    if (!viewer.start(viewerProgram, document.path, "", error)) return findings.add(error);

    // Posted: the command runs the print dialog and the job before it returns.
    PostMessageA(viewer.window(), WM_COMMAND, MAKEWPARAM(IDM_PRINT, 0), 0);
    HWND dialog = viewer.process().waitForWindow(isPrintDialog, stepTimeoutMs());
    if (dialog == nullptr) return findings.add("no print dialog");
    if (!whileDialogUp(findings)) return;
    ViewerProcess::press(dialog, IDOK);
    expectMessage(viewer.process(),
                  printFailedMessage(queue, PrintStep::EndJob, kFourPapersPageCount),
                  document.title, findings);

    // The status bar shows the page again, and a page change still works.
    WindowSnapshot shown;
    if (!viewer.snapshot(shown, error)) return findings.add(error);
    findings.expectText("status after the message", shown.status.substr(0, 11), "Page 1 of 4");
    findings.expectTrue("Next Page was not handled", viewer.command(IDM_NEXT_PAGE));
    if (!viewer.snapshot(shown, error)) return findings.add(error);
    findings.expectText("status after Next Page", shown.status.substr(0, 11), "Page 2 of 4");
    if (!viewer.close(error)) findings.add(error);
}

std::string printCommandRefused(const std::string& viewerProgram) {
    Findings findings;
    std::string queue;
    if (!refusingQueueIsTheDefault(queue, findings)) return findings.text();
    printCommandFails(
        viewerProgram, "print command refused", queue, [](Findings&) { return true; }, findings);
    return findings.text();
}

// The printer the dialog shows is taken away before OK is pressed:
// vanishing_queue.sh removes the queue once dialog-up is in the work folder
// and then writes printer-gone.
std::string printCommandPrinterGone(const std::string& viewerProgram) {
    Findings findings;
    std::string queue;
    if (!defaultQueueIsTheTestsOwn(queue, "print_printer_gone", findings)) return findings.text();
    const std::string workDir = windowsPath(environment("ZUVO_PRINT_WORK_DIR"));
    const auto removeThePrinter = [&](Findings& f) {
        if (!writeTextFile(workDir + "\\dialog-up", "")) {
            f.add("cannot write dialog-up in " + workDir);
            return false;
        }
        const std::string gone = workDir + "\\printer-gone";
        const DWORD started = GetTickCount();
        while (GetFileAttributesA(gone.c_str()) == INVALID_FILE_ATTRIBUTES) {
            if (GetTickCount() - started > stepTimeoutMs()) {
                f.add("the queue was not removed while the dialog was up");
                return false;
            }
            Sleep(100);
        }
        return true;
    };
    printCommandFails(viewerProgram, "print command printer gone", queue, removeThePrinter,
                      findings);
    return findings.text();
}

// win.ini's device entry as this case found it, put back when it ends.
class DeviceEntry {
  public:
    DeviceEntry() {
        char entry[1000] = {};
        had_ = GetProfileStringA("windows", "device", "\x01", entry, sizeof entry) > 0 &&
               std::string(entry) != "\x01";
        saved_ = had_ ? entry : "";
    }
    ~DeviceEntry() { WriteProfileStringA("windows", "device", had_ ? saved_.c_str() : nullptr); }
    DeviceEntry(const DeviceEntry&) = delete;
    DeviceEntry& operator=(const DeviceEntry&) = delete;

  private:
    bool had_ = false;
    std::string saved_;
};

std::string printAllMissingPrinter(const std::string& viewer) {
    // Wine writes the entry from CUPS in every process that loads the
    // spooler: with CUPS in sight the viewer would find a real printer.
    if (environment("CUPS_SERVER").empty())
        return "needs CUPS hidden: run by ctest print_missing_printer";
    Findings findings;
    DeviceEntry restored;
    WriteProfileStringA("windows", "device",
                        (std::string(kMissingPrinter) + ",winspool,LPT1:").c_str());
    findings.expectText("default printer", defaultPrinterName(), kMissingPrinter);
    printAll(viewer, "print all missing printer",
             printFailedMessage(kMissingPrinter, PrintStep::OpenPrinter, 1), findings);
    return findings.text();
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    return zuvo::runE2eCases(argc, argv,
                             {
                                 {"print_all_refused", zuvo::printAllRefused},
                                 {"print_command_refused", zuvo::printCommandRefused},
                                 {"print_command_printer_gone", zuvo::printCommandPrinterGone},
                                 {"print_all_missing_printer", zuvo::printAllMissingPrinter},
                             });
}
