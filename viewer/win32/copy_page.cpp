#include "viewer/win32/copy_page.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "format/page_records.h"
#include "render/device_mapping.h"
#include "render/win32/dib_page.h"
#include "render/win32/gdi_handles.h"
#include "render/win32/standalone_render_host.h"
#include "viewer/core/page_layout.h"
#include "viewer/core/page_text.h"
#include "viewer/core/page_text_lines.h"
#include "viewer/win32/draw_page.h"
#include "viewer/win32/viewer_state.h"
#include "win32/clipboard_handles.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

constexpr double kHundredthsOfMillimetrePerInch = 2540.0;

// A moveable block holding the parts one after another, as the clipboard
// takes its data; null when the memory cannot be had.
struct BlockPart {
    const void* bytes;
    size_t size;
};

UniqueGlobalMemory globalBlock(std::initializer_list<BlockPart> parts) {
    size_t total = 0;
    for (const BlockPart& part : parts) total += part.size;
    UniqueGlobalMemory block(GlobalAlloc(GMEM_MOVEABLE, total));
    if (!block) return block;
    GlobalMemoryLock lock(block.get());
    if (!lock) return UniqueGlobalMemory();
    auto* out = static_cast<uint8_t*>(lock.bytes());
    for (const BlockPart& part : parts) {
        std::memcpy(out, part.bytes, part.size);
        out += part.size;
    }
    return block;
}

// The page's lines in reading order joined by CRLF; empty for a page
// without text.
std::u16string pageText(const std::vector<uint8_t>& pageBytes) {
    std::u16string text;
    const std::vector<std::u16string> lines = readingOrderLines(pageTexts(pageBytes, utf8FromAnsi));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += u"\r\n";
        text += lines[i];
    }
    return text;
}

// The page drawn at 100 % on white at the target's resolution, as a packed
// DIB: the information header, then the rows.
UniqueGlobalMemory bitmapBlock(const std::vector<uint8_t>& pageBytes, const RenderTarget& target,
                               const PageSize& size) {
    std::unique_ptr<DibPage> image =
        DibPage::create(zoomedPixels(size.width, target.resolutionX, 1.0),
                        zoomedPixels(size.height, target.resolutionY, 1.0));
    if (!image) return UniqueGlobalMemory();
    // A host of its own: the viewer's would lay the page view out anew.
    StandaloneRenderHost host;
    DrawPageBytes(image->dc(), target, pageBytes, host);
    const BITMAPINFOHEADER header = image->infoHeader();
    return globalBlock({{&header, sizeof header}, {image->bits(), image->pixelBytes()}});
}

// The page recorded against the screen's device context, its frame the
// page's size in hundredths of a millimetre.
UniqueEnhMetaFile pageMetafile(const std::vector<uint8_t>& pageBytes, const RenderTarget& target,
                               const PageSize& size) {
    WindowDc screen(nullptr);
    if (!screen) return UniqueEnhMetaFile();
    const RECT frame{0, 0, roundHalfEven(size.width * kHundredthsOfMillimetrePerInch),
                     roundHalfEven(size.height * kHundredthsOfMillimetrePerInch)};
    UniqueMetafileDc recording(CreateEnhMetaFileW(screen.get(), nullptr, &frame, nullptr));
    if (!recording) return UniqueEnhMetaFile();
    StandaloneRenderHost host;
    DrawPageBytes(recording.get(), target, pageBytes, host);
    return UniqueEnhMetaFile(CloseEnhMetaFile(recording.release()));
}

// Hands the block over; the clipboard owns it from then on.
bool place(UINT format, UniqueGlobalMemory& block) {
    if (SetClipboardData(format, block.get()) == nullptr) return false;
    block.release();
    return true;
}

bool place(UniqueEnhMetaFile& metafile) {
    if (SetClipboardData(CF_ENHMETAFILE, metafile.get()) == nullptr) return false;
    metafile.release();
    return true;
}

}  // namespace

bool copyPageToClipboard() {
    ViewerState& state = viewerState();
    if (!state.document.isOpen() || state.windows.mainWindow == nullptr) return false;

    // Read past the loaded page, which stays the page view's.
    const std::vector<uint8_t> pageBytes =
        state.document.reader->readPage(state.pageView.currentPage);
    const PageSetup setup = decodePageSetup(pageBytes.data(), pageBytes.size()).normalized();
    const PageSize size = pageSizeInches(setup.paperSize, setup.landscape);
    RenderTarget target;
    target.page = state.pageView.currentPage;
    target.resolutionX = state.pageView.screenResolutionX;
    target.resolutionY = state.pageView.screenResolutionY;

    // Everything is made before the clipboard is touched, so that a failure
    // leaves the clipboard as it was. A page without text gives no text, so
    // that a program pasting it takes one of the pictures, not an empty text.
    const std::u16string textLines = pageText(pageBytes);
    UniqueGlobalMemory text;
    if (!textLines.empty()) {
        text = globalBlock({{textLines.c_str(), (textLines.size() + 1) * sizeof(char16_t)}});
        if (!text) return false;
    }
    UniqueGlobalMemory bitmap = bitmapBlock(pageBytes, target, size);
    UniqueEnhMetaFile metafile = pageMetafile(pageBytes, target, size);
    if (!bitmap || !metafile) return false;

    ClipboardSession clipboard(state.windows.mainWindow);
    if (!clipboard || !EmptyClipboard()) return false;
    const bool placed =
        (!text || place(CF_UNICODETEXT, text)) && place(CF_DIB, bitmap) && place(metafile);
    // A copy missing a format would paste as something other than the page.
    if (!placed) EmptyClipboard();
    return placed;
}

}  // namespace zuvo
