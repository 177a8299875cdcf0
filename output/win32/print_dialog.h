// The system's print dialog. It opens on the printer and settings chosen
// with OK the last time, for as long as the program runs.
#pragma once

#include <windows.h>

#include <cstdint>

namespace zuvo {

struct PrintChoice {
    HDC dc = nullptr;  // the caller deletes it
    int32_t copies = 1;
    int32_t firstPage = 1;
    int32_t lastPage = 1;
};

// choice holds the range and copies to open with; on OK it receives the
// user's. False (choice untouched) on Cancel or failure.
bool showPrintDialog(HWND owner, DWORD flags, PrintChoice& choice, int32_t minPage,
                     int32_t maxPage);

}  // namespace zuvo
