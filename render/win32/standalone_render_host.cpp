#include "render/win32/standalone_render_host.h"

#include "render/win32/temp_directory.h"

namespace zuvo {

void StandaloneRenderHost::unknownRecordCode(int16_t code) {
    unknownCodes_.push_back(code);
    if (report_) report_(code);
}

std::string StandaloneRenderHost::temporaryDirectory() {
    return systemTempDirectory();
}

}  // namespace zuvo
