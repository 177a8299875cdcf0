/*
 * Answers a page renderer's requests without a viewer, using the Win32 helpers for folder and
 * names.
 */
#include "render/win32/standalone_render_host.h"

#include "render/win32/temp_directory.h"
#include "win32/wide_text.h"

namespace zuvo {

void StandaloneRenderHost::unknownRecordCode(int16_t code) {
    // Stored first, so the callback already finds it in unknownCodes().
    unknownCodes_.push_back(code);
    if (report_) report_(code);
}

std::string StandaloneRenderHost::temporaryDirectory() {
    return systemTempDirectory();
}

std::string StandaloneRenderHost::documentFileName(const std::string& stored) {
    return utf8FromAnsi(stored);
}

}  // namespace zuvo
