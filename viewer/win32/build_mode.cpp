/*
 * Lets the viewer show a document while another program is still building it, the two talking
 * through WM_COPYDATA messages. announceViewer sends the viewer's window handle to the builder,
 * whose window is named in the document header. onBuildMessage then receives finished pages,
 * progress and the end of the build, and updates the shared viewer state and the view. The
 * buildMode flag in that state governs the announcements and the refusal of commands, until
 * onBuildFinished clears it.
 */
#include "viewer/win32/build_mode.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "format/document_header.h"
#include "viewer/core/build_messages.h"
#include "viewer/core/copy_commands.h"
#include "viewer/viewer_ids.h"
#include "viewer/win32/main_window.h"
#include "viewer/win32/menu_texts.h"
#include "viewer/win32/message_box.h"
#include "viewer/win32/page_navigation.h"
#include "viewer/win32/page_view.h"
#include "viewer/win32/viewer_state.h"

namespace zuvo {

namespace {

constexpr char kClosingText[] = "Dummy Info";

bool buildMode() {
    return viewerState().startup.requests.buildMode;
}

void sendToBuilder(int32_t code, const std::string& text) {
    const OpenDocument& document = viewerState().document;
    if (!document.isOpen()) return;
    HWND builder =
        reinterpret_cast<HWND>(static_cast<intptr_t>(document.reader->header().notifyWindow()));
    // The builder may have closed since its handle was written to the header; then nothing is
    // sent.
    if (builder == nullptr || !IsWindow(builder)) return;
    COPYDATASTRUCT data{};
    data.dwData = static_cast<ULONG_PTR>(code);
    // The terminating NUL is counted and sent along.
    data.cbData = static_cast<DWORD>(text.size() + 1);
    data.lpData = const_cast<char*>(text.c_str());
    // SendMessageA returns after the receiver has handled the message, so the pointer into text
    // stays valid for as long as it is needed.
    SendMessageA(builder, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

// A header read again must not bring back what this viewer withholds.
void rereadHeader() {
    ViewerState& state = viewerState();
    DocumentReader& reader = *state.document.reader;
    reader.readHeader();
    withholdCopyCommands(reader.header(), state.startup.selfExtracting());
}

// The picture is redrawn on request; a page finished elsewhere in the document changes just the
// status text and buttons.
void renewView(bool picture) {
    updateStatusText();
    updateNavigationButtons();
    if (picture) drawPageView();
}

void onPageFinished(const std::string& text) {
    ViewerState& state = viewerState();
    OpenDocument& document = state.document;
    DocumentReader& reader = *document.reader;
    rereadHeader();
    // At the page limit neither the count nor the table grows, which keeps the two in step.
    if (document.builtPages < kMaxPageCount) {
        ++document.builtPages;
        reader.pageTable().push_back(readMessageNumber(text));
    }
    // Set after rereadHeader, so that the header holds the number of pages reported so far and not
    // the count just read.
    reader.header().setPageCount(document.builtPages);

    // A reference into the viewer state: assigning to it changes the page the whole viewer is on.
    int16_t& current = state.pageView.currentPage;
    switch (finishedPageView(current, document.builtPages)) {
        case FinishedPageView::ShowFirstPage:
            current = 1;
            reader.fetchPage(current);
            renewView(true);
            break;
        case FinishedPageView::ReloadCurrent:
            reader.fetchPage(current);
            renewView(true);
            break;
        case FinishedPageView::StatusOnly:
            renewView(false);
            break;
    }
}

void onBuildFinished() {
    ViewerState& state = viewerState();
    DocumentReader& reader = *state.document.reader;
    // From here on refuseWhileBuilding lets printing, mailing, faxing and saving through, and
    // announceClosing stays silent.
    state.startup.requests.buildMode = false;
    rereadHeader();
    reader.readOptionRecords();
    reader.fetchPageTable();
    reader.loadBookmarks();
    // The finished document may carry its texts in UTF-16 too.
    refreshShownTexts(state.document);
    showDocumentTitle();

    const int32_t pageCount = documentPageCount();
    int16_t& current = state.pageView.currentPage;
    // Limited before narrowing to int16_t. The lower bound comes second, so a page count of 0
    // still leaves page 1 as current.
    if (current > pageCount) current = static_cast<int16_t>(std::min(pageCount, kMaxPageCount));
    if (current < 1) current = 1;
    reader.fetchPage(current);

    if (state.windows.progressBar != nullptr) ShowWindow(state.windows.progressBar, SW_HIDE);
    pruneMenu();
    fillDocumentIndex();
    renewView(true);
}

void onProgress(const std::string& text) {
    HWND bar = viewerState().windows.progressBar;
    // Progress is dropped when there is no bar; otherwise the first report makes it visible, and
    // onBuildFinished hides it.
    if (bar == nullptr) return;
    ShowWindow(bar, SW_SHOW);
    SendMessageA(bar, PBM_SETPOS, static_cast<WPARAM>(progressPosition(text)), 0);
}

}  // namespace

void onBuildMessage(const COPYDATASTRUCT* message) {
    // The functions called below use document.reader without testing it and rely on this check.
    if (message == nullptr || !viewerState().document.isOpen()) return;
    // Only the bytes the sender counted are read, NUL or not.
    std::string text = copyDataText(message->lpData, message->cbData);
    switch (message->dwData) {
        case kBuildPageFinished:
            onPageFinished(text);
            break;
        case kBuildFinished:
            onBuildFinished();
            break;
        case kBuildProgress:
            onProgress(text);
            break;
        default:
            break;
    }
}

void announceViewer(HWND mainWindow) {
    if (!buildMode()) return;
    // The handle as a signed 32-bit number, as the header holds it.
    int32_t handle = static_cast<int32_t>(reinterpret_cast<intptr_t>(mainWindow));
    sendToBuilder(kBuildViewerReady, std::to_string(handle));
}

void announceClosing() {
    if (buildMode()) sendToBuilder(kBuildViewerClosing, kClosingText);
}

// True means the command was refused and the user told why, so the caller must not carry it out.
// Menu and toolbar ids of one command are listed together; a new command barred during a build
// needs both.
bool refuseWhileBuilding(int command) {
    if (!buildMode()) return false;
    switch (command) {
        case IDM_PRINT:
        case IDT_PRINT:
            showMessage(kCantPrintWhileBuilding);
            return true;
        case IDM_EMAIL:
        case IDT_EMAIL:
            showMessage(kCantMailWhileBuilding);
            return true;
        case IDM_FAX:
        case IDT_FAX:
            showMessage(kCantFaxWhileBuilding);
            return true;
        case IDM_SAVE:
        case IDT_SAVE:
            showMessage(kCantSaveWhileBuilding);
            return true;
        default:
            return false;
    }
}

}  // namespace zuvo
