#include "tests/print/spooler_print_job.h"

namespace zuvo {

std::unique_ptr<SpoolerPrintJob> SpoolerPrintJob::start(const std::string& title,
                                                        bool firstPageLandscape,
                                                        std::string& error) {
    std::unique_ptr<SpoolerPrintJob> job(new SpoolerPrintJob);
    job->printerName_ = defaultPrinterName();
    if (job->printerName_.empty()) {
        error = "win.ini names no default printer";
        return nullptr;
    }
    job->printer_ = openPrinter(job->printerName_);
    if (!job->printer_) {
        error = "OpenPrinterA failed for " + job->printerName_;
        return nullptr;
    }
    job->deviceMode_ =
        jobSetupRecord(nullptr, job->printer_.get(), job->printerName_, firstPageLandscape);
    if (job->deviceMode_.empty()) {
        error = "DocumentPropertiesA did not give the printer's device mode";
        return nullptr;
    }
    job->savedDeviceMode_ = job->deviceMode_;
    auto* mode = reinterpret_cast<DEVMODEA*>(job->deviceMode_.data());

    // A null output name: Windows ignores it, and Wine sends the job to the
    // printer's own port only then.
    job->dc_.reset(CreateDCA(nullptr, job->printerName_.c_str(), nullptr, mode));
    if (!job->dc_) {
        error = "CreateDCA failed for " + job->printerName_;
        return nullptr;
    }
    job->job_ = std::make_unique<SpoolerJob>(job->dc());
    if (!job->job_->start(title)) {
        error = "StartDocA failed";
        return nullptr;
    }
    if (ResetDCA(job->dc(), mode) == nullptr) {
        error = "ResetDCA refused the job's device mode";
        return nullptr;
    }
    job->target_ = printerTarget(job->dc());
    return job;
}

bool SpoolerPrintJob::printPage(DrawingDevice& device, const std::vector<uint8_t>& pageBytes,
                                int16_t page, const RenderSettings& settings,
                                StandaloneRenderHost& host) {
    // The renderer changes the block in place for each page.
    deviceMode_ = savedDeviceMode_;
    target_.page = page;
    target_.deviceMode = deviceMode_.data();
    target_.deviceModeSize = deviceMode_.size();
    host.setZoom(1.0);
    return renderPage(device, pageBytes, target_, settings, host) == PageStart::Started &&
           job_->endPage();
}

}  // namespace zuvo
