// "Wrapping Text": the wrap loop of wrap_demo.h on the real engine.
#include "demo/core/demo_messages.h"
#include "demo/core/wrap_demo.h"
#include "demo/win32/sample_documents.h"

namespace zuvo::demo {
namespace {

// Passes the wrap demo's calls on to one open document, so that the loop itself needs no knowledge
// of the engine. It keeps only the handle and neither starts nor ends the document.
class EngineWrapCalls : public WrapDemoCalls {
  public:
    explicit EngineWrapCalls(ZvInt handle) : handle_(handle) {}
    void font(int32_t style, float size, uint32_t colour, const std::string& name) override {
        zvFont(handle_, style, size, colour, name.c_str());
    }
    void text(float x, float y, int32_t align, const std::string& text) override {
        zvText(handle_, x, y, align, text.c_str());
    }
    int32_t wrapText(float x, float y, float x2, float y2, float leading,
                     const std::string& text) override {
        // The result tells the loop how much of the text was placed, so it must be handed back
        // unchanged.
        return zvWrapText(handle_, x, y, x2, y2, leading, text.c_str());
    }
    // Gives the line count of the latest wrapText, so it has to be read before the next one.
    int32_t wrapCount() override { return zvWrapCount(handle_); }
    void newPage(int32_t paper, int32_t orient, int32_t bin) override {
        zvNewPage(handle_, paper, orient, bin);
    }

  private:
    ZvInt handle_;
};

}  // namespace

void buildWrappingSample(const SampleContext& context) {
    const auto handle =
        startSampleDocument(context, "Lines, Rectangles, and Bitmap Demo", 1, kErrorPrefix);
    if (!handle) return;
    // The adapter uses the handle until writeWrapDemo returns; only after that may the document be
    // ended.
    EngineWrapCalls calls(*handle);
    writeWrapDemo(calls);
    endSampleDocument(context, *handle);
}

}  // namespace zuvo::demo
