#include "tests/print/spooler_print_job.h"

#include <algorithm>
#include <cstring>

namespace zuvo {

std::string defaultPrinterName() {
    char entry[1000] = {};
    GetProfileStringA("windows", "device", "", entry, sizeof entry);
    std::string text(entry);
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    text.erase(0, first);
    size_t comma = text.find(',');
    if (comma == std::string::npos || comma == 0) return "";
    return text.substr(0, std::min<size_t>(comma, 255));
}

std::unique_ptr<SpoolerPrintJob> SpoolerPrintJob::start(const std::string& title,
                                                        bool firstPageLandscape,
                                                        std::string& error) {
    std::unique_ptr<SpoolerPrintJob> job(new SpoolerPrintJob);
    job->printerName_ = defaultPrinterName();
    if (job->printerName_.empty()) {
        error = "win.ini names no default printer";
        return nullptr;
    }
    char* name = &job->printerName_[0];

    PRINTER_DEFAULTSA defaults = {};
    HANDLE printer = nullptr;
    if (!OpenPrinterA(name, &printer, &defaults)) {
        error = "OpenPrinterA failed for " + job->printerName_;
        return nullptr;
    }
    job->printer_.reset(printer);

    LONG driverSize = DocumentPropertiesA(nullptr, printer, name, nullptr, nullptr, 0);
    if (driverSize <= 0) {
        error = "DocumentPropertiesA gave no device-mode size";
        return nullptr;
    }
    // The driver reads as much as its own size says: never buffer less.
    size_t size = std::max(kMinDeviceModeBuffer, static_cast<size_t>(driverSize));
    job->deviceMode_.assign(size, 0);
    std::vector<uint8_t> unused(size, 0);
    auto* mode = reinterpret_cast<DEVMODEA*>(job->deviceMode_.data());
    if (DocumentPropertiesA(nullptr, printer, name, mode,
                            reinterpret_cast<DEVMODEA*>(unused.data()), DM_OUT_BUFFER) != IDOK) {
        error = "DocumentPropertiesA did not give the printer's device mode";
        return nullptr;
    }
    mode->dmOrientation = firstPageLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode->dmFields = DM_ORIENTATION;
    job->savedDeviceMode_ = job->deviceMode_;

    // A null output name: Windows ignores it, and Wine sends the job to the
    // printer's own port only then.
    job->dc_.reset(CreateDCA(nullptr, name, nullptr, mode));
    if (!job->dc_) {
        error = "CreateDCA failed for " + job->printerName_;
        return nullptr;
    }
    DOCINFOA info = {};
    info.cbSize = sizeof info;
    info.lpszDocName = title.c_str();
    if (StartDocA(job->dc(), &info) <= 0) {
        error = "StartDocA failed";
        return nullptr;
    }
    job->docStarted_ = true;
    ResetDCA(job->dc(), mode);
    job->resolutionX_ = GetDeviceCaps(job->dc(), LOGPIXELSX);
    job->resolutionY_ = GetDeviceCaps(job->dc(), LOGPIXELSY);
    job->offsetX_ = -GetDeviceCaps(job->dc(), PHYSICALOFFSETX);
    job->offsetY_ = -GetDeviceCaps(job->dc(), PHYSICALOFFSETY);
    return job;
}

SpoolerPrintJob::~SpoolerPrintJob() {
    if (docStarted_) AbortDoc(dc());
}

bool SpoolerPrintJob::printPage(DrawingDevice& device, const std::vector<uint8_t>& pageBytes,
                                int16_t page, const RenderSettings& settings,
                                StandaloneRenderHost& host) {
    // The renderer changes the block in place for each page.
    deviceMode_ = savedDeviceMode_;
    RenderTarget target;
    target.page = page;
    target.resolutionX = resolutionX_;
    target.resolutionY = resolutionY_;
    target.offsetX = offsetX_;
    target.offsetY = offsetY_;
    target.printer = true;
    target.deviceMode = deviceMode_.data();
    target.deviceModeSize = deviceMode_.size();
    host.setZoom(1.0);
    drawPage(device, pageBytes, target, settings, host);
    return EndPage(dc()) > 0;
}

bool SpoolerPrintJob::finish() {
    if (!docStarted_) return false;
    docStarted_ = false;
    return EndDoc(dc()) > 0;
}

}  // namespace zuvo
