#include "viewer/win32/page_navigation.h"

#include <windows.h>

#include <commctrl.h>

#include "viewer/core/build_messages.h"
#include "viewer/core/navigation.h"
#include "viewer/core/status_text.h"
#include "viewer/viewer_ids.h"
#include "viewer/win32/jump_dialog.h"
#include "viewer/win32/page_view.h"
#include "viewer/win32/viewer_state.h"

namespace zuvo {

namespace {

// After a change of page: the status text, the buttons and the picture;
// after a step past either end only the buttons.
void moveTo(PageMove move) {
    viewerState().pageView.currentPage = move.page;
    if (move.renewAll) updateStatusText();
    updateNavigationButtons();
    if (move.renewAll) drawPageView();
}

void enableButton(HWND toolbar, int command, bool enabled) {
    SendMessageA(toolbar, TB_ENABLEBUTTON, command, MAKELPARAM(enabled ? TRUE : FALSE, 0));
}

}  // namespace

bool runNavigationCommand(int command) {
    int16_t current = viewerState().pageView.currentPage;
    switch (command) {
        case IDM_FIRST_PAGE:
        case IDT_FIRST_PAGE:
            moveTo(firstPage(documentPageCount()));
            return true;
        case IDM_PREVIOUS_PAGE:
        case IDT_PREVIOUS_PAGE:
            moveTo(previousPage(current, documentPageCount()));
            return true;
        case IDM_NEXT_PAGE:
        case IDT_NEXT_PAGE:
            moveTo(nextPage(current, documentPageCount()));
            return true;
        case IDM_LAST_PAGE:
        case IDT_LAST_PAGE:
            moveTo(lastPage(documentPageCount()));
            return true;
        case IDM_JUMP_TO_PAGE:
        case IDT_JUMP_TO_PAGE: {
            PageMove move = jumpToPage(current, showJumpDialog(), documentPageCount());
            // Nothing is drawn when the page stays as it was.
            if (move.renewAll) moveTo(move);
            return true;
        }
        default:
            return false;
    }
}

void onIndexChosen() {
    ViewerState& state = viewerState();
    HWND box = state.windows.indexBox;
    LRESULT chosen = SendMessageA(box, CB_GETCURSEL, 0, 0);
    if (chosen == CB_ERR || chosen < 1 || !state.document.isOpen()) return;
    const std::vector<Bookmark>& bookmarks = state.document.reader->bookmarks();
    if (static_cast<size_t>(chosen) > bookmarks.size()) return;
    int16_t page =
        bookmarkTargetPage(bookmarks[static_cast<size_t>(chosen) - 1].page, documentPageCount());
    moveTo(PageMove{page, true});
    SendMessageA(box, CB_SETCURSEL, 0, 0);
}

void fillDocumentIndex() {
    ViewerState& state = viewerState();
    HWND box = state.windows.indexBox;
    if (state.startup.requests.buildMode || box == nullptr || !state.document.isOpen()) return;
    // Filled once per document.
    if (SendMessageA(box, CB_GETCOUNT, 0, 0) > 0) return;
    const std::vector<Bookmark>& bookmarks = state.document.reader->bookmarks();
    if (bookmarks.empty()) {
        ShowWindow(box, SW_HIDE);
        return;
    }
    ShowWindow(box, SW_SHOW);
    // Thousands of entries: room for all at once, and no drawing in between.
    size_t textBytes = 0;
    for (const Bookmark& bookmark : bookmarks) textBytes += bookmark.title.size() + 1;
    SendMessageA(box, CB_INITSTORAGE, bookmarks.size() + 1, textBytes + 64);
    SendMessageA(box, WM_SETREDRAW, FALSE, 0);
    SendMessageA(
        box, CB_ADDSTRING, 0,
        reinterpret_cast<LPARAM>(state.interfaceTexts.interfaceText(kDocumentIndexText).c_str()));
    for (const Bookmark& bookmark : bookmarks)
        SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(bookmark.title.c_str()));
    SendMessageA(box, WM_SETREDRAW, TRUE, 0);
    SendMessageA(box, CB_SETCURSEL, 0, 0);
}

void updateNavigationButtons() {
    const ViewerState& state = viewerState();
    HWND toolbar = state.windows.toolbar;
    if (toolbar == nullptr) return;
    NavigationButtons buttons =
        navigationButtonStates(state.pageView.currentPage, documentPageCount());
    enableButton(toolbar, IDT_FIRST_PAGE, buttons.firstAndPrevious);
    enableButton(toolbar, IDT_PREVIOUS_PAGE, buttons.firstAndPrevious);
    enableButton(toolbar, IDT_NEXT_PAGE, buttons.nextAndLast);
    enableButton(toolbar, IDT_LAST_PAGE, buttons.nextAndLast);
}

void updateStatusText() {
    const ViewerState& state = viewerState();
    if (state.windows.statusBar == nullptr || !state.document.isOpen()) return;
    int16_t current = state.pageView.currentPage;
    const InterfaceTexts& texts = state.interfaceTexts;
    // While the document is being built the status tells how far it has got.
    std::string text =
        state.startup.requests.buildMode
            ? buildingStatusText(current, documentPageCount())
            : pageStatusText(texts.interfaceText(kPageText), texts.interfaceText(kOfText), current,
                             documentPageCount(),
                             pageBookmarkSummary(state.document.reader->bookmarks(), current));
    SendMessageA(state.windows.statusBar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace zuvo
