// The default printer and its setup record (the DEVMODE block) for a print
// job, as the spooler gives them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "win32/unique_handle.h"

namespace zuvo {

struct PrinterHandleTraits {
    using Handle = HANDLE;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return ClosePrinter(h) != FALSE; }
};
using UniquePrinterHandle = UniqueHandle<PrinterHandleTraits>;

// The device entry of win.ini's windows section, as it stands.
std::string defaultPrinterEntry();
// Its printer name; empty when the entry names none.
std::string defaultPrinterName();

UniquePrinterHandle openPrinter(const std::string& name);

// The printer's own setup record, with the orientation of the job's first
// page as its only field marked as set. Buffered at the larger of the
// driver's size and kJobSetupRecordMin, so the driver never reads past it;
// empty when the driver gives none.
std::vector<uint8_t> jobSetupRecord(HWND owner, HANDLE printer, const std::string& name,
                                    bool firstPageLandscape);

}  // namespace zuvo
