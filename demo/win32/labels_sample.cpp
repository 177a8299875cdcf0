// "Mailing Labels": the engine's label template, left and centred, then four
// labels filled and the place of the next one.
#include <string>

#include "demo/core/demo_messages.h"
#include "demo/core/engine_results.h"
#include "demo/core/sample_colours.h"
#include "demo/win32/sample_documents.h"

namespace zuvo::demo {
namespace {

// Needs the label sheet that zvMailInit sets up. The first template goes on the page the document
// opened with, the second on a page of its own.
void writeTemplatePages(ZvInt h) {
    zvFont(h, kItalic, 8, kBlue, "Courier New");
    zvBookmark(h, "Left Aligned Template");
    zvPrintTemplate(h, 0);
    zvNewPage(h, 0, 0, 0);
    zvFont(h, kNormal, 12, kBlue, "Times New Roman");
    zvBookmark(h, "Centered Template");
    zvPrintTemplate(h, 1);
}

void writeUsagePage(ZvInt h) {
    zvNewPage(h, 0, 0, 0);
    zvFont(h, kNormal, 9, kBlack, "Times New Roman");
    zvBookmark(h, "Usage Example");
    // Printing the templates does not move the current label, and this call states the starting
    // label outright and puts its next line at the top.
    zvSetLabel(h, 1);
    // Each zvLabelText goes one line below the last, and zvNextLabel starts again at the top of
    // the following label.
    zvLabelText(h, "Line 1");
    zvLabelText(h, "Line 21");
    zvLabelText(h, "Line 322");
    zvLabelText(h, "Line 4333");
    zvNextLabel(h);
    zvLabelText(h, "Line 1");
    zvLabelText(h, "Line 2");
    zvLabelText(h, "Line 3");
    zvNextLabel(h);
    zvLabelText(h, "Line 1");
    zvLabelText(h, "Line 2");
    zvNextLabel(h);
    zvLabelText(h, "Line 1");
    // Moves on to label 5 without filling it, so that the position read below is that of the next
    // free label.
    zvNextLabel(h);
    float x = 0;
    float y = 0;
    zvLabelX(h, &x);
    zvLabelY(h, &y);
    zvText(h, x, y, kLeft, "This is where the next label would be.");
}

}  // namespace

void buildLabelsSample(const SampleContext& context) {
    const std::string labelFile = context.samplesDir + "include\\zuvoml.ini";
    // Checked before the document is started, so a missing file leaves no document behind.
    if (!sampleFileExists(labelFile)) {
        context.showMessage(missingSamplesMessage(labelFile));
        return;
    }
    const auto handle = startSampleDocument(context, "Mailing Label Demo", 1, kErrorPrefix);
    if (!handle) return;
    // Only the low 16 bits of the result count, and 0 means success. The label calls further down
    // rely on this one having succeeded.
    const int16_t status = low16(zvMailInit(*handle, labelFile.c_str(), "Avery5260", 1));
    if (status != 0) {
        // The document stays open: nothing more is asked of the engine.
        context.showMessage(numberedMessage(kFailedPrefix, status));
        return;
    }
    writeTemplatePages(*handle);
    writeUsagePage(*handle);
    endSampleDocument(context, *handle);
}

}  // namespace zuvo::demo
