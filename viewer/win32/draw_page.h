// The viewer's one entry for drawing a page of the open document on a device
// context: the page view's bitmap or a printer.
#pragma once

#include <windows.h>

#include <cstdint>

#include "format/paper.h"

namespace zuvo {

// Where the unknown-record-code message sends people for a newer viewer.
constexpr char kDownloadPageAddress[] = "https://zuvo.example/download";

// Takes the start-up values of rendering (screen resolution, decimal
// separator) into the viewer's state; once, before any page is drawn.
void InitViewerRendering();

// Stores the page geometry the page view reads (paper, orientation, source
// and the page's size in inches) and renews the screen's resolution from the
// desktop. The screen path of DrawPage does this for every page; printing
// does it for the first page before its job starts.
void ApplyPageSetup(const PageSetup& setup);

// Draws page (1 = first) of the open document. The caller owns dc and, on a
// printer (printerFlag 1), ends the page this call starts; deviceMode is
// then the job's block of deviceModeSize bytes, changed here for the page.
void DrawPage(int16_t page, HDC dc, int32_t resolutionX, int32_t resolutionY, int32_t offsetX,
              int32_t offsetY, int16_t printerFlag, DEVMODEA* deviceMode, int32_t deviceModeSize);

}  // namespace zuvo
