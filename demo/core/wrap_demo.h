// The "Wrapping Text" sample: a sentence wrapped into a 2-inch box, a new
// page for what did not fit, and a closing line placed by zvWrapCount. Written
// against the few engine calls it makes, so that the page bookkeeping can be
// checked without the engine.
#pragma once

#include <cstdint>
#include <string>

namespace zuvo::demo {

// The engine calls of the sample, the document handle already bound.
class WrapDemoCalls {
  public:
    virtual ~WrapDemoCalls() = default;
    virtual void font(int32_t style, float size, uint32_t colour, const std::string& name) = 0;
    virtual void text(float x, float y, int32_t align, const std::string& text) = 0;
    virtual int32_t wrapText(float x, float y, float x2, float y2, float leading,
                             const std::string& text) = 0;
    virtual int32_t wrapCount() = 0;
    virtual void newPage(int32_t paper, int32_t orient, int32_t bin) = 0;
};

constexpr char kWrapDemoText[] =
    "This is a test of a long string of text wrapped into a rectangle. It will wrap text in the "
    "rectangle until there is no more text to wrap or until the rectangle has been filled.";
constexpr float kWrapLeading = 0.17f;
// The carried-over text is cut to this many characters.
constexpr std::size_t kWrapCarryLimit = 256;

// Writes the sample's content into an open document.
void writeWrapDemo(WrapDemoCalls& calls);

}  // namespace zuvo::demo
