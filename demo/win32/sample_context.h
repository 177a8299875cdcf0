// What every sample button shares: where the sample files are, where its
// messages go, the print/preview choice at the end, and the start and end of
// its document.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "engine/include/zuvo32.h"

namespace zuvo::demo {

struct SampleContext {
    HWND form = nullptr;
    HWND printRadio = nullptr;  // read when a document ends, not before
    std::string samplesDir;     // ends in a backslash

    void showMessage(const std::string& text) const;
    bool printSelected() const;
};

// Starts a letter-size portrait document in inches, zoomed to fit the window.
// A refused start shows the prefix and the error number and gives nothing.
std::optional<ZvInt> startSampleDocument(const SampleContext& context, const char* title, ZvInt bin,
                                         const char* errorPrefix);

// Prints or previews the document, as the radio buttons say now; the file
// goes afterwards.
void endSampleDocument(const SampleContext& context, ZvInt handle);

// True when the path names a file or directory of any attributes.
bool sampleFileExists(const std::string& path);

}  // namespace zuvo::demo
