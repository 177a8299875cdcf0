/*
 * Turns command-line arguments into checked render options, and works out which pages to draw, how
 * large each image is and where it goes. parseRenderOptions() needs no document, so page numbers
 * are checked there only for form and order; selectPages() compares them with the document's page
 * count once that is known. Bad input comes back as an error text or an empty optional, and the
 * functions share no state.
 */
#include "tools/zuvorender_options.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "format/document_reader.h"
#include "render/device_mapping.h"

namespace zuvo {

namespace {

// A whole decimal number and nothing else: no sign, no spaces, no suffix.
std::optional<int32_t> parseCount(const std::string& text) {
    // Nine digits reach at most 999999999, which fits an int32_t, so the loop cannot overflow.
    // Zero passes; the callers check the range.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<double> parseDecimal(const std::string& text) {
    // strtod would accept a leading space or sign by itself. Comparing end with the end of the
    // text refuses "1.5x", and isfinite() refuses "inf" and "nan", which strtod also reads.
    if (text.empty() || text.front() == ' ' || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    char* end = nullptr;
    // strtod sets errno on a range error such as "1e999" but does not clear it.
    errno = 0;
    double value = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Options that take a value, in the order the usage names them.
enum class Option { Pages, Dpi, Zoom, Out, None };

Option optionNamed(const std::string& name) {
    if (name == "--pages") return Option::Pages;
    if (name == "--dpi") return Option::Dpi;
    if (name == "--zoom") return Option::Zoom;
    if (name == "--out") return Option::Out;
    return Option::None;
}

// Starts a fresh result, so options read before the error are not handed on.
ParsedRenderOptions refused(std::string error) {
    ParsedRenderOptions result;
    result.error = std::move(error);
    return result;
}

}  // namespace

std::optional<PageSpan> parsePageSpan(const std::string& text) {
    // Without a dash, substr(0, npos) is the whole text and "5" becomes 5 to 5. "3-" and "-3" fail
    // on their empty half, "1-2-3" on "2-3", and "7-3" on the order.
    size_t dash = text.find('-');
    std::optional<int32_t> first = parseCount(text.substr(0, dash));
    std::optional<int32_t> last =
        dash == std::string::npos ? first : parseCount(text.substr(dash + 1));
    if (!first || !last || *first < 1 || *last < *first) return std::nullopt;
    return PageSpan{*first, *last};
}

ParsedRenderOptions parseRenderOptions(const std::vector<std::string>& arguments) {
    ParsedRenderOptions result;
    RenderOptions& options = result.options;
    // Indexed by Option, so it needs one place for each value before None, which is refused before
    // it is used as an index.
    bool seen[4] = {false, false, false, false};

    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Tested first, since "/?" would otherwise pass for a document path. Parsing goes on, so a
        // wrong option beside --help is still refused.
        if (argument == "--help" || argument == "-h" || argument == "/?") {
            result.helpRequested = true;
            continue;
        }
        if (argument.empty() || argument[0] != '-') {
            if (!options.documentPath.empty())
                return refused("more than one document given: " + options.documentPath + " and " +
                               argument);
            options.documentPath = argument;
            continue;
        }

        // The first equals sign splits, so "--out=a=b" gives the directory "a=b".
        size_t equals = argument.find('=');
        std::string name = argument.substr(0, equals);
        Option option = optionNamed(name);
        if (option == Option::None) return refused("unknown option " + name);
        if (seen[static_cast<int>(option)]) return refused(name + " given more than once");
        seen[static_cast<int>(option)] = true;

        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // Taken as it stands, even with a leading dash; ++i keeps the loop from reading it
            // again.
            value = arguments[++i];
        } else {
            return refused(name + " needs a value");
        }

        switch (option) {
            case Option::Pages: {
                options.pages = parsePageSpan(value);
                if (!options.pages)
                    return refused("--pages wants N or N-M with 1 <= N <= M, not \"" + value +
                                   "\"");
                break;
            }
            case Option::Dpi: {
                std::optional<int32_t> dpi = parseCount(value);
                if (!dpi || *dpi < 1 || *dpi > kMaxRenderDpi)
                    return refused("--dpi wants a whole number from 1 to " +
                                   std::to_string(kMaxRenderDpi) + ", not \"" + value + "\"");
                options.dpi = *dpi;
                break;
            }
            case Option::Zoom: {
                std::optional<double> zoom = parseDecimal(value);
                if (!zoom || *zoom < kMinRenderZoom || *zoom > kMaxRenderZoom)
                    return refused("--zoom wants a number from 0.01 to 10 (1.0 = 100%), not \"" +
                                   value + "\"");
                options.zoom = *zoom;
                break;
            }
            case Option::Out: {
                if (value.empty()) return refused("--out wants a directory");
                options.outputDirectory = value;
                break;
            }
            case Option::None:
                break;
        }
    }

