/*
 * Holds the parts of printing that need no printer: picking the printer's name, listing the pages
 * in output order and wording the status and failure texts. Each function works from its arguments
 * alone.
 */
#include "output/core/print_rules.h"

#include <algorithm>

#include "format/document_header.h"
#include "format/plain_text.h"

namespace zuvo {

namespace {

constexpr size_t kPrinterNameMax = 255;

}  // namespace

std::string printerNameFromDeviceEntry(const std::string& entry) {
    // Text after the first NUL is ignored; without one, find returns npos and the whole entry is
    // kept.
    std::string text = trimSpaces(entry.substr(0, entry.find('\0')));
    size_t comma = text.find(',');
    // Trimming came first, so an entry with only spaces before its comma also gives nothing.
    if (comma == std::string::npos || comma == 0) return std::string();
    // "Laser,driver,port" has its comma at 5 and gives "Laser".
    return text.substr(0, std::min(comma, kPrinterNameMax));
}

std::vector<int32_t> printSequence(int32_t firstPage, int32_t lastPage, int32_t copies) {
    std::vector<int32_t> pages;
    // Copies form the outer loop, which collates them: pages 2 to 3 in two copies give 2, 3, 2, 3.
    // No copies, or a last page before the first, gives an empty list.
    for (int32_t copy = 1; copy <= copies; ++copy)
        for (int32_t page = firstPage; page <= lastPage; ++page) pages.push_back(page);
    return pages;
}

std::string printStatusText(int32_t page, int32_t lastPage) {
    return std::to_string(page) + " of " + std::to_string(lastPage);
}

std::string printJobName(const std::string& title) {
    std::string name = trimSpaces(title);
    // A title of spaces alone counts as untitled.
    return name.empty() ? kUntitledPrintJob : name;
}

std::string printFailedMessage(const std::string& printerName, PrintStep step, int32_t page) {
    const std::string printer = "The printer \"" + printerName + "\" ";
    const std::string pageNumber = std::to_string(page);
    std::string what;
    // There is no default case, so a new PrintStep needs its own text here; without it the message
    // would name the printer but not what went wrong.
    switch (step) {
        case PrintStep::OpenPrinter:
            what = "could not be opened.";
            break;
        case PrintStep::StartJob:
            what = "could not start the print job.";
            break;
        case PrintStep::ApplyPaper:
            what = "did not accept the paper settings of page " + pageNumber + ".";
            break;
        case PrintStep::StartPage:
            what = "could not start page " + pageNumber + ".";
            break;
        case PrintStep::EndPage:
            what = "could not print page " + pageNumber + ".";
            break;
        case PrintStep::EndJob:  // a spooler that passes whole jobs on refuses them here
            what = "did not accept the print job.";
            break;
    }
    // A carriage return alone breaks the line, as in the viewer's other messages.
    return printer + what + "\r" + kNothingPrinted;
}

}  // namespace zuvo
