// Starting the viewer on a written document: through the open command the
// system has registered for .zuv, else zuvo.exe beside the engine's own file.
#pragma once

#include <windows.h>

#include <string>

#include "engine/core/end_options.h"
#include "win32/unique_handle.h"

namespace zuvo {

struct StartedViewer {
    UniqueKernelHandle process;
    DWORD processId = 0;
    explicit operator bool() const { return process.valid(); }
};

// Starts the viewer with the action's switch; no process when neither way
// worked. The command line goes to the viewer as UTF-16, so a document path
// of any characters reaches it whole.
StartedViewer startViewer(EndAction action, const std::u16string& documentPath);

}  // namespace zuvo
