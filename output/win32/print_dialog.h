// The system's print dialog. It opens on the printer and settings chosen
// with OK the last time, for as long as the program runs.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "render/win32/gdi_handles.h"

namespace zuvo {

struct PrintChoice {
    UniqueCreatedDc dc;       // the chosen printer's; null when the dialog made none
    std::string printerName;  // as the dialog names it; empty when it gave no name
    int32_t copies = 1;
    int32_t firstPage = 1;
    int32_t lastPage = 1;
};

enum class PrintDialogResult {
    Chosen,     // OK: choice holds the user's printer, range and copies
    Cancelled,  // the user closed the dialog
    Failed,     // the dialog could not run (no printer, no driver, no memory)
};

// choice holds the range and copies to open with; it is changed only when
// the answer is Chosen.
PrintDialogResult showPrintDialog(HWND owner, DWORD flags, PrintChoice& choice, int32_t minPage,
                                  int32_t maxPage);

}  // namespace zuvo
