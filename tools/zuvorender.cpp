// zuvorender: draws pages of a document through the page renderer (GDI) into
// 24-bit bitmap files, one per page.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/render_document.h"
#include "tools/zuvorender_options.h"
#include "win32/wide_text.h"

namespace zuvo {
namespace {

constexpr int kRendered = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

int renderDocument(const RenderOptions& options) {
    RenderReports reports;
    reports.pageWritten = [](const RenderedPage& page) {
        std::printf("page %d: %s (%d x %d)\n", page.page, page.path.c_str(), page.size.width,
                    page.size.height);
    };
    reports.unknownCode = [](int32_t page, int16_t code) {
        std::fprintf(stderr, "zuvorender: page %d: unknown record code %d\n", page, code);
    };
    DocumentRendering result = renderDocumentToFiles(options, reports);
    if (result.ok) return kRendered;
    std::fprintf(stderr, "zuvorender: %s\n", result.error.c_str());
    return kFailed;
}

}  // namespace
}  // namespace zuvo

int main() {
    // Taken from the wide command line, so that paths in any script arrive
    // whole (as UTF-8, like every path the programs hold).
    std::vector<std::string> arguments = zuvo::utf8CommandArguments();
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
