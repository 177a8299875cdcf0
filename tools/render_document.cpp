/*
 * Draws the selected pages of a document into bitmap files, one for each page. The output
 * directory, the document, its header and the page selection are checked in turn before any
 * drawing starts. Each page's setup then gives the image size, the page's records are drawn into a
 * bitmap in memory through a GDI device, and the bitmap is written out. The first failure ends the
 * run with a message, and images already written stay on disk.
 */
#include "tools/render_document.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "format/document_reader.h"
#include "format/viewer_package.h"
#include "render/page_renderer.h"
#include "render/win32/dib_page.h"
#include "render/win32/gdi_device.h"
#include "render/win32/rendering_startup.h"
#include "render/win32/standalone_render_host.h"
#include "tools/bitmap_file.h"
#include "win32/wide_text.h"
#include "win32/win32_file_access.h"
#include "win32/win32_file_source.h"

namespace zuvo {
namespace {

DocumentRendering failure(const std::string& error) {
    DocumentRendering result;
    result.error = error;
    return result;
}

bool isDirectory(const std::string& path) {
    const std::u16string widePath = wideFromUtf8(path);
    // An empty conversion result counts as no directory, without asking Windows.
    if (widePath.empty()) return false;
    DWORD attributes = GetFileAttributesW(wideChars(widePath));
    // INVALID_FILE_ATTRIBUTES has all its bits set, so the directory bit alone would make a
    // missing path look like a directory.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

DocumentRendering renderDocumentToFiles(const RenderOptions& options,
                                        const RenderReports& reports) {
    if (!isDirectory(options.outputDirectory))
        return failure("the output directory " + options.outputDirectory + " does not exist");
    if (!normalFileExists(options.documentPath))
        return failure("cannot find the document " + options.documentPath);
    std::unique_ptr<Win32FileSource> file = Win32FileSource::openRead(options.documentPath);
    if (!file) return failure("cannot open the document " + options.documentPath);

    // A self-extracting viewer carries its document behind the program.
    DocumentReader reader(*file, selfExtractBase(*file));
    if (!reader.readHeader())
        return failure(options.documentPath + " is not a zuvo document (no \"300A\" header)");
    reader.fetchPageTable();
    PageSelection selection = selectPages(options.pages, reader.pageCount());
    if (!selection.ok) return failure(options.documentPath + ": " + selection.error);

    RenderingStartup startup = InitRendering();
    RenderSettings settings;
    settings.pageCount = reader.header().pageCount();
    settings.decimalSeparator = startup.decimalSeparator;
    settings.screenResolutionY = startup.screen.vertical;
    // The images are drawn at the zoom asked for: the view flag that draws
    // small zooms at full size serves the viewer's page view, which then
    // shrinks the picture, and there is none here.
    settings.viewFlags = 0;

    StandaloneRenderHost host;
    host.setZoom(options.zoom);
    // Declared outside the loop because the callback below holds it by reference: a code reported
    // while drawing is passed on with the number of the page then in progress.
    int32_t page = 0;
    host.setUnknownCodeReport([&page, &reports](int16_t code) {
        if (reports.unknownCode) reports.unknownCode(page, code);
    });

    // The span includes both ends, so a single page has first equal to last.
    for (page = selection.span.first; page <= selection.span.last; ++page) {
        // The size is worked out afresh for each page, since paper and orientation come from the
        // page's own setup.
        PageSetup setup = reader.readPageSetup(page).normalized();
        std::optional<ImageSize> size = pageImageSize(
            pageSizeInches(setup.paperSize, setup.landscape), options.dpi, options.zoom);
        if (!size)
            return failure("page " + std::to_string(page) +
                           " is too large at this resolution and zoom (at most " +
                           std::to_string(kMaxImagePixels) + " pixels)");
        std::unique_ptr<DibPage> image = DibPage::create(size->width, size->height);
        if (!image)
            return failure("page " + std::to_string(page) + ": cannot make a " +
                           std::to_string(size->width) + " x " + std::to_string(size->height) +
                           " image");

        RenderTarget target;
        target.page = static_cast<int16_t>(page);
        target.resolutionX = options.dpi;
        target.resolutionY = options.dpi;
        // The device draws on the image's device context, so the image must outlive it; being
        // declared later, the device is destroyed first.
        GdiDevice device(image->dc());
        renderPage(device, reader.fetchPage(page), target, settings, host);

        std::string path = pageImagePath(options.outputDirectory, page);
        if (!writeBitmapFile(*image, path, options.dpi)) return failure("cannot write " + path);
        // Reported only once the file is written, so the receiver can count on the path. The
        // callback may be left unset.
        if (reports.pageWritten) reports.pageWritten({page, path, *size});
    }
    DocumentRendering done;
    // Reached only when every selected page has been drawn and written.
    done.ok = true;
    return done;
}

}  // namespace zuvo
