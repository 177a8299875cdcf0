/*
 * Opens and closes the document around each sample's own pages and shows its messages on the form.
 * The handle from startSampleDocument goes to the page calls and finally to endSampleDocument,
 * which reads the print choice only then.
 */
#include "demo/win32/sample_context.h"

#include "demo/core/demo_messages.h"
#include "demo/core/engine_results.h"

namespace zuvo::demo {

void SampleContext::showMessage(const std::string& text) const {
    MessageBoxA(form, text.c_str(), kDemoCaption, MB_OK);
}

bool SampleContext::printSelected() const {
    return SendMessageA(printRadio, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::optional<ZvInt> startSampleDocument(const SampleContext& context, const char* title, ZvInt bin,
                                         const char* errorPrefix) {
    const ZvInt result = zvStartDoc(0, title, "", ZV_INCH, 1, 0, bin, ZV_ZOOM_FIT_WINDOW);
    // One integer carries either a handle or an error, so it must be tested before use; the error
    // number is in the low 16 bits.
    if (!isDocumentHandle(result)) {
        context.showMessage(numberedMessage(errorPrefix, low16(result)));
        return std::nullopt;
    }
    return result;
}

void endSampleDocument(const SampleContext& context, ZvInt handle) {
    zvEndDoc(handle, endDocOption(context.printSelected()));
}

bool sampleFileExists(const std::string& path) {
    // A failed attribute query counts as not there, whatever the reason for the failure.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace zuvo::demo
