#include "viewer/win32/message_box.h"

#include <windows.h>

#include "viewer/core/message_texts.h"
#include "viewer/win32/viewer_state.h"

namespace zuvo {

namespace {

// The fax dialog while it is open, else the main window once it exists.
HWND messageOwner(const WindowState& windows) {
    if (windows.faxDialog != nullptr) return windows.faxDialog;
    return windows.mainWindow;
}

}  // namespace

void showMessage(const std::string& text) {
    const ViewerState& state = viewerState();
    std::string title;
    if (state.document.isOpen()) title = state.document.reader->header().title();
    MessageBoxA(messageOwner(state.windows), messageText(text).c_str(),
                messageCaption(title).c_str(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace zuvo
