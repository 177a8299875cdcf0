// Draws the pages of a document into bitmap files through the GDI renderer:
// what zuvorender does, in a library so that a soak test can run it over many
// documents in one process.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tools/zuvorender_options.h"

namespace zuvo {

struct RenderedPage {
    int32_t page = 0;
    std::string path;
    ImageSize size;
};

struct DocumentRendering {
    bool ok = false;
    std::string error;  // what stopped the drawing, for the user
};

struct RenderReports {
    // After each page's file is written.
    std::function<void(const RenderedPage&)> pageWritten;
    // Each record code on a page that this renderer does not know.
    std::function<void(int32_t page, int16_t code)> unknownCode;
};

DocumentRendering renderDocumentToFiles(const RenderOptions& options, const RenderReports& reports);

}  // namespace zuvo
