/*
 * Searches the open document for a text and brings the match into view. The dialog stores its
 * entries in the viewer's find state, and both its buttons and findAgain then run the same search
 * from there. Because that state outlives the dialog, a search can be repeated after it is closed.
 * A match is stored first, then its page is drawn, and last the view is scrolled to the marked
 * box; this order matters, as each step uses what the one before left behind.
 */
#include "viewer/win32/find_text.h"

#include <commctrl.h>

#include <limits>
#include <vector>

#include "viewer/core/page_scroll.h"
#include "viewer/core/page_text.h"
#include "viewer/core/text_search.h"
#include "viewer/viewer_ids.h"
#include "viewer/win32/page_navigation.h"
#include "viewer/win32/page_view.h"
#include "viewer/win32/viewer_state.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

constexpr wchar_t kFindDialog[] = L"DLG_FIND";
constexpr char kTextNotFound[] = "Text not found";
// Counts the terminator, so at most 255 UTF-16 units of the entry are searched for.
constexpr int kFindTextUnits = 256;

void showStatus(const char* text) {
    HWND bar = viewerState().windows.statusBar;
    if (bar != nullptr) SendMessageA(bar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text));
}

// Where the search goes on from: the last match while its page is shown,
// else the start (or, backwards, the end) of the page shown.
TextPosition searchStart(bool forwards) {
    // With the last match on page 3 and page 3 still shown, the search goes on just after or
    // before that match. Once the user has turned to page 5, the match no longer counts and a
    // forward search starts at the top of page 5.
    const ViewerState& state = viewerState();
    const std::optional<TextMatch>& last = state.find.match;
    int16_t page = state.pageView.currentPage;
    if (last && last->page == page) return forwards ? positionAfter(*last) : positionBefore(*last);
    if (forwards) return TextPosition{page, 0, 0};
    // The largest value puts the start behind everything on the page, without its text having to
    // be read first.
    return TextPosition{page, std::numeric_limits<int32_t>::max(), 0};
}

// Scrolls each bar, if need be, so that the marked box is in view.
void scrollToFoundText() {
    const std::optional<DeviceRect>& box = viewerState().find.box;
    if (!box) return;
    bool moved = false;
    for (bool vertical : {true, false}) {
        PageViewAxis axis = pageViewAxis(vertical);
        int position = positionShowing(
            axis.barShown, axis.position, vertical ? box->top : box->left,
            vertical ? box->bottom : box->right, axis.zoomedPageSize, axis.pageAreaSize);
        // An axis that already shows the box is left alone, and both axes are set before the
        // single redraw below.
        if (position == axis.position) continue;
        setPageViewPosition(vertical, position);
        moved = true;
    }
    if (moved) showPageViewNow();
}

void find(bool forwards) {
    ViewerState& state = viewerState();
    FindState& search = state.find;
    if (!state.document.isOpen()) return;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    TextQuery query(search.text, search.options);
    std::optional<TextMatch> found = findInDocument(
        query, documentPageCount(), documentPageTexts(*state.document.reader, utf8FromAnsi),
        searchStart(forwards), forwards ? SearchDirection::Next : SearchDirection::Previous);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    // The old match is kept when nothing is found, so a search the other way still goes on from
    // it.
    if (!found) {
        showStatus(kTextNotFound);
        return;
    }
    // The page view marks the match as it draws its page.
    search.match = found;
    if (found->page != state.pageView.currentPage) {
        showPage(static_cast<int16_t>(found->page));
    } else {
        updateStatusText();  // over "Text not found" of a search before
        drawPageView();
    }
    scrollToFoundText();
}

// The buffer starts as zeros, so a failed read gives an empty text. The cast relies on wchar_t
// being 16 bits wide, as it is on Windows.
std::u16string dialogText(HWND dialog, int control) {
    wchar_t text[kFindTextUnits] = {};
    GetDlgItemTextW(dialog, control, text, kFindTextUnits);
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

// Unchanged entries keep the old match, which is what makes pressing the button again move on to
// the next one.
void takeDialogEntries(HWND dialog) {
    FindState& search = viewerState().find;
    std::u16string text = dialogText(dialog, IDC_FIND_TEXT);
    SearchOptions options;
    options.matchCase = IsDlgButtonChecked(dialog, IDC_FIND_MATCH_CASE) == BST_CHECKED;
    options.wholeWords = IsDlgButtonChecked(dialog, IDC_FIND_WHOLE_WORDS) == BST_CHECKED;
    // A new search starts from the page shown, not from the old match.
    if (text != search.text || options.matchCase != search.options.matchCase ||
        options.wholeWords != search.options.wholeWords)
        search.match.reset();
    search.text = text;
    search.options = options;
}

INT_PTR CALLBACK findDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    const FindState& search = viewerState().find;
    switch (message) {
        case WM_INITDIALOG:
            SetDlgItemTextW(dialog, IDC_FIND_TEXT, wideChars(search.text));
            CheckDlgButton(dialog, IDC_FIND_MATCH_CASE, search.options.matchCase ? BST_CHECKED : 0);
            CheckDlgButton(dialog, IDC_FIND_WHOLE_WORDS,
                           search.options.wholeWords ? BST_CHECKED : 0);
            // Selects the whole text, so that typing replaces the last search.
            SendDlgItemMessageW(dialog, IDC_FIND_TEXT, EM_SETSEL, 0, -1);
            return TRUE;  // the caret goes into the text
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_FIND_NEXT:
                // Enter arrives as IDOK when no other button is the default, and searches
                // forwards. The dialog stays open after each search.
                case IDOK:
                case IDC_FIND_PREVIOUS:
                    takeDialogEntries(dialog);
                    find(LOWORD(wParam) != IDC_FIND_PREVIOUS);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(dialog, 0);
                    return TRUE;
            }
            return FALSE;
        case WM_CLOSE:
            EndDialog(dialog, 0);
            return TRUE;
    }
    return FALSE;
}

}  // namespace

void showFindDialog() {
    ViewerState& state = viewerState();
    DialogBoxParamW(state.startup.instance, kFindDialog, state.windows.mainWindow, findDialogProc,
                    0);
}

void findAgain(bool forwards) {
    // The direction is dropped here, since the dialog has a button for each.
    if (viewerState().find.text.empty()) {
        showFindDialog();
        return;
    }
    find(forwards);
}

}  // namespace zuvo
