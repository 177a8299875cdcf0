// What zuvorender is asked to do: its command line, the pages it draws and
// the size of each page image. Portable, so the rules are tested natively.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/paper.h"

namespace zuvo {

constexpr int32_t kDefaultRenderDpi = 96;
constexpr int32_t kMaxRenderDpi = 2400;
constexpr double kMinRenderZoom = 0.01;
constexpr double kMaxRenderZoom = 10.0;
// A 24-bit page image in a 32-bit process: at most this many pixels
// (about 180 MB), no side longer than GDI's 16-bit-safe limit below.
constexpr int64_t kMaxImagePixels = 60'000'000;
constexpr int32_t kMaxImageSide = 32767;

struct PageSpan {
    int32_t first = 1;
    int32_t last = 1;
};

struct RenderOptions {
    std::string documentPath;
    std::optional<PageSpan> pages;  // none: every page
    int32_t dpi = kDefaultRenderDpi;
    double zoom = 1.0;
    std::string outputDirectory;
};

struct ParsedRenderOptions {
    bool ok = false;
    bool helpRequested = false;
    std::string error;  // why the command line was refused
    RenderOptions options;
};

// Parses the arguments after the program name. Values follow their option
// as the next argument or after '=' ("--dpi 300", "--dpi=300").
ParsedRenderOptions parseRenderOptions(const std::vector<std::string>& arguments);

// "1-3" or "2"; none for anything else (empty, zero, reversed, not numbers).
std::optional<PageSpan> parsePageSpan(const std::string& text);

struct PageSelection {
    bool ok = false;
    std::string error;
    PageSpan span;
};

// The pages to draw of a document with pageCount pages.
PageSelection selectPages(const std::optional<PageSpan>& requested, int32_t pageCount);

struct ImageSize {
    int32_t width = 0;
    int32_t height = 0;
};

// Pixels of a page of the given size drawn at dpi x zoom; none when the
// image would be empty or larger than the limits above.
std::optional<ImageSize> pageImageSize(const PageSize& inches, int32_t dpi, double zoom);

std::string renderUsage();

// The output file for page n in the directory: "page-<n>.bmp".
std::string pageImagePath(const std::string& directory, int32_t page);

}  // namespace zuvo
