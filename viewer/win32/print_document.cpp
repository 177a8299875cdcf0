#include "viewer/win32/print_document.h"

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <string>
#include <vector>

#include "output/core/print_rules.h"
#include "output/win32/print_dialog.h"
#include "output/win32/printer_setup.h"
#include "render/win32/gdi_handles.h"
#include "viewer/win32/draw_page.h"
#include "viewer/win32/message_box.h"
#include "viewer/win32/page_navigation.h"
#include "viewer/win32/viewer_state.h"

namespace zuvo {

namespace {

constexpr DWORD kPrintDialogFlags = PD_NOSELECTION | PD_RETURNDC | PD_HIDEPRINTTOFILE;
constexpr DWORD kSettleMs = 5;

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

}  // namespace

void printDocument(bool withoutDialog) {
    ViewerState& state = viewerState();
    if (!state.document.isOpen()) return;
    DocumentReader& reader = *state.document.reader;
    HWND owner = state.windows.mainWindow;

    bool firstPageLandscape = reader.readPageSetup(1).normalized().landscape;
    std::string printerName = defaultPrinterName();
    if (printerName.empty()) {
        showMessage(kNoDefaultPrinterMessage);
        return;
    }

    // Without the printer's own record the job still runs, on the DC's
    // defaults and each page's own settings.
    UniquePrinterHandle printer = openPrinter(printerName);
    std::vector<uint8_t> jobRecord;
    if (printer) jobRecord = jobSetupRecord(owner, printer.get(), printerName, firstPageLandscape);
    const std::vector<uint8_t> savedRecord = jobRecord;

    PrintChoice choice;
    choice.firstPage = 1;
    choice.lastPage = reader.header().pageCount();
    choice.copies = 1;
    UniqueCreatedDc dc;
    if (withoutDialog) {
        // No output name: Windows ignores it, and Wine only then sends the
        // job to the printer's own port.
        dc.reset(CreateDCA(nullptr, printerName.c_str(), nullptr, nullptr));
    } else if (showPrintDialog(owner, kPrintDialogFlags, choice, 1, reader.header().pageCount())) {
        dc.reset(choice.dc);
    }
    Sleep(kSettleMs);
    if (!dc) return;

    PrintingView view;
    std::string jobName = printJobName(reader.header().title());
    DOCINFOA job{};
    job.cbSize = sizeof job;
    job.lpszDocName = jobName.c_str();
    StartDocA(dc.get(), &job);
    auto* mode = jobRecord.empty() ? nullptr : reinterpret_cast<DEVMODEA*>(jobRecord.data());
    if (mode != nullptr) ResetDCA(dc.get(), mode);

    const int32_t resolutionX = GetDeviceCaps(dc.get(), LOGPIXELSX);
    const int32_t resolutionY = GetDeviceCaps(dc.get(), LOGPIXELSY);
    const int32_t offsetX = -GetDeviceCaps(dc.get(), PHYSICALOFFSETX);
    const int32_t offsetY = -GetDeviceCaps(dc.get(), PHYSICALOFFSETY);

    for (int32_t page : printSequence(choice.firstPage, choice.lastPage, choice.copies)) {
        // The renderer changes the record in place for each page.
        std::copy(savedRecord.begin(), savedRecord.end(), jobRecord.begin());
        setStatusText(printStatusText(page, choice.lastPage));
        DrawPage(static_cast<int16_t>(page), dc.get(), resolutionX, resolutionY, offsetX, offsetY,
                 1, mode, static_cast<int32_t>(jobRecord.size()));
        EndPage(dc.get());
    }
    EndDoc(dc.get());
}

}  // namespace zuvo
