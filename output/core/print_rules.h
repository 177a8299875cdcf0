// Printing's rules: the default printer's name from the profile's device
// entry, the order pages go out in, the texts shown while a job runs and
// when the printer refuses it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zuvo {

constexpr char kNoDefaultPrinterMessage[] = "In order to print, a default printer must be defined.";
// The printer setup record is buffered at no less than this, and at the
// driver's own size when that is larger.
constexpr size_t kJobSetupRecordMin = 20122;
constexpr char kUntitledPrintJob[] = "zuvo Document";
constexpr char kNothingPrinted[] = "Nothing was printed.";

// "name,driver,port" gives the name; an entry without a comma, or starting
// with one, gives nothing.
std::string printerNameFromDeviceEntry(const std::string& entry);

// Pages first to last, copies times over: copies are collated.
std::vector<int32_t> printSequence(int32_t firstPage, int32_t lastPage, int32_t copies);

// "<page> of <last page of the range>".
std::string printStatusText(int32_t page, int32_t lastPage);

// The spooler's name for the job: the title, or a name of our own.
std::string printJobName(const std::string& title);

// The step of printing that the printer or the spooler refused. Each stops
// printing: the job is cancelled and nothing of it comes out.
enum class PrintStep {
    OpenPrinter,  // no device context for the printer
    StartJob,
    ApplyPaper,  // the reset with a page's paper size, orientation and source
    StartPage,
    EndPage,
    EndJob,
};

// What the user is told: the printer, the step and, for the steps of a page,
// the page; then that nothing was printed.
std::string printFailedMessage(const std::string& printerName, PrintStep step, int32_t page);

}  // namespace zuvo
