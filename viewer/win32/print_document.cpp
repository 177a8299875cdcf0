#include "viewer/win32/print_document.h"

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "output/core/print_rules.h"
#include "output/win32/print_dialog.h"
#include "output/win32/printer_setup.h"
#include "output/win32/spooler_job.h"
#include "render/win32/gdi_device.h"
#include "viewer/core/shown_texts.h"
#include "viewer/win32/draw_page.h"
#include "viewer/win32/message_box.h"
#include "viewer/win32/page_navigation.h"
#include "viewer/win32/viewer_state.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

constexpr DWORD kPrintDialogFlags = PD_NOSELECTION | PD_RETURNDC | PD_HIDEPRINTTOFILE;

void setStatusText(const std::string& text) {
    HWND bar = viewerState().windows.statusBar;
    if (bar != nullptr) SendMessageA(bar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// The page view's zoom is held at 100 % while the job runs, with the wait
// cursor showing; both come back afterwards.
class PrintingView {
  public:
    PrintingView() : zoom_(viewerState().pageView.zoom) {
        viewerState().pageView.zoom = 1.0;
        SetCursor(LoadCursor(nullptr, IDC_WAIT));
    }
    ~PrintingView() {
        updateStatusText();
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        viewerState().pageView.zoom = zoom_;
    }
    PrintingView(const PrintingView&) = delete;
    PrintingView& operator=(const PrintingView&) = delete;

  private:
    double zoom_;
};

// The step that stopped a job, and the page it stopped on.
struct PrintFailure {
    PrintStep step;
    int32_t page;
};

PrintStep refusedStep(PageStart start) {
    return start == PageStart::ResetRefused ? PrintStep::ApplyPaper : PrintStep::StartPage;
}

// The job on dc: the range in order, copies collated, each page reset to its
// own paper from the job's record. The first step the printer refuses ends
// it: the job is aborted and that step is the answer.
std::optional<PrintFailure> printPages(HDC dc, const std::string& jobName,
                                       std::vector<uint8_t>& jobRecord, const PrintChoice& range) {
    viewerState().printJob = PrintJobState();
    SpoolerJob job(dc);
    if (!job.start(jobName)) return PrintFailure{PrintStep::StartJob, range.firstPage};
    const std::vector<uint8_t> savedRecord = jobRecord;
    if (!jobRecord.empty() &&
        ResetDCA(dc, reinterpret_cast<const DEVMODEA*>(jobRecord.data())) == nullptr)
        return PrintFailure{PrintStep::ApplyPaper, range.firstPage};

    RenderTarget target = printerTarget(dc);
    if (!jobRecord.empty()) {
        target.deviceMode = jobRecord.data();
        target.deviceModeSize = jobRecord.size();
    }
    for (int32_t page : printSequence(range.firstPage, range.lastPage, range.copies)) {
        // The renderer changes the record in place for each page.
        std::copy(savedRecord.begin(), savedRecord.end(), jobRecord.begin());
        setStatusText(printStatusText(page, range.lastPage));
        target.page = static_cast<int16_t>(page);
        const PageStart start = DrawPage(dc, target);
        if (start != PageStart::Started) return PrintFailure{refusedStep(start), page};
        if (!job.endPage()) return PrintFailure{PrintStep::EndPage, page};
    }
    if (!job.end()) return PrintFailure{PrintStep::EndJob, range.lastPage};
    return std::nullopt;
}

}  // namespace

PrintOutcome printDocument(bool withoutDialog) {
    ViewerState& state = viewerState();
    if (!state.document.isOpen()) return PrintOutcome::Failed;
    DocumentReader& reader = *state.document.reader;
    HWND owner = state.windows.mainWindow;

    bool firstPageLandscape = reader.readPageSetup(1).normalized().landscape;
    std::string printerName = defaultPrinterName();
    if (printerName.empty()) {
        showMessage(kNoDefaultPrinterMessage);
        return PrintOutcome::Failed;
    }

    // Without the printer's own record the job still runs, on the DC's
    // defaults and each page's own settings.
    UniquePrinterHandle printer = openPrinter(printerName);
    std::vector<uint8_t> jobRecord;
    if (printer) jobRecord = jobSetupRecord(owner, printer.get(), printerName, firstPageLandscape);

    PrintChoice choice;
    choice.firstPage = 1;
    choice.lastPage = documentPageCount();
    choice.copies = 1;
    if (withoutDialog) {
        // No output name: Windows ignores it, and Wine only then sends the
        // job to the printer's own port.
        choice.dc.reset(CreateDCA(nullptr, printerName.c_str(), nullptr, nullptr));
    } else {
        switch (showPrintDialog(owner, kPrintDialogFlags, choice, 1, documentPageCount())) {
            case PrintDialogResult::Cancelled:
                // Wine's dialog, finding no printer at all, says so in a box
                // of its own and then answers as if cancelled. With the
                // default printer out of reach as well, that is a failure.
                if (!printer) break;
                return PrintOutcome::Cancelled;
            case PrintDialogResult::Failed:  // told below: there is no printer DC
                break;
            case PrintDialogResult::Chosen:
                if (!choice.printerName.empty()) printerName = choice.printerName;
                break;
        }
    }
    if (!choice.dc) {
        showMessage(printFailedMessage(utf8FromAnsi(printerName), PrintStep::OpenPrinter,
                                       choice.firstPage));
        return PrintOutcome::Failed;
    }

    std::optional<PrintFailure> failure;
    {
        PrintingView view;
        failure = printPages(choice.dc.get(), printJobName(shownTitle(reader, utf8FromAnsi)),
                             jobRecord, choice);
    }
    // Told once the view is back, and after the job was aborted.
    if (!failure) return PrintOutcome::Printed;
    showMessage(printFailedMessage(utf8FromAnsi(printerName), failure->step, failure->page));
    return PrintOutcome::Failed;
}

}  // namespace zuvo
