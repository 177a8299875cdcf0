/*
 * Finds the default printer, opens it and fetches its DEVMODE for a job. The name comes from the
 * device entry in win.ini; openPrinter turns a name into a handle, and jobSetupRecord needs both
 * the handle and the name.
 */
#include "output/win32/printer_setup.h"

#include <algorithm>

#include "output/core/print_rules.h"

namespace zuvo {

namespace {

constexpr DWORD kProfileBuffer = 1000;

}  // namespace

std::string defaultPrinterEntry() {
    char entry[kProfileBuffer] = {};
    GetPrivateProfileStringA("WINDOWS", "DEVICE", "", entry, kProfileBuffer, "win.ini");
    return std::string(entry, strnlen(entry, kProfileBuffer));
}

std::string defaultPrinterName() {
    return printerNameFromDeviceEntry(defaultPrinterEntry());
}

UniquePrinterHandle openPrinter(const std::string& name) {
    std::string printerName = name;
    PRINTER_DEFAULTSA defaults{};
    HANDLE printer = nullptr;
    if (name.empty() || !OpenPrinterA(&printerName[0], &printer, &defaults))
        return UniquePrinterHandle();
    return UniquePrinterHandle(printer);
}

std::vector<uint8_t> jobSetupRecord(HWND owner, HANDLE printer, const std::string& name,
                                    bool firstPageLandscape) {
    std::string printerName = name;
    // Without an output buffer and with mode 0, the call returns the size the driver needs, its
    // private data included. A negative result is a failure, which the next line counts as 0, so
    // the minimum size applies.
    LONG driverSize = DocumentPropertiesA(owner, printer, &printerName[0], nullptr, nullptr, 0);
    size_t size = std::max(kJobSetupRecordMin, static_cast<size_t>(std::max<LONG>(driverSize, 0)));
    std::vector<uint8_t> record(size, 0);
    std::vector<uint8_t> unused(size, 0);
    auto* mode = reinterpret_cast<DEVMODEA*>(record.data());
    if (DocumentPropertiesA(owner, printer, &printerName[0], mode,
                            reinterpret_cast<DEVMODEA*>(unused.data()), DM_OUT_BUFFER) < 0)
        return {};
    // Set after the driver has filled the record, as its output would overwrite an earlier value.
    mode->dmOrientation = firstPageLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode->dmFields = DM_ORIENTATION;
    return record;
}

}  // namespace zuvo
