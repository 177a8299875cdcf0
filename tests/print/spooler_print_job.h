// A print job on the default printer, run the way the viewer runs one: the
// printer's own device-mode block (buffered at no less than the driver's
// size), a printer DC made for the printer's name, and per page the block
// restored, one drawPage call in printer mode and the end of the page.
// Shared by the real-print test and the rendering benchmark.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/page_renderer.h"
#include "render/win32/gdi_handles.h"
#include "render/win32/standalone_render_host.h"
#include "win32/unique_handle.h"

namespace zuvo {

struct PrinterHandleTraits {
    using Handle = HANDLE;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return ClosePrinter(h) != FALSE; }
};
using UniquePrinterHandle = UniqueHandle<PrinterHandleTraits>;

// The device-mode block is never smaller than this, whatever the driver's size.
constexpr size_t kMinDeviceModeBuffer = 20122;

// The printer name of win.ini's [windows] device entry (the part before the
// first comma); empty when the entry has no comma or starts with one.
std::string defaultPrinterName();

class SpoolerPrintJob {
  public:
    // Opens the default printer and starts a job named title; null with the
    // reason in error when any step fails.
    static std::unique_ptr<SpoolerPrintJob> start(const std::string& title, bool firstPageLandscape,
                                                  std::string& error);
    // Aborts the job when it was not finished.
    ~SpoolerPrintJob();
    SpoolerPrintJob(const SpoolerPrintJob&) = delete;
    SpoolerPrintJob& operator=(const SpoolerPrintJob&) = delete;

    HDC dc() const { return dc_.get(); }
    const std::string& printerName() const { return printerName_; }
    // The job's block as it was before any page changed it.
    const std::vector<uint8_t>& savedDeviceMode() const { return savedDeviceMode_; }
    int32_t resolutionX() const { return resolutionX_; }
    int32_t resolutionY() const { return resolutionY_; }

    // Draws one page on device (which draws on dc()) at zoom 1.0 and ends the
    // page; false when the spooler refused to end it.
    bool printPage(DrawingDevice& device, const std::vector<uint8_t>& pageBytes, int16_t page,
                   const RenderSettings& settings, StandaloneRenderHost& host);
    // Ends the job; false when the spooler refused.
    bool finish();

  private:
    SpoolerPrintJob() = default;

    std::string printerName_;
    UniquePrinterHandle printer_;
    std::vector<uint8_t> deviceMode_;
    std::vector<uint8_t> savedDeviceMode_;
    UniqueCreatedDc dc_;
    bool docStarted_ = false;
    int32_t resolutionX_ = 0, resolutionY_ = 0;
    int32_t offsetX_ = 0, offsetY_ = 0;
};

}  // namespace zuvo
