// The viewer's one entry for drawing a page of the open document on a device
// context: the page view's bitmap, a printer, or a copy of the page.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "format/paper.h"
#include "render/page_renderer.h"

namespace zuvo {

// Where the unknown-record-code message sends people for a newer viewer.
constexpr char kDownloadPageAddress[] = "https://zuvo.example/download";

// Takes the start-up values of rendering (screen resolution, decimal
// separator) into the viewer's state; once, before any page is drawn.
void initViewerRendering();

// Stores the page geometry the page view reads (paper, orientation, source
// and the page's size in inches) and renews the screen's resolution from the
// desktop. The screen path of DrawPage does this for every page; printing
// does it for the first page before its job starts.
void ApplyPageSetup(const PageSetup& setup);

// Draws page target.page (1 = first) of the open document on dc, which the
// caller owns. On a printer (target.printer) the caller ends the page this
// call starts, and target's device-mode block is changed here for the page;
// the answer says whether the printer let the page start (the screen's is
// always Started).
PageStart DrawPage(HDC dc, const RenderTarget& target);

// Draws the given bytes of a page of the open document on dc with the
// document's settings, the same way DrawPage does, but through host: with a
// host of its own a caller draws a page without touching the page view.
PageStart DrawPageBytes(HDC dc, const RenderTarget& target, const std::vector<uint8_t>& pageBytes,
                        RenderHost& host);

}  // namespace zuvo
