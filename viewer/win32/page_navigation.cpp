/*
 * Carries out the page commands and keeps the toolbar buttons, the status text, the index box and
 * the picture in step with the current page. A command or a chosen bookmark becomes a PageMove,
 * and moveTo stores its page in the shared viewer state, from which the refreshing functions read
 * it back. The index box holds a heading as entry 0 and the bookmarks after it, an order that
 * fillDocumentIndex sets up and onIndexChosen relies on.
 */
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
#include "win32/wide_text.h"

namespace zuvo {

namespace {

// After a change of page: the status text, the buttons and the picture;
// after a step past either end only the buttons.
void moveTo(PageMove move) {
    // Stored before the refreshing calls, because the status text, the buttons and the drawing
    // take the page from the viewer state and not from an argument.
    viewerState().pageView.currentPage = move.page;
    if (move.renewAll) updateStatusText();
    updateNavigationButtons();
    if (move.renewAll) drawPageView();
}

void enableButton(HWND toolbar, int command, bool enabled) {
    SendMessageA(toolbar, TB_ENABLEBUTTON, command, MAKELPARAM(enabled ? TRUE : FALSE, 0));
}

void addUtf8Entry(HWND box, const std::string& text) {
    const std::u16string wide = wideFromUtf8(text);
    SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wideChars(wide)));
}

}  // namespace

// True means that the id was a page command, even if the page stayed as it was. The menu and
// toolbar ids of a command share one branch.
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
    // Entry 0 is the heading and leads nowhere. CB_ERR is negative and means that nothing is
    // selected.
    if (chosen == CB_ERR || chosen < 1 || !state.document.isOpen()) return;
    const std::vector<Bookmark>& bookmarks = state.document.reader->bookmarks();
    if (static_cast<size_t>(chosen) > bookmarks.size()) return;
    // The heading shifts the bookmarks by one: entry 3 stands for bookmarks[2]. With five
    // bookmarks entry 5 is the last one let through by the check above.
    int16_t page =
        bookmarkTargetPage(bookmarks[static_cast<size_t>(chosen) - 1].page, documentPageCount());
    showPage(page);
    // Back to the heading, so that the same bookmark can be chosen again. CB_SETCURSEL sends no
    // selection change, so this does not call the handler once more.
    SendMessageA(box, CB_SETCURSEL, 0, 0);
}

// The page is taken as given, without a range check, and is drawn anew even if it is already the
// current one.
void showPage(int16_t page) {
    moveTo(PageMove{page, true});
}

void fillDocumentIndex() {
    ViewerState& state = viewerState();
    HWND box = state.windows.indexBox;
    if (state.startup.requests.buildMode || box == nullptr || !state.document.isOpen()) return;
    // Filled once per document.
    if (SendMessageA(box, CB_GETCOUNT, 0, 0) > 0) return;
    const std::vector<Bookmark>& bookmarks = state.document.shownBookmarks;
    if (bookmarks.empty()) {
        ShowWindow(box, SW_HIDE);
        return;
    }
    ShowWindow(box, SW_SHOW);
    // Thousands of entries: room for all at once, and no drawing in between.
    // The box is a Unicode window: titles in any script keep their letters.
    size_t textUnits = 0;
    // The titles' UTF-8 bytes are counted, which are at least as many as their UTF-16 units, plus
    // one for each terminator.
    for (const Bookmark& bookmark : bookmarks) textUnits += bookmark.title.size() + 1;
    // One entry more for the heading, and two bytes per unit with 64 to spare: titles of 10 and 20
    // bytes give 32 units and so 128 bytes. It is a reservation, not a limit.
    SendMessageW(box, CB_INITSTORAGE, bookmarks.size() + 1, 2 * textUnits + 64);
    SendMessageW(box, WM_SETREDRAW, FALSE, 0);
    addUtf8Entry(box, state.interfaceTexts.interfaceText(kDocumentIndexText));
    for (const Bookmark& bookmark : bookmarks) addUtf8Entry(box, bookmark.title);
    // Drawing has to be switched on again before the heading is selected, or the box would go on
    // showing its old state.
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
    // Put together in UTF-8: words and bookmark titles can be in any script.
    std::string text =
        state.startup.requests.buildMode
            ? utf8FromAnsi(buildingStatusText(current, documentPageCount()))
            : pageStatusText(texts.interfaceText(kPageText), texts.interfaceText(kOfText), current,
                             documentPageCount(),
                             pageBookmarkSummary(state.document.shownBookmarks, current));
    const std::u16string wide = wideFromUtf8(text);
    SendMessageW(state.windows.statusBar, SB_SETTEXTW, 0,
                 reinterpret_cast<LPARAM>(wideChars(wide)));
}

}  // namespace zuvo
