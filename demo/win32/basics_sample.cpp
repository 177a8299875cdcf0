// "The Basics": one line of text.
#include "demo/core/demo_messages.h"
#include "demo/core/sample_colours.h"
#include "demo/win32/sample_documents.h"

namespace zuvo::demo {

void buildBasicsSample(const SampleContext& context) {
    const auto handle = startSampleDocument(context, "Basic Document", 7, kBasicsErrorPrefix);
    // Without a handle there is no document to write to or end.
    if (!handle) return;
    const ZvInt h = *handle;
    zvFont(h, kNormal, 12, kBlack, "Times New Roman");
    // Centred on x = 4.25, the middle of a page 8.5 inches wide.
    zvText(h, 4.25f, 1.5f, kCentre, "Hello World from zuvo Print and Preview");
    endSampleDocument(context, h);
}

}  // namespace zuvo::demo
