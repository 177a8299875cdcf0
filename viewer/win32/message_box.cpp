/*
 * Shows a message in a modal box and returns once the user has closed it. Text and caption are
 * prepared in UTF-8 and converted to wide strings, which are held in locals because the box reads
 * them through pointers.
 */
#include "viewer/win32/message_box.h"

#include <windows.h>

#include "viewer/core/message_texts.h"
#include "viewer/core/shown_texts.h"
#include "viewer/win32/viewer_state.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

// The fax dialog while it is open, else the main window once it exists.
HWND messageOwner(const WindowState& windows) {
    if (windows.faxDialog != nullptr) return windows.faxDialog;
    // Null before the main window exists, which gives a box without owner.
    return windows.mainWindow;
}

}  // namespace

void showMessage(const std::string& text) {
    const ViewerState& state = viewerState();
    std::string title;
    if (state.document.isOpen()) title = shownTitle(*state.document.reader, utf8FromAnsi);
    const std::u16string shownText = wideFromUtf8(messageText(text));
    const std::u16string caption = wideFromUtf8(messageCaption(title));
    MessageBoxW(messageOwner(state.windows), wideChars(shownText), wideChars(caption),
                MB_OK | MB_ICONINFORMATION);
}

}  // namespace zuvo
