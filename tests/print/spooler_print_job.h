// A print job on the default printer, run the way the viewer runs one: the
// printer's own setup record, a printer DC made for the printer's name, and
// per page the record restored, one renderPage call in printer mode and the
// end of the page. Shared by the real-print test and the rendering benchmark.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "output/win32/printer_setup.h"
#include "output/win32/spooler_job.h"
#include "render/page_renderer.h"
#include "render/win32/gdi_device.h"
#include "render/win32/gdi_handles.h"
#include "render/win32/standalone_render_host.h"

namespace zuvo {

class SpoolerPrintJob {
  public:
    // Opens the default printer and starts a job named title; null with the
    // reason in error when any step fails.
    static std::unique_ptr<SpoolerPrintJob> start(const std::string& title, bool firstPageLandscape,
                                                  std::string& error);
    // A job that was not finished is aborted (SpoolerJob), before its DC goes.
    ~SpoolerPrintJob() = default;
    SpoolerPrintJob(const SpoolerPrintJob&) = delete;
    SpoolerPrintJob& operator=(const SpoolerPrintJob&) = delete;

    HDC dc() const { return dc_.get(); }
    const std::string& printerName() const { return printerName_; }
    // The job's record as it was before any page changed it.
    const std::vector<uint8_t>& savedDeviceMode() const { return savedDeviceMode_; }
    int32_t resolutionX() const { return target_.resolutionX; }
    int32_t resolutionY() const { return target_.resolutionY; }

    // Draws one page on device (which draws on dc()) at zoom 1.0 and ends the
    // page; false when the printer refused to start or to end it.
    bool printPage(DrawingDevice& device, const std::vector<uint8_t>& pageBytes, int16_t page,
                   const RenderSettings& settings, StandaloneRenderHost& host);
    // Ends the job; false when the spooler refused.
    bool finish() { return job_ && job_->end(); }

  private:
    SpoolerPrintJob() = default;

    std::string printerName_;
    UniquePrinterHandle printer_;
    std::vector<uint8_t> deviceMode_;
    std::vector<uint8_t> savedDeviceMode_;
    UniqueCreatedDc dc_;
    std::unique_ptr<SpoolerJob> job_;  // declared after dc_: aborted before the DC is deleted
    RenderTarget target_;
};

}  // namespace zuvo
