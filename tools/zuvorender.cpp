// zuvorender: draws pages of a document through the page renderer (GDI) into
// 24-bit bitmap files, one per page.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "format/document_reader.h"
#include "format/viewer_package.h"
#include "render/page_renderer.h"
#include "render/win32/dib_page.h"
#include "render/win32/gdi_device.h"
#include "render/win32/gdi_handles.h"
#include "render/win32/rendering_startup.h"
#include "render/win32/standalone_render_host.h"
#include "tools/bitmap_file.h"
#include "tools/zuvorender_options.h"
#include "win32/unique_handle.h"
#include "win32/win32_file_access.h"
#include "win32/win32_file_source.h"

namespace zuvo {
namespace {

constexpr int kRendered = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

int fail(const std::string& message) {
    std::fprintf(stderr, "zuvorender: %s\n", message.c_str());
    return kFailed;
}

bool isDirectory(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int renderDocument(const RenderOptions& options) {
    if (!isDirectory(options.outputDirectory))
        return fail("the output directory " + options.outputDirectory + " does not exist");
    if (!normalFileExists(options.documentPath))
        return fail("cannot find the document " + options.documentPath);
    std::unique_ptr<Win32FileSource> file = Win32FileSource::openRead(options.documentPath);
    if (!file) return fail("cannot open the document " + options.documentPath);

    // A self-extracting viewer carries its document behind the program.
    DocumentReader reader(*file, selfExtractBase(*file));
    if (!reader.readHeader())
        return fail(options.documentPath + " is not a zuvo document (no \"300A\" header)");
    reader.fetchPageTable();
    int32_t pageCount =
        std::min(reader.header().pageCount(), static_cast<int32_t>(reader.pageTable().size()));
    PageSelection selection = selectPages(options.pages, pageCount);
    if (!selection.ok) return fail(options.documentPath + ": " + selection.error);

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
    int32_t page = 0;
    host.setUnknownCodeReport([&page](int16_t code) {
        std::fprintf(stderr, "zuvorender: page %d: unknown record code %d\n", page, code);
    });

    for (page = selection.span.first; page <= selection.span.last; ++page) {
        PageSetup setup = reader.readPageSetup(page).normalized();
        std::optional<ImageSize> size = pageImageSize(
            pageSizeInches(setup.paperSize, setup.landscape), options.dpi, options.zoom);
        if (!size)
            return fail("page " + std::to_string(page) +
                        " is too large at this resolution and zoom (at most " +
                        std::to_string(kMaxImagePixels) + " pixels)");
        std::unique_ptr<DibPage> image = DibPage::create(size->width, size->height);
        if (!image)
            return fail("page " + std::to_string(page) + ": cannot make a " +
                        std::to_string(size->width) + " x " + std::to_string(size->height) +
                        " image");

        RenderTarget target;
        target.page = static_cast<int16_t>(page);
        target.resolutionX = options.dpi;
        target.resolutionY = options.dpi;
        GdiDevice device(image->dc());
        renderPage(device, reader.fetchPage(page), target, settings, host);

        std::string path = pageImagePath(options.outputDirectory, page);
        if (!writeBitmapFile(*image, path, options.dpi)) return fail("cannot write " + path);
        std::printf("page %d: %s (%d x %d)\n", page, path.c_str(), size->width, size->height);
    }
    return kRendered;
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    zuvo::ParsedRenderOptions parsed = zuvo::parseRenderOptions(arguments);
    if (!parsed.ok) {
        std::fprintf(stderr, "zuvorender: %s\n%s", parsed.error.c_str(),
                     zuvo::renderUsage().c_str());
        return zuvo::kBadArguments;
    }
    if (parsed.helpRequested) {
        std::fputs(zuvo::renderUsage().c_str(), stdout);
        return zuvo::kRendered;
    }
    return zuvo::renderDocument(parsed.options);
}