    // Help needs neither a document nor a directory, so this comes before both checks.
    if (result.helpRequested) {
        result.ok = true;
        return result;
    }
    if (options.documentPath.empty()) return refused("no document given");
    if (options.outputDirectory.empty()) return refused("no output directory given (--out DIR)");
    result.ok = true;
    return result;
}

PageSelection selectPages(const std::optional<PageSpan>& requested, int32_t pageCount) {
    PageSelection selection;
    if (pageCount < 1) {
        selection.error = "the document has no pages";
        return selection;
    }
    // Capped before the default span is built from it. A span past the end is refused, not
    // shortened: 4-6 fails on a document of 5 pages.
    pageCount = std::min(pageCount, kMaxPageCount);
    PageSpan span = requested.value_or(PageSpan{1, pageCount});
    if (span.last > pageCount) {
        selection.error = "pages " + std::to_string(span.first) + "-" + std::to_string(span.last) +
                          " asked for, but the document has " + std::to_string(pageCount) +
                          (pageCount == 1 ? " page" : " pages");
        return selection;
    }
    selection.ok = true;
    selection.span = span;
    return selection;
}

std::optional<ImageSize> pageImageSize(const PageSize& inches, int32_t dpi, double zoom) {
    // Measured as the renderer maps the page's far corner.
    DeviceMapping mapping;
    mapping.resolutionX = dpi;
    mapping.resolutionY = dpi;
    mapping.zoom = zoom;
    ImageSize size{mapping.x(inches.width), mapping.y(inches.height)};
    if (size.width < 1 || size.height < 1) return std::nullopt;
    if (size.width > kMaxImageSide || size.height > kMaxImageSide) return std::nullopt;
    // Multiplied in 64 bits, as 50,000 x 50,000 = 2,500,000,000 is beyond an int32_t.
    if (static_cast<int64_t>(size.width) * size.height > kMaxImagePixels) return std::nullopt;
    return size;
}

std::string renderUsage() {
    return "usage: zuvorender FILE [--pages N-M] [--dpi 96] [--zoom 1.0] --out DIR\n"
           "  Draws pages of a zuvo document (or a self-extracting viewer) with the\n"
           "  page renderer and writes DIR/page-N.bmp, 24-bit, one per page.\n"
           "  --pages N-M  pages N to M (or one page N); every page when not given\n"
           "  --dpi D      pixels per inch, 1 to 2400 (default 96)\n"
           "  --zoom Z     zoom factor, 0.01 to 10 (default 1.0 = 100%)\n"
           "  --out DIR    an existing directory for the images\n";
}

// "C:\out" and "C:\out\" both give "C:\out\page-3.bmp" for page 3; an empty directory gives the
// bare file name.
std::string pageImagePath(const std::string& directory, int32_t page) {
    std::string path = directory;
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    return path + "page-" + std::to_string(page) + ".bmp";
}

}  // namespace zuvo
