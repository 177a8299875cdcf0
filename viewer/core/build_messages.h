// The portable rules of build mode: reading the numbers that a building
// application sends in its data-copy messages, and the status text shown
// while the document is still growing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zuvo {

// Codes carried in the data-copy message of build mode.
enum BuildMessageCode : int32_t {
    kBuildPageFinished = 100,
    kBuildFinished = 101,
    kBuildProgress = 102,
    kBuildViewerReady = 103,
    kBuildViewerClosing = 104,
};

// Commands refused while the document is still being built.
constexpr char kCantPrintWhileBuilding[] =
    "You can't print until the document has finished building.";
constexpr char kCantMailWhileBuilding[] =
    "You can't e-mail until the document has finished building.";
constexpr char kCantFaxWhileBuilding[] = "You can't fax until the document has finished building.";
constexpr char kCantSaveWhileBuilding[] =
    "You can't save this document until it has finished building.";

// The text of a message's data block: up to its first NUL byte, never past
// byteCount, whatever the sender claims to have put there.
std::string copyDataText(const void* data, size_t byteCount);

// Reads a number as a decimal reader does: leading spaces skipped, an
// optional sign, digits and an optional fraction up to the first other
// character; nothing readable gives 0. The value is rounded down to a whole
// number and held within the 32-bit range.
int32_t readMessageNumber(const std::string& text);

// What a finished page means for the view, given the current page and the
// pages finished now (the new one counted).
enum class FinishedPageView {
    ShowFirstPage,  // nothing was shown yet: page 1 is loaded and drawn
    ReloadCurrent,  // the current page is the new one or the one before it,
                    // whose end has just moved: loaded and drawn again
    StatusOnly,     // only the status text and the buttons change
};
FinishedPageView finishedPageView(int16_t currentPage, int32_t builtPages);

// The progress bar's position for a progress message's text: 0 to 100.
int progressPosition(const std::string& text);

// "<current> of ?  Building <pageCount + 1>".
std::string buildingStatusText(int32_t currentPage, int32_t pageCount);

}  // namespace zuvo
