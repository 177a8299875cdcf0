// End-to-end cases of the viewer's main window: each starts zuvo.exe as its
// own process on a document written here, works the window as a person would
// (commands, zoom box, index box, clicks, scroll bars, window size) and checks
// what the window then shows. One viewer start per case; a case checks
// everything that one document shows.
//
//   zuvo_viewer_window_e2e <path of zuvo.exe> [--screenshots <folder>] [case ...]
//
// Screenshots of the window go to the folder (default: "screenshots" next to
// this program) as 24-bit BMP files.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "format/document_writer.h"
#include "render/win32/gdi_handles.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/main_window_driver.h"
#include "tests/wine/packaged_document.h"
#include "tests/wine/viewer_controls.h"
#include "tools/bitmap_file.h"
#include "tools/sample_documents.h"
#include "tools/window_capture.h"
#include "viewer/core/interface_texts.h"
#include "viewer/viewer_ids.h"

namespace zuvo {
namespace {

// The gap the status bar shows between the page count and the bookmark summary. statusFor appends
// it even when the summary is empty, so a plain "Page 1 of 1" is expected with seven trailing
// spaces.
const std::string kSevenSpaces(7, ' ');

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// What one run of a case needs: the path of the program under test and the folder for pictures.
// The folder is kept without a trailing backslash, because the code that builds picture paths adds
// "\\" and the file name itself.
struct Settings {
    std::string viewer;
    std::string screenshots;
};

// One viewer on one document, for one case. A case that stops early leaves
// its viewer to the driver, which ends it.
class Session {
  public:
    // Both arguments are kept by reference and must outlive the session. The driver takes its time
    // limit from stepTimeoutMs, the same limit the cases use when they wait for dialogs
    // themselves.
    Session(const Settings& settings, Findings& findings)
        : settings_(settings), findings_(findings), driver_(stepTimeoutMs()) {}

    // Writes the document, starts the viewer on it and gives the window a
    // known size (without a window manager Wine may leave it at any size).
    bool open(const std::vector<uint8_t>& document) {
        // Both failures share one finding. The viewer is not started after either, so a case that
        // gets false back just returns and the reason is already recorded.
        if (!folder_.created() || !folder_.write("document.zuv", document)) {
            findings_.add("cannot write the document");
            return false;
        }
        return openProgram(settings_.viewer, folder_.file("document.zuv"));
    }

    // Starts any program, not just the viewer on a document: open passes the document's path as
    // the argument, while the package case passes the package itself with no arguments. The final
    // resize gives both the same starting size, on which the layout and click checks that follow
    // can build.
    bool openProgram(const std::string& program, const std::string& arguments) {
        std::string error;
        // The screen's pointer goes to a corner no window of ours reaches, so
        // only the moves the cases send reach the window.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        if (!driver_.start(program, arguments, folder_.path(), error)) {
            findings_.add(error);
            return false;
        }
        // The outcome of the resize is the outcome of the start: a window that cannot be brought
        // to the known size counts as not opened.
        return resize(1000, 760);
    }

    const TempFolder& folder() const { return folder_; }
    const std::string& viewer() const { return settings_.viewer; }
    MainWindowDriver& driver() { return driver_; }

    // The window as it is now; an empty state (and a finding) when it cannot
    // be read.
    WindowSnapshot look() {
        // A failed snapshot does not stop the case. The caller compares whatever state comes back,
        // so one unreadable window can add further findings after the "snapshot" one.
        WindowSnapshot seen;
        std::string error;
        if (!driver_.snapshot(seen, error)) findings_.add("snapshot: " + error);
        return seen;
    }

    // Wraps an action that has already been carried out: the call is evaluated as the argument,
    // and step just records a failure and hands the result back. This lets a case write "if
    // (!session.step(driver.x(), what)) return;" and stop at the first action that did not go
    // through, with "what" completing the phrase "could not ...".
    bool step(bool sent, const std::string& what) {
        if (!sent) findings_.add("could not " + what);
        return sent;
    }
    bool command(int id) { return step(driver_.command(id), "send command " + std::to_string(id)); }
    bool resize(int width, int height) {
        return step(driver_.resize(width, height),
                    "resize to " + std::to_string(width) + "x" + std::to_string(height));
    }

    // The high word 0 in the parameter marks the command as coming from a menu. Cases call this as
    // their last act, since the window is meant to be gone afterwards; a failure to close becomes
    // a finding and not a return value.
    void close() { closeWith(WM_COMMAND, MAKEWPARAM(IDM_CLOSE, 0)); }
    void closeWith(UINT message, WPARAM wParam) {
        std::string error;
        if (!driver_.closeWith(message, wParam, error)) findings_.add(error);
    }

  private:
    // A reference to the caller's settings, not a copy, as is findings_ below. The block in
    // e2eCases keeps both alive longer than the session.
    const Settings& settings_;
    Findings& findings_;
    // Declared before driver_ on purpose of lifetime: members are destroyed in reverse order, so
    // the driver, which ends a viewer still running, goes before the folder that holds the
    // viewer's document. Swapping the two would take the folder away first.
    TempFolder folder_;
    MainWindowDriver driver_;
};

// ---- What a window shows, as comparable text ----

std::vector<std::string> menuTexts(const WindowSnapshot& s) {
    // Builds one line per popup so that a whole menu can be compared at once. A popup "&File" with
    // Print, a separator and Close becomes "&File: 701 &Print\tCtrl+P - 702 &Close"; a missing,
    // additional or reordered item changes the line.
    std::vector<std::string> out;
    for (const MenuPopup& popup : s.menu) {
        std::string line = popup.text + ":";
        for (const MenuItem& item : popup.items) {
            line += item.separator ? " -" : " " + std::to_string(item.id) + " " + item.text;
        }
        out.push_back(line);
    }
    return out;
}

// Gives the order of the toolbar's buttons and separators as text, such as "- 751 - 752 753".
// Whether a button is enabled is left out here; navigationState covers that for the four page
// buttons.
std::string toolbarLayout(const WindowSnapshot& s) {
    std::string out;
    for (const ToolButton& b : s.buttons) {
        // The explicit std::string gives both branches of the conditional one type; a bare "-" and
        // the result of std::to_string would otherwise have to be converted.
        out += (out.empty() ? "" : " ") + (b.separator ? std::string("-") : std::to_string(b.id));
    }
    return out;
}

// Builds the expected status text, for example statusFor(2, 4, "Alpha") for page 2 of 4 with one
// bookmark. For a page with several bookmarks the callers pass the summary as the first and last
// title joined by " ... ".
std::string statusFor(int page, int count, const std::string& summary = "") {
    return "Page " + std::to_string(page) + " of " + std::to_string(count) + kSevenSpaces + summary;
}

// The order here is the order in navigationState, and navigationExpected spells out the same order
// by hand. A change to one has to be made in the other, or the two texts will not match.
constexpr int kNavigationButtons[] = {IDT_FIRST_PAGE, IDT_PREVIOUS_PAGE, IDT_NEXT_PAGE,
                                      IDT_LAST_PAGE};

// "752+ 753- ..." for the four navigation buttons: + enabled, - disabled.
std::string navigationState(const WindowSnapshot& s) {
    std::string out;
    for (int id : kNavigationButtons) {
        const ToolButton* b = s.button(id);
        // A button that is not in the toolbar yields "?". navigationExpected produces just "+" and
        // "-", so a missing button cannot pass as a disabled one.
        out += (out.empty() ? "" : " ") + std::to_string(id) +
               (b == nullptr ? "?"
                : b->enabled ? "+"
                             : "-");
    }
    return out;
}

// The buttons go in pairs: first and previous are enabled together when there is a page before,
// next and last when there is one after. Page 1 of 5 is (false, true), a one-page document is
// (false, false), and page 5 of 5 is (true, false).
std::string navigationExpected(bool firstPrevious, bool nextLast) {
    const char* a = firstPrevious ? "+" : "-";
    const char* b = nextLast ? "+" : "-";
    return std::to_string(IDT_FIRST_PAGE) + a + " " + std::to_string(IDT_PREVIOUS_PAGE) + a + " " +
           std::to_string(IDT_NEXT_PAGE) + b + " " + std::to_string(IDT_LAST_PAGE) + b;
}

// Tooltips of a button as the main window answers them: the text for an
// enabled button, nothing for a disabled one, ANSI and wide alike.
void expectTooltip(Findings& f, const WindowSnapshot& s, int id, const std::string& text) {
    const ToolButton* b = s.button(id);
    if (b == nullptr) {
        f.add("no button " + std::to_string(id));
        return;
    }
    std::string name = "tooltip of " + std::to_string(id);
    // For a disabled button the expected text is not looked at, so callers pass "" for it. The tip
    // has to be absent altogether: an empty text that is present is still reported.
    if (!b->enabled) {
        if (b->tip) f.add(name + " (disabled) is " + quoted(*b->tip));
        if (b->tipWide) f.add("wide " + name + " (disabled) is " + quoted(*b->tipWide));
        return;
    }
    // An enabled button must answer both forms, and a missing answer is told apart from a wrong
    // one. The text is the menu item's with its ampersand but without the shortcut, so Print
    // answers "&Print" and not "&Print\tCtrl+P".
    if (!b->tip) {
        f.add(name + " missing");
    } else {
        f.expectText(name, *b->tip, text);
    }
    if (!b->tipWide) {
        f.add("wide " + name + " missing");
    } else {
        f.expectText("wide " + name, *b->tipWide, text);
    }
}

// Integer division drops a half pixel: an area from 12 to 761 has its centre at 386. The point is
// in the same coordinates as the rectangle, here those of the page area in the snapshot.
POINT centreOf(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Writes a rectangle as "left,top-right,bottom", such as "84,44-900,860", so that a mismatch in a
// finding shows all four edges at once.
std::string rectText(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// The menu commands stay available whatever page is shown.
void expectNoGrayedItems(Findings& f, const WindowSnapshot& s, const std::string& when) {
    // The multi-page case calls this after each step, including those that end on page 1 and page
    // 5, where two toolbar buttons are disabled. It guards against the same state being carried
    // over to the menu items.
    for (const MenuPopup& popup : s.menu) {
        for (const MenuItem& item : popup.items) {
            if (item.grayed) f.add(when + ": menu item " + std::to_string(item.id) + " grayed");
        }
    }
}

// Nearest whole number, halves to the even neighbour.
long rnd(double v) {
    // nearbyint follows the current rounding mode, by default to even: 80.5 gives 80 and 71.5
    // gives 72. lround then just converts a value that is already whole. Plain lround would send
    // 80.5 to 81, and the expected positions below would be a pixel off.
    return std::lround(std::nearbyint(v));
}

// The axis is LOGPIXELSX or LOGPIXELSY. A null window asks for the screen's own device context, so
// the expected sizes follow the resolution of the machine the case runs on instead of assuming 96.
int screenPixelsPerInch(int axis) {
    WindowDc screen(nullptr);
    return screen ? GetDeviceCaps(screen.get(), axis) : 0;
}

// Used as the width of the client area, which the status bar spans from edge to edge; expectLayout
// checks that it really does.
long statusWidth(const WindowSnapshot& s) {
    return s.statusRect.right - s.statusRect.left;
}

// The page's share of the width between two margins of 12 pixels. With a status bar 984 wide and
// 96 pixels per inch, a page of 8.5 inches gives 100 * 960 / 816 = 117.6, so 118. The page width
// is rounded to whole pixels before the division.
long fitWidthPercent(const WindowSnapshot& s, double pageWidthInches) {
    return rnd(100.0 * (statusWidth(s) - 24) /
               rnd(pageWidthInches * screenPixelsPerInch(LOGPIXELSX)));
}

// Takes the smaller of the two fits, so that neither side of the page overflows. If 560 pixels
// across a page of 816 give 69% and 528 pixels down a page of 1056 give 50%, the answer is 50%.
long fitWindowPercent(const WindowSnapshot& s, double pageWidthInches, double pageHeightInches) {
    // This is 12 pixels less than the height expectedLayout grants the page area, which subtracts
    // 24. The fit therefore leaves a little room at the bottom, and rounding the percentage up
    // does not call for a vertical bar.
    long room = s.statusRect.top - s.toolbarRect.bottom - 36;
    return std::min(fitWidthPercent(s, pageWidthInches),
                    rnd(100.0 * room / rnd(pageHeightInches * screenPixelsPerInch(LOGPIXELSY))));
}

struct PageLayout {
    // In client coordinates and without the bars: where a bar is shown, its thickness has already
    // been taken off the area's right or bottom edge.
    RECT pageArea;
    bool vertical;
    bool horizontal;
};

// Where the page area and bars belong for a page at a zoom, from the status
// bar and toolbar the window shows: centred across, 44 pixels from the top,
// a bar where the page does not fit.
PageLayout expectedLayout(const WindowSnapshot& s, double widthInches, double heightInches,
                          long percent) {
    // The page's size is rounded once, after the zoom is applied. Letter width at 96 pixels per
    // inch and 118% is 816 * 1.18 = 962.88, so 963.
    double zoom = percent / 100.0;
    long pw = rnd(widthInches * screenPixelsPerInch(LOGPIXELSX) * zoom);
    long ph = rnd(heightInches * screenPixelsPerInch(LOGPIXELSY) * zoom);
    PageLayout out = {};
    long fw = statusWidth(s) - 24;
    // A page may exceed the room by up to 5 pixels before a bar appears. Fit Width needs this:
    // 118% makes a page of 963 pixels for a room of 960, and without the slack the fitted page
    // would get a horizontal bar. The area then takes the page's full size, even where that is
    // slightly more than the room.
    if (fw + 5 >= pw) {
        fw = pw;
    } else {
        out.horizontal = true;
    }
    long fh = (s.statusRect.top - 12) - (s.toolbarRect.bottom + 12);
    if (fh + 5 >= ph) {
        fh = ph;
    } else {
        out.vertical = true;
    }
    // The bars are subtracted after both decisions are made, so the space one bar takes does not
    // bring in the other. A page that fits across and not down keeps its vertical bar alone,
    // although the area is then narrower than the page by the width of that bar.
    long barWidth = GetSystemMetrics(SM_CXVSCROLL);
    if (out.vertical) fw -= barWidth;
    if (out.horizontal) fh -= GetSystemMetrics(SM_CYHSCROLL);
    // Centres the area, then moves it left by half a bar so that area and bar are centred
    // together. With 984 across, a page of 816 and a bar of 17: the area is 799, (960 - 799) / 2 =
    // 80.5 gives 80, 80 - 8.5 = 71.5 gives 72, and the margin makes 84. The bar ends at 900,
    // exactly where the page would end without it.
    long left = rnd((statusWidth(s) - 24 - fw) / 2.0);
    if (out.vertical) left = rnd(left - barWidth / 2.0);
    left += 12;
    out.pageArea = {left, 44, left + fw, 44 + fh};
    return out;
}

void expectPageLayout(Findings& f, const WindowSnapshot& s, double widthInches, double heightInches,
                      long percent, const std::string& when) {
    // The expectation comes from the same snapshot as the values it is compared with, so the case
    // does not depend on how large the frame, toolbar and status bar are on a given system.
    PageLayout expected = expectedLayout(s, widthInches, heightInches, percent);
    f.expectText(when + ": page area", rectText(s.pageArea), rectText(expected.pageArea));
    f.expectNumber(when + ": vertical bar shown", s.vertical.visible, expected.vertical);
    f.expectNumber(when + ": horizontal bar shown", s.horizontal.visible, expected.horizontal);
}

// ---- Documents ----

struct DocumentOptions {
    std::string title = "Window test";
    int pages = 1;
    // 0 withholds the command and its button. The fax value 2 is used together with mail 0, where
    // Fax stays although E-Mail is gone.
    int16_t mail = 1, fax = 1, save = 1;
    // 1 marks the document as a saved copy, which leaves out E-Mail, Fax and Save whatever the
    // three values above say.
    int32_t savedCopy = 0;
    // With 0 the window opens at Fit Width, as the default-texts case checks; cases that need
    // another start set kZoom100 or kZoomFitWindow.
    int32_t initialZoom = 0;
};

// Pages with some text and a coloured block near the top left corner (seen
// at every zoom and scroll position 0).
void addContent(DocumentWriter& writer, int page) {
    // Needs a page already begun by newPage. The blue block and the red bold text matter for more
    // than looks: screenshot counts coloured pixels in the page area, and black text alone would
    // not show up in that count.
    writer.rect(0.5f, 0.5f, 3.0f, 2.0f, 1.0f, RGB(30, 60, 220), RGB(0, 0, 0));
    writer.font("Arial", 24, ZUVO_FONTBOLD, RGB(200, 0, 0));
    writer.text(0.7f, 2.6f, "Page " + std::to_string(page));
}

// Returns the writer unfinished, so a case can still add bookmarks, header texts or further pages
// before calling finish. Whatever is added to page content afterwards lands on the last page
// begun.
DocumentWriter writerFor(const DocumentOptions& o) {
    DocumentWriter writer;
    writer.header().setTitle(o.title);
    writer.header().setMailAllowed(o.mail);
    writer.header().setFaxAllowed(o.fax);
    writer.header().setSaveAllowed(o.save);
    writer.header().setSavedCopy(o.savedCopy);
    writer.header().setInitialZoom(o.initialZoom);
    for (int page = 1; page <= o.pages; ++page) {
        writer.newPage();
        addContent(writer, page);
    }
    return writer;
}

// For cases that need nothing beyond the options. It finishes the writer at once, so cases with
// additions of their own go through writerFor.
std::vector<uint8_t> document(const DocumentOptions& o) {
    return writerFor(o).finish();
}

// Items show the keys that run them after a tab.
const std::vector<std::string> kFullMenu = {
    "&File: 701 &Print\tCtrl+P 708 &E-Mail 709 Fa&x 710 &Save\tCtrl+S - 702 &Close",
    "&Document: 703 &First Page\tHome 704 P&revious Page\tCtrl+PgUp 705 &Next Page\tCtrl+PgDn "
    "706 &Last Page\tEnd - 707 &Jump to Page\tCtrl+G - 711 F&ind ...\tCtrl+F 712 Find "
    "Ne&xt\tF3 713 Find Pre&vious\tShift+F3 714 &Copy Page\tCtrl+C",
};
// The position in this list is the number chooseZoom takes: 0 is Fit Width, 1 Fit Window, 2 is
// 75%, 3 is 100% and 4 is 125%.
const std::vector<std::string> kZoomEntries = {"Fit Width", "Fit Window", "75%", "100%", "125%"};

// ---- Cases ----

void defaultTextsOnePage(Session& session, Findings& f) {
    DocumentOptions o;
    // The blanks around the title are deliberate: the caption must show it trimmed, with the
    // single blank inside kept.
    o.title = "   Quarterly report  ";
    if (!session.open(document(o))) return;
    WindowSnapshot s = session.look();
    f.expectText("caption", s.caption, "Quarterly report");
    f.expectText("menu", joined(menuTexts(s)), joined(kFullMenu));
    f.expectText("toolbar", toolbarLayout(s), "- 751 - 752 753 754 755 756 - 757 758 759 760");
    f.expectText("zoom label", s.zoomLabel, "Zoom");
    f.expectText("zoom entries", joined(s.zoom.entries), joined(kZoomEntries));
    f.expectText("zoom box", s.zoom.text, "Fit Width");
    // The text given to expectTrue in this case words the failure, not the expectation. "zoom box
    // not in the toolbar" goes with the condition that it is in the toolbar, and "index box shown
    // ..." with the condition that it is hidden.
    f.expectTrue("zoom box not in the toolbar", s.zoom.inToolbar);
    f.expectTrue("index box shown for a document without bookmarks", !s.index.visible);
    f.expectTrue("progress bar shown", !s.progressVisible);
    f.expectText("status", s.status, statusFor(1, 1));
    f.expectText("navigation buttons", navigationState(s), navigationExpected(false, false));
    // An empty text stands for a button that is disabled on a one-page document. expectTooltip
    // does not complain if such a button is enabled but answers an empty tip; the navigation check
    // above is what pins the state down.
    const std::pair<int, const char*> tips[] = {
        {IDT_CLOSE, "&Close"}, {IDT_FIRST_PAGE, ""},   {IDT_PREVIOUS_PAGE, ""},
        {IDT_NEXT_PAGE, ""},   {IDT_LAST_PAGE, ""},    {IDT_JUMP_TO_PAGE, "&Jump to Page"},
        {IDT_PRINT, "&Print"}, {IDT_EMAIL, "&E-Mail"}, {IDT_FAX, "Fa&x"},
        {IDT_SAVE, "&Save"},
    };
    for (const auto& [id, text] : tips) expectTooltip(f, s, id, text);

    // Next and last lead nowhere on a one-page document.
    for (int id : {IDM_NEXT_PAGE, IDM_LAST_PAGE, IDT_NEXT_PAGE, IDT_LAST_PAGE}) {
        // Both the menu's and the toolbar's identifiers are sent, because each is a command of its
        // own to the window. The status and the buttons must stay as they were, with no page 2
        // appearing.
        if (!session.command(id)) return;
        WindowSnapshot after = session.look();
        std::string what = "after " + std::to_string(id) + ": ";
        f.expectText(what + "status", after.status, statusFor(1, 1));
        f.expectText(what + "navigation", navigationState(after), navigationExpected(false, false));
    }
    session.close();
}

void multiPageNavigation(Session& session, Findings& f) {
    DocumentOptions o;
    o.pages = 5;
    if (!session.open(document(o))) return;
    WindowSnapshot s = session.look();
    f.expectText("status at start", s.status, statusFor(1, 5));
    f.expectText("navigation at start", navigationState(s), navigationExpected(false, true));
    f.expectTrue("index box shown for a document without bookmarks", !s.index.visible);
    expectTooltip(f, s, IDT_FIRST_PAGE, "");
    expectTooltip(f, s, IDT_PREVIOUS_PAGE, "");
    expectTooltip(f, s, IDT_NEXT_PAGE, "&Next Page");
    expectTooltip(f, s, IDT_LAST_PAGE, "&Last Page");

    struct Step {
        int command;
        int page;
    };
    // Each row starts from the page the row before it left, so the order matters. Next from 1
    // gives 2, the toolbar's next gives 3, last gives 5, and next at 5 stays at 5; the way back
    // tests the same at page 1. A row inserted in the middle changes what the following rows must
    // expect.
    const Step steps[] = {
        {IDM_NEXT_PAGE, 2},  {IDT_NEXT_PAGE, 3},     {IDM_LAST_PAGE, 5},     {IDM_NEXT_PAGE, 5},
        {IDT_NEXT_PAGE, 5},  {IDT_LAST_PAGE, 5},     {IDM_PREVIOUS_PAGE, 4}, {IDT_PREVIOUS_PAGE, 3},
        {IDM_FIRST_PAGE, 1}, {IDM_PREVIOUS_PAGE, 1}, {IDT_PREVIOUS_PAGE, 1}, {IDT_LAST_PAGE, 5},
        {IDT_FIRST_PAGE, 1}, {IDM_LAST_PAGE, 5},     {IDM_FIRST_PAGE, 1},
    };
    for (const Step& step : steps) {
        if (!session.command(step.command)) return;
        s = session.look();
        std::string what = "after " + std::to_string(step.command) + ": ";
        f.expectText(what + "status", s.status, statusFor(step.page, 5));
        f.expectText(what + "navigation", navigationState(s),
                     navigationExpected(step.page > 1, step.page < 5));
        expectNoGrayedItems(f, s, what);
    }
    // The table ends on page 1, where the tooltips were already checked before it. Going to the
    // last page shows the opposite half: first and previous now answer and next and last fall
    // silent.
    if (!session.command(IDM_LAST_PAGE)) return;
    s = session.look();
    expectTooltip(f, s, IDT_FIRST_PAGE, "&First Page");
    expectTooltip(f, s, IDT_PREVIOUS_PAGE, "P&revious Page");
    expectTooltip(f, s, IDT_NEXT_PAGE, "");
    expectTooltip(f, s, IDT_LAST_PAGE, "");
    session.close();
}

void zoomBoxAndClicks(Session& session, Findings& f) {
    DocumentOptions o;
    o.initialZoom = kZoom100;
    if (!session.open(document(o))) return;
    MainWindowDriver& driver = session.driver();
    WindowSnapshot s = session.look();
    f.expectText("zoom box at start", s.zoom.text, "100%");
    f.expectText("pointer at start", s.classCursor, "arrow");

    enum Action { kType, kChoose, kLeftClick, kRightClick, kLeftOutside, kRightOutside };
    // A row uses typed or entry depending on its action and leaves the other at "" or 0. The last
    // field is what the zoom box must read afterwards.
    struct Step {
        Action action;
        const char* typed;  // for kType
        int entry;          // for kChoose
        const char* shows;
    };
    // The rows run in sequence on one window. Typed values are held between 25% and 125%: 300 and
    // 12345 give 125%, 10 gives 25%. Text without a leading number gives 100%, and trailing
    // letters are dropped, so "80abc" is 80%. Clicks go from 100% to 120% or 80% and from 75% to
    // 90%, and stay put at either limit.
    const Step steps[] = {
        {kLeftClick, "", 0, "120%"},
        {kType, "100", 0, "100%"},
        {kRightClick, "", 0, "80%"},
        {kType, "300", 0, "125%"},
        {kLeftClick, "", 0, "125%"},
        {kType, "10", 0, "25%"},
        {kRightClick, "", 0, "25%"},
        {kType, "abc", 0, "100%"},
        {kType, "12345", 0, "125%"},
        {kType, "80abc", 0, "80%"},
        {kLeftOutside, "", 0, "80%"},
        {kRightOutside, "", 0, "80%"},
        {kChoose, "", 2, "75%"},
        {kLeftClick, "", 0, "90%"},
        {kChoose, "", 4, "125%"},
        {kChoose, "", 1, "Fit Window"},
        {kChoose, "", 0, "Fit Width"},
        {kChoose, "", 3, "100%"},
        // Typing over a chosen entry replaces it.
        {kType, "50", 0, "50%"},
    };
    for (const Step& step : steps) {
        std::string what;
        bool sent = false;
        switch (step.action) {
            case kType:
                what = "type " + quoted(step.typed);
                sent = driver.typeZoom(step.typed);
                break;
            case kChoose:
                what = "choose entry " + std::to_string(step.entry);
                sent = driver.chooseZoom(step.entry);
                break;
            case kLeftClick:
            case kRightClick:
                what = step.action == kLeftClick ? "left click on the page"
                                                 : "right click on the page";
                // The point comes from the snapshot taken after the previous step. The page area
                // changes with the zoom, so a centre computed once at the start could miss the
                // page later on.
                sent = driver.click(step.action == kLeftClick, centreOf(s.pageArea));
                break;
            case kLeftOutside:
                what = "left click beside the page";
                // Ten pixels is less than the margin of 12 beside the area, so the point is off
                // the page but still inside the main window. The zoom must not change there.
                sent = driver.click(true, {s.pageArea.left - 10, centreOf(s.pageArea).y});
                break;
            case kRightOutside:
                what = "right click above the page";
                sent = driver.click(false, {centreOf(s.pageArea).x, s.pageArea.top - 10});
                break;
        }
        if (!session.step(sent, what)) return;
        s = session.look();
        f.expectText("zoom box after " + what, s.zoom.text, step.shows);
        bool onPage = step.action == kLeftClick || step.action == kRightClick;
        // After a click no list entry may be selected, even when the text matches one: a left
        // click at 125% leaves the text "125%" with selection -1.
        if (onPage) f.expectNumber("zoom selection after " + what, s.zoom.selection, -1);
        // The pointer turns into the magnifier over the page and back beside it.
        if (onPage || step.action == kLeftOutside || step.action == kRightOutside) {
            f.expectText("pointer after " + what, s.classCursor, onPage ? "other" : "arrow");
        }
    }
    session.close();
}

void interfaceTexts(Session& session, Findings& f) {
    DocumentOptions o;
    // The two kinds of text take effect at different times, which the case relies on. Those in the
    // header hold from the start, while the word records sit on page 2 and do nothing until that
    // page is drawn.
    DocumentWriter writer = writerFor(o);
    writer.headerText(kFitWindowText, "Ganze Seite");
    writer.headerText(kFitWidthText, "Seitenbreite");
    writer.newPage();
    addContent(writer, 2);
    writer.add(PageRecord{REC_WORD, WordRecord{kPrintText, "&Drucken"}});
    writer.add(PageRecord{REC_WORD, WordRecord{kSaveText, "&Sichern"}});
    if (!session.open(writer.finish())) return;
    WindowSnapshot s = session.look();
    f.expectText("zoom entries", joined(s.zoom.entries),
                 joined({"Seitenbreite", "Ganze Seite", "75%", "100%", "125%"}));
    f.expectText("zoom box at start", s.zoom.text, "Seitenbreite");
    // The menu and the tooltips still carry the built-in texts here, which shows that the records
    // on page 2 are not applied when the document is opened.
    f.expectText("menu before page 2", joined(menuTexts(s)), joined(kFullMenu));
    expectTooltip(f, s, IDT_PRINT, "&Print");
    expectTooltip(f, s, IDT_SAVE, "&Save");

    if (!session.step(session.driver().chooseZoom(1), "choose entry 1")) return;
    s = session.look();
    f.expectText("zoom box after choosing entry 1", s.zoom.text, "Ganze Seite");

    // Page 2 carries the new texts; they apply as soon as it is drawn and stay.
    for (int id : {IDM_NEXT_PAGE, IDM_FIRST_PAGE}) {
        if (!session.command(id)) return;
        s = session.look();
        std::string what = "after " + std::to_string(id) + ": ";
        const MenuItem* print = s.menuItem(IDM_PRINT);
        const MenuItem* save = s.menuItem(IDM_SAVE);
        f.expectText(what + "menu 701", print != nullptr ? print->text : "(none)",
                     "&Drucken\tCtrl+P");
        f.expectText(what + "menu 710", save != nullptr ? save->text : "(none)",
                     "&Sichern\tCtrl+S");
        expectTooltip(f, s, IDT_PRINT, "&Drucken");
        expectTooltip(f, s, IDT_SAVE, "&Sichern");
    }
    session.close();
}

// Shared by the saved copy and the package. Print and Close remain in the File menu, and the
// separator before the output buttons stays although just 757 follows it. The Document menu is
// unaffected, so its line is taken from kFullMenu.
void expectWithheldOutput(Findings& f, const WindowSnapshot& s) {
    f.expectText("menu", joined(menuTexts(s)),
                 joined({"&File: 701 &Print\tCtrl+P - 702 &Close", kFullMenu[1]}));
    f.expectText("toolbar", toolbarLayout(s), "- 751 - 752 753 754 755 756 - 757");
}

void savedCopyWithholdsOutput(Session& session, Findings& f) {
    DocumentOptions o;
    o.savedCopy = 1;
    if (!session.open(document(o))) return;
    expectWithheldOutput(f, session.look());
    session.close();
}

void packageWithholdsOutput(Session& session, Findings& f) {
    // The options are the defaults, with mail, fax and save set to 1. What is missing from the
    // window is therefore due to running from a package and not to the document's own settings. An
    // empty path means that the package was not written.
    const std::string package =
        writePackagedDocument(session.folder(), session.viewer(), document(DocumentOptions()));
    if (package.empty()) {
        f.add("cannot write the package");
        return;
    }
    if (!session.openProgram(package, "")) return;
    WindowSnapshot s = session.look();
    f.expectText("caption", s.caption, "Window test");
    expectWithheldOutput(f, s);
    session.close();
}

void faxWithoutMail(Session& session, Findings& f) {
    DocumentOptions o;
    o.mail = 0;
    // Mail is 0 and fax is 2, so the Fax item and button 759 must appear without 758 beside them.
    // Save is 0 and drops out as well, which leaves Print, Fax and Close.
    o.fax = 2;
    o.save = 0;
    if (!session.open(document(o))) return;
    WindowSnapshot s = session.look();
    f.expectText("menu", joined(menuTexts(s)),
                 joined({"&File: 701 &Print\tCtrl+P 709 Fa&x - 702 &Close", kFullMenu[1]}));
    f.expectText("toolbar", toolbarLayout(s), "- 751 - 752 753 754 755 756 - 757 759");
    expectTooltip(f, s, IDT_FAX, "Fa&x");
    session.close();
}

void documentIndex(Session& session, Findings& f) {
    DocumentOptions o;
    o.pages = 4;
    DocumentWriter writer = writerFor(o);
    // Page 3 gets three bookmarks to test the shortened summary, page 2 gets one, and pages 1 and
    // 4 get none. The bookmark on page 9 lies outside the four pages but still appears in the
    // index.
    writer.bookmark(2, "Alpha");
    writer.bookmark(3, "First");
    writer.bookmark(3, "Second");
    writer.bookmark(3, "Third");
    writer.bookmark(9, "Beyond the end");
    if (!session.open(writer.finish())) return;
    WindowSnapshot s = session.look();
    f.expectTrue("index box hidden", s.index.visible);
    f.expectTrue("index box not in the toolbar", s.index.inToolbar);
    f.expectText(
        "index entries", joined(s.index.entries),
        joined({"< Document Index >", "Alpha", "First", "Second", "Third", "Beyond the end"}));
    f.expectNumber("index selection at start", s.index.selection, 0);
    f.expectText("status at start", s.status, statusFor(1, 4));

    struct Step {
        int entry;
        std::string status;
    };
    // Entries count from the heading, so 1 is "Alpha" and 4 is "Third". Choosing "Third" or
    // "First" gives the same status, since it names the page's first and last bookmark and leaves
    // out "Second". Entry 5 lands on page 4 without a summary, because its bookmark belongs to
    // page 9. Entry 0 follows it to show that the page stays.
    const Step steps[] = {
        {1, statusFor(2, 4, "Alpha")},
        {4, statusFor(3, 4, "First ... Third")},
        {5, statusFor(4, 4)},  // a bookmark past the end leads to the last page
        {0, statusFor(4, 4)},  // the first entry leads nowhere
        {2, statusFor(3, 4, "First ... Third")},
    };
    for (const Step& step : steps) {
        std::string what = "after choosing entry " + std::to_string(step.entry) + ": ";
        if (!session.step(session.driver().chooseIndex(step.entry), what)) return;
        s = session.look();
        f.expectText(what + "status", s.status, step.status);
        // The box goes back to its heading after each choice. This also means the same bookmark
        // can be chosen again later as a fresh change of selection.
        f.expectNumber(what + "index selection", s.index.selection, 0);
    }
    session.close();
}

// A document whose title and bookmark titles are carried in UTF-16: the
// caption, the index box and the status bar show them in their own script.
void multilingualTexts(Session& session, Findings& f) {
    if (!session.open(multilingualDocument())) return;
    WindowSnapshot s = session.look();
    // Expected texts outside ASCII are spelled as UTF-8 bytes, the form in which they are compared
    // with the snapshot. The compiler's idea of the source file's encoding then has no say in the
    // result.
    const std::string summary = "\xE6\xA6\x82\xE8\xA6\x81 \xF0\x9F\x93\x84";  // 概要 📄
    f.expectText("caption", s.caption,
                 "Mehrsprachig \xE2\x80\x93 \xD0\x9E\xD1\x82\xD1\x87\xD1\x91\xD1\x82 "
                 "\xE5\xA0\xB1\xE5\x91\x8A");
    f.expectText("index entries", joined(s.index.entries),
                 joined({"< Document Index >", "Seite 1", summary, "Seite 2"}));
    f.expectText("status at start", s.status, statusFor(1, 2, "Seite 1 ... " + summary));
    // Σελίδα, 幅に合わせる: the header's fit texts in their UTF-16 form.
    f.expectText(
        "zoom entries", joined(s.zoom.entries),
        joined({"\xE5\xB9\x85\xE3\x81\xAB\xE5\x90\x88\xE3\x82\x8F\xE3\x81\x9B\xE3\x82\x8B",
                "\xCE\xA3\xCE\xB5\xCE\xBB\xCE\xAF\xCE\xB4\xCE\xB1", "75%", "100%", "125%"}));
    // Entry 3 comes after the heading and the two bookmarks of page 1. Its page has a single
    // bookmark, so the status shows that title alone, without the " ... " seen on page 1.
    if (!session.step(session.driver().chooseIndex(3), "after choosing page 2: ")) return;
    s = session.look();
    f.expectText("status on page 2", s.status, statusFor(2, 2, "Seite 2"));
    session.close();
}

// The status bar along the whole bottom edge, the page area between toolbar
// and status bar.
void expectLayout(Findings& f, const WindowSnapshot& s, const std::string& when) {
    // Checks relations between the parts and not exact pixels, so it holds at each size tried.
    // expectPageLayout is the stricter check, and the resize loop below uses both.
    std::string what = when + ": ";
    f.expectNumber(what + "status bar bottom", s.statusRect.bottom, s.client.bottom);
    f.expectNumber(what + "status bar left", s.statusRect.left, 0);
    f.expectNumber(what + "status bar right", s.statusRect.right, s.client.right);
    f.expectTrue(what + "page area " + rectText(s.pageArea) + " not between toolbar " +
                     rectText(s.toolbarRect) + " and status bar " + rectText(s.statusRect),
                 s.pageArea.top >= s.toolbarRect.bottom && s.pageArea.bottom <= s.statusRect.top);
}

void layoutAndScrolling(Session& session, Findings& f) {
    DocumentWriter writer;
    writer.header().setTitle("Landscape");
    writer.header().setInitialZoom(kZoom100);
    // Landscape makes the page wider than it is high, 11 by 8.5 inches, so that suitable window
    // sizes bring out no bar, the vertical bar alone, and both.
    writer.newPage(ZUVO_PAPER_LETTER, ZUVO_LANDSCAPE);
    addContent(writer, 1);
    if (!session.open(writer.finish())) return;
    MainWindowDriver& driver = session.driver();

    // 11 x 8.5 inches at 100% (1056 x 816 pixels at 96 per inch): the whole
    // page, then the full width beside a vertical bar.
    if (!session.resize(1260, 1000)) return;
    WindowSnapshot s = session.look();
    f.expectTrue("scroll bars shown for a page that fits",
                 !s.vertical.visible && !s.horizontal.visible);
    expectPageLayout(f, s, 11, 8.5, 100, "1260x1000");

    if (!session.resize(1260, 700)) return;
    s = session.look();
    f.expectTrue("fitting across only: vertical bar alone expected",
                 s.vertical.visible && !s.horizontal.visible);
    expectPageLayout(f, s, 11, 8.5, 100, "1260x700");

    if (!session.resize(800, 600)) return;
    s = session.look();
    expectLayout(f, s, "800x600");
    // The bars must touch the page area: the vertical one begins at its right edge and the
    // horizontal one at its bottom edge. Their range is 0 to 100, so a position is a percentage of
    // the hidden part of the page, not a count of pixels.
    f.expectTrue("both bars expected at 800x600", s.vertical.visible && s.horizontal.visible);
    f.expectNumber("vertical bar left", s.vertical.rect.left, s.pageArea.right);
    f.expectNumber("horizontal bar top", s.horizontal.rect.top, s.pageArea.bottom);
    for (const ScrollBarState* bar : {&s.vertical, &s.horizontal}) {
        f.expectNumber("bar range low", bar->low, 0);
        f.expectNumber("bar range high", bar->high, 100);
    }

    struct Step {
        int request;
        int thumb;
        int position;
    };
    // A line moves by 3 and a page by 15: 0, 3, 18, 15, 0. Positions stop at the ends, so 90 plus
    // a page is 100. Dragging the thumb (SB_THUMBTRACK) leaves the position alone until it is let
    // go (SB_THUMBPOSITION), and SB_BOTTOM changes nothing. The last row leaves the bar at 30,
    // away from both ends, for the click further down.
    const Step steps[] = {
        {SB_LINEDOWN, 0, 3},        {SB_PAGEDOWN, 0, 18},  {SB_LINEUP, 0, 15},
        {SB_PAGEUP, 0, 0},          {SB_LINEUP, 0, 0},     {SB_THUMBTRACK, 50, 0},
        {SB_THUMBPOSITION, 60, 60}, {SB_BOTTOM, 0, 60},    {SB_PAGEDOWN, 0, 75},
        {SB_PAGEDOWN, 0, 90},       {SB_PAGEDOWN, 0, 100}, {SB_LINEDOWN, 0, 100},
        {SB_THUMBPOSITION, 30, 30},
    };
    // One table serves both bars because Windows gives the horizontal requests the same numbers:
    // SB_LINELEFT equals SB_LINEUP, SB_PAGERIGHT equals SB_PAGEDOWN.
    for (int barId : {IDC_VERTICAL_BAR, IDC_HORIZONTAL_BAR}) {
        std::string name = barId == IDC_VERTICAL_BAR ? "vertical" : "horizontal";
        for (const Step& step : steps) {
            std::string what = name + " request " + std::to_string(step.request) + "/" +
                               std::to_string(step.thumb);
            if (!session.step(driver.scroll(barId, step.request, step.thumb), what)) return;
            s = session.look();
            const ScrollBarState& bar = barId == IDC_VERTICAL_BAR ? s.vertical : s.horizontal;
            f.expectNumber("position after " + what, bar.position, step.position);
        }
    }

    // The last size is 800x600 again, so the minimise check and the click that follow run on a
    // window where both bars are shown.
    for (const SIZE size : {SIZE{900, 700}, SIZE{640, 480}, SIZE{800, 600}}) {
        if (!session.resize(size.cx, size.cy)) return;
        s = session.look();
        std::string when = std::to_string(size.cx) + "x" + std::to_string(size.cy);
        expectLayout(f, s, when);
        expectPageLayout(f, s, 11, 8.5, 100, when);
    }

    // A copy, because s is overwritten while the window is minimised. Restoring must bring back
    // the same status, zoom and page area, not just a visible window.
    WindowSnapshot before = s;
    if (!session.step(driver.show(SW_MINIMIZE), "minimise")) return;
    s = session.look();
    f.expectTrue("not iconic after minimising", s.iconic);
    if (!session.step(driver.show(SW_RESTORE), "restore")) return;
    s = session.look();
    f.expectTrue("iconic after restoring", !s.iconic);
    f.expectTrue("hidden after restoring", s.visible);
    f.expectText("status after restoring", s.status, before.status);
    f.expectText("zoom box after restoring", s.zoom.text, before.zoom.text);
    f.expectText("page area after restoring", rectText(s.pageArea), rectText(before.pageArea));
    expectLayout(f, s, "restored");

    // A click moves both bars toward the clicked point (taken in the main
    // window's client area), then zooms in; the new layout keeps the positions.
    POINT at = centreOf(s.pageArea);
    long pw = rnd(11.0 * screenPixelsPerInch(LOGPIXELSX));
    long ph = rnd(8.5 * screenPixelsPerInch(LOGPIXELSY));
    // The pixels scrolled off at the left: the position's share of what does not fit. With a page
    // of 1056, an area of 750 and position 30, that is 0.30 * 306 = 91.8, so 92. The page size is
    // taken at 100%, the zoom before the click.
    long ox = rnd(s.horizontal.position / 100.0 * (pw - (s.pageArea.right - s.pageArea.left)));
    long oy = rnd(s.vertical.position / 100.0 * (ph - (s.pageArea.bottom - s.pageArea.top)));
    // The clicked point as a percentage of the page, held within 0 to 100. Continuing the example,
    // with the area starting at 12 its centre is at 387, and (92 + 387) * 100 / 1056 = 45.4 gives
    // position 45. The area's left offset of 12 stays in the sum, as the point is in client
    // coordinates.
    long across = std::min(100L, std::max(0L, rnd((ox + at.x) * 100.0 / pw)));
    long down = std::min(100L, std::max(0L, rnd((oy + at.y) * 100.0 / ph)));
    if (!session.step(driver.click(true, at), "left click on the page")) return;
    s = session.look();
    f.expectText("zoom box after the click", s.zoom.text, "120%");
    f.expectNumber("horizontal position after the click", s.horizontal.position, across);
    f.expectNumber("vertical position after the click", s.vertical.position, down);
    expectPageLayout(f, s, 11, 8.5, 120, "after the click");
    session.close();
}

void fitZoomsFollowTheWindow(Session& session, Findings& f) {
    DocumentOptions o;
    o.initialZoom = kZoomFitWindow;
    if (!session.open(document(o))) return;
    // Letter portrait: 8.5 x 11 inches. The fit is taken anew at every size.
    for (const SIZE size : {SIZE{1000, 760}, SIZE{1200, 980}, SIZE{600, 900}, SIZE{700, 420}}) {
        if (!session.resize(size.cx, size.cy)) return;
        WindowSnapshot s = session.look();
        std::string when =
            "Fit Window at " + std::to_string(size.cx) + "x" + std::to_string(size.cy);
        f.expectText(when + ": zoom box", s.zoom.text, "Fit Window");
        // The percentage is not shown by the window, so it is worked out from the snapshot and
        // checked through the layout it leads to.
        expectPageLayout(f, s, 8.5, 11, fitWindowPercent(s, 8.5, 11), when);
    }
    if (!session.resize(1000, 760) ||
        !session.step(session.driver().chooseZoom(0), "choose Fit Width")) {
        return;
    }
    WindowSnapshot s = session.look();
    f.expectText("zoom box at Fit Width", s.zoom.text, "Fit Width");
    expectPageLayout(f, s, 8.5, 11, fitWidthPercent(s, 8.5), "Fit Width at 1000x760");
    session.close();
}

// Enter and Escape (the dialog's default buttons) leave the window open; the
// system menu's Close ends the viewer like the Close command.
// The wheel and the keys, sent through the system's input queue as a
// person's hands send them.
POINT pageCentre(const WindowSnapshot& s) {
    return POINT{(s.pageArea.left + s.pageArea.right) / 2,
                 (s.pageArea.top + s.pageArea.bottom) / 2};
}

void wheelAndKeys(Session& session, Findings& f) {
    DocumentOptions o;
    o.pages = 3;
    o.initialZoom = kZoom100;
    if (!session.open(document(o))) return;
    MainWindowDriver& driver = session.driver();
    // Letter at 100 % is taller and wider than the page area at this size.
    if (!session.resize(800, 600)) return;
    WindowSnapshot s = session.look();
    if (!s.vertical.visible || !s.horizontal.visible) {
        f.add("both bars expected at 800x600");
        return;
    }
    // Taken once, for all wheel turns. The window keeps its size for the rest of the case.
    const POINT centre = pageCentre(s);
    // Refreshes the shared s before comparing, and later code reads s after calling it: the Page
    // Down loop and the sideways check both start from the position it left behind.
    auto where = [&](const std::string& what, int page, int vertical) {
        s = session.look();
        f.expectText(what + ": status", s.status, statusFor(page, 3));
        f.expectNumber(what + ": vertical position", s.vertical.position, vertical);
    };
    // One notch is 120. Negative turns go down, or to the left when horizontal is set. The
    // modifiers are held for this one turn.
    auto wheel = [&](int delta, bool horizontal = false, bool control = false, bool shift = false) {
        return session.step(driver.turnWheel(centre, delta, horizontal, control, shift),
                            "turn the wheel by " + std::to_string(delta));
    };
    // The keys are pressed one after another with the same modifiers. The list must not be empty,
    // as the message takes its first key.
    auto keys = [&](std::vector<WORD> pressed, bool control = false, bool shift = false) {
        return session.step(driver.pressKeys(pressed, control, shift),
                            "press key " + std::to_string(pressed.front()));
    };

    // Three lines of three units a notch (the system's setting); small
    // deltas of a fine wheel add up to a notch.
    if (!wheel(-120)) return;
    where("one notch down", 1, 9);
    // Two turns of 40 make 80, short of a notch, so the position stays at 9. The third completes
    // 120 and moves it by 9 to 18. The checks show that the remainder is kept between turns and
    // that parts of a notch do not scroll by themselves.
    for (int i = 0; i < 2; ++i)
        if (!wheel(-40)) return;
    where("two thirds of a notch", 1, 9);
    if (!wheel(-40)) return;
    where("the third third", 1, 18);
    if (!wheel(120)) return;
    where("one notch up", 1, 9);
    if (!keys({VK_DOWN, VK_DOWN})) return;
    where("two arrows down", 1, 15);
    if (!keys({VK_UP})) return;
    where("an arrow up", 1, 12);

    // Page Down steps a screen at a time to the bottom, then turns the page.
    for (int presses = 1; presses <= 40 && s.vertical.position < 100; ++presses) {
        int before = s.vertical.position;
        if (!keys({VK_NEXT})) return;
        s = session.look();
        std::string what = "page down " + std::to_string(presses);
        f.expectText(what + ": status", s.status, statusFor(1, 3));
        if (s.vertical.position < std::min(100, before + 4)) {
            f.add(what + " moved from " + std::to_string(before) + " to " +
                  std::to_string(s.vertical.position) + ", not a screen");
            return;
        }
    }
    // Turning past an edge enters the neighbouring page at the near end: page 2 at position 0
    // going down, page 1 at 100 going up. Keys and wheel have to agree, so the same two moves are
    // made with each.
    if (!keys({VK_NEXT})) return;
    where("page down at the bottom", 2, 0);
    if (!keys({VK_PRIOR})) return;
    where("page up at the top", 1, 100);
    if (!wheel(-120)) return;
    where("the wheel past the bottom", 2, 0);
    if (!wheel(120)) return;
    where("the wheel past the top", 1, 100);

    // Sideways: Shift with the wheel, and a tilt.
    int across = s.horizontal.position;
    if (!wheel(-120, false, false, true)) return;
    s = session.look();
    f.expectNumber("shift+wheel moves right", s.horizontal.position, across + 9);
    if (!wheel(-120, true)) return;
    s = session.look();
    f.expectNumber("a tilt to the left moves back", s.horizontal.position, across);

    // The zoom: Ctrl with the wheel and the plus, minus and 0 keys step as
    // clicks on the page do.
    struct ZoomStep {
        const char* what;
        std::function<bool()> send;
        const char* zoom;
    } zoomSteps[] = {
        {"ctrl+wheel up", [&] { return wheel(120, false, true); }, "120%"},
        {"ctrl+wheel down", [&] { return wheel(-120, false, true); }, "100%"},
        {"ctrl+plus", [&] { return keys({VK_OEM_PLUS}, true); }, "120%"},
        {"ctrl+minus twice",
         [&] {
             return keys({VK_SUBTRACT, VK_OEM_MINUS}, true);
         },
         "80%"},
        {"ctrl+0", [&] { return keys({'0'}, true); }, "100%"},
    };
    for (const ZoomStep& step : zoomSteps) {
        if (!step.send()) return;
        s = session.look();
        f.expectText(std::string(step.what) + ": zoom box", s.zoom.text, step.zoom);
    }

    struct PageStep {
        std::vector<WORD> keys;
        bool control;
        int page;
    } pageSteps[] = {
        {{VK_END}, false, 3}, {{VK_HOME}, false, 1},           {{VK_NEXT}, true, 2},
        {{VK_NEXT}, true, 3}, {{VK_PRIOR, VK_PRIOR}, true, 1},
    };
    for (const PageStep& step : pageSteps) {
        if (!keys(step.keys, step.control)) return;
        s = session.look();
        f.expectText("key " + std::to_string(step.keys.front()) + ": status", s.status,
                     statusFor(step.page, 3));
    }

    // Enter and Escape do nothing in the main window.
    WindowSnapshot before = session.look();
    if (!keys({VK_RETURN, VK_ESCAPE})) return;
    s = session.look();
    f.expectTrue("window alive after Enter and Escape", driver.windowAlive());
    f.expectText("status after Enter and Escape", s.status, before.status);
    f.expectText("zoom after Enter and Escape", s.zoom.text, before.zoom.text);
    // A dialog that opened by mistake would leave status and zoom unchanged, so it is looked for
    // separately, and its caption and text go into the finding to show what came up.
    if (HWND dialog = findProcessDialog(driver.process().id())) {
        DialogTexts seen = ViewerProcess::messageBoxTexts(dialog);
        f.add("after Enter and Escape a dialog \"" + seen.caption + "\": " + seen.text);
    }

    // Ctrl+G runs Jump to Page: its dialog opens.
    if (!keys({'G'}, true)) return;
    HWND jump = waitForProcessDialog(driver.process().id(), driver.process().handle(),
                                     stepTimeoutMs(), isEntryDialog);
    f.expectTrue("ctrl+g opens the jump dialog", jump != nullptr);
    if (jump != nullptr) {
        // The dialog is cancelled and waited for, so that the close at the end reaches a main
        // window with no dialog before it.
        ViewerProcess::press(jump, IDC_DIALOG_CANCEL);
        waitForWindowGone(jump, stepTimeoutMs());
    }
    session.close();
}

// Find: the dialog's Next and Previous, F3 and Shift+F3, the options, the
// wrap round the document, and the mark over the found text.
void findText(Session& session, Findings& f, const Settings& settings) {
    DocumentWriter writer;
    writer.header().setTitle("Find");
    writer.header().setInitialZoom(kZoom100);
    // Three pages, each with an upper and a lower text, where an empty one is left out. "total"
    // occurs on page 2 in "Total due" and "TOTALLY" and on page 3 in "subtotal", which gives the
    // search table its order: 2, 2, 3 and round again. Page 1 has no match, so the start page
    // differs from the first hit.
    const char* const pages[][2] = {
        {"Alpha invoice", ""}, {"Total due", "TOTALLY different"}, {"", "subtotal"}};
    for (const auto& texts : pages) {
        writer.newPage(ZUVO_PAPER_LETTER, ZUVO_PORTRAIT);
        writer.font("Arial", 12, ZUVO_FONTNORMAL, RGB(0, 0, 0));
        if (*texts[0] != '\0') writer.text(1.0f, 1.0f, texts[0]);
        // The second text low on the page, where the view must scroll to.
        if (*texts[1] != '\0') writer.text(1.0f, texts[0][0] != '\0' ? 2.0f : 10.0f, texts[1]);
    }
    if (!session.open(writer.finish())) return;
    MainWindowDriver& driver = session.driver();
    ViewerProcess& viewer = driver.process();
    const DWORD wait = stepTimeoutMs();
    // Sends to a window of the viewer's process and waits for it to handle the message, up to the
    // time limit or until it is found to hang. Windows carries the string of WM_SETTEXT across the
    // process border. The result tells whether the message was handled; what the control answered
    // is dropped.
    auto send = [&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        DWORD_PTR result = 0;
        return SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, wait,
                                   &result) != 0;
    };
    // Recognises the find dialog by its text field, so another dialog of the same process is not
    // taken for it.
    auto hasFindText = [](HWND w) { return GetDlgItem(w, IDC_FIND_TEXT) != nullptr; };

    if (!session.step(driver.pressKeys({'F'}, true), "press ctrl+f")) return;
    HWND dialog = waitForProcessDialog(viewer.id(), viewer.handle(), wait, hasFindText);
    if (dialog == nullptr) {
        f.add("ctrl+f showed no find dialog");
        return;
    }
    struct Step {
        const char* text;
        bool matchCase, wholeWords;
        int button;
        int page;           // 0: "Text not found" and the page stays
        bool scrolledDown;  // the match lies below the first screen
    } steps[] = {
        {"total", false, false, IDC_FIND_NEXT, 2, false},
        {"total", false, false, IDC_FIND_NEXT, 2, false},  // TOTALLY
        {"total", false, false, IDC_FIND_NEXT, 3, true},   // subtotal
        {"total", false, false, IDC_FIND_NEXT, 2, false},  // round to the start
        {"total", false, false, IDC_FIND_PREVIOUS, 3, true},
        {"total", false, true, IDC_FIND_NEXT, 2, false},  // whole words: Total due only
        {"total", false, true, IDC_FIND_NEXT, 2, false},
        {"zebra", false, false, IDC_FIND_NEXT, 0, false},
        {"TOTAL", true, false, IDC_FIND_NEXT, 2, false},  // TOTALLY
    };
    int page = 1;
    for (const Step& step : steps) {
        std::string what = std::string(step.text) + (step.matchCase ? " case" : "") +
                           (step.wholeWords ? " words" : "") +
                           (step.button == IDC_FIND_NEXT ? " next" : " previous");
        // Copies each char into a 16-bit unit, which is right for ASCII search texts. On Windows
        // wchar_t has the same width, so the wide message can take the buffer.
        const std::u16string text(step.text, step.text + std::strlen(step.text));
        if (!send(GetDlgItem(dialog, IDC_FIND_TEXT), WM_SETTEXT, 0,
                  reinterpret_cast<LPARAM>(text.c_str())) ||
            !send(GetDlgItem(dialog, IDC_FIND_MATCH_CASE), BM_SETCHECK,
                  step.matchCase ? BST_CHECKED : BST_UNCHECKED, 0) ||
            !send(GetDlgItem(dialog, IDC_FIND_WHOLE_WORDS), BM_SETCHECK,
                  step.wholeWords ? BST_CHECKED : BST_UNCHECKED, 0) ||
            !send(dialog, WM_COMMAND, MAKEWPARAM(step.button, BN_CLICKED),
                  reinterpret_cast<LPARAM>(GetDlgItem(dialog, step.button)))) {
            f.add("cannot search for " + what);
            return;
        }
        WindowSnapshot s = session.look();
        if (step.page == 0) {
            f.expectText(what + ": status", s.status, "Text not found");
            continue;
        }
        page = step.page;
        f.expectText(what + ": status", s.status, statusFor(page, 3));
        // Above 50 counts as scrolled down: the match at 10 inches must bring the view to the
        // lower half, and those at 1 and 2 inches must leave it in the upper half.
        f.expectTrue(what + ": scrolled " + std::to_string(s.vertical.position),
                     step.scrolledDown == (s.vertical.position > 50));
    }
    ViewerProcess::press(dialog, IDCANCEL);
    waitForWindowGone(dialog, wait);

    // F3 and Shift+F3 go on with the last search (TOTAL, case matching).
    if (!session.step(driver.pressKeys({VK_HOME}), "press home")) return;
    struct Again {
        bool shift;
        int page;
    } again[] = {{false, 2}, {false, 2}, {true, 2}};
    for (const Again& step : again) {
        if (!session.step(driver.pressKeys({VK_F3}, false, step.shift), "press F3")) return;
        f.expectText(std::string(step.shift ? "shift+" : "") + "F3: status", session.look().status,
                     statusFor(step.page, 3));
    }

    // The mark: "Total due" at one inch from the page's corner, shown at
    // 100 % with the page at its top: the inverted box makes most pixels
    // over the letters dark, where before only their strokes were.
    auto darkOverTotal = [&](const std::string& name) {
        WindowSnapshot s = session.look();
        if (!session.step(driver.repaint(), "repaint")) return -1;
        std::unique_ptr<DibPage> shot = captureWindow(driver.window());
        if (!shot) return -1;
        writeBitmapFile(*shot, settings.screenshots + "\\" + name + ".bmp", 96);
        RECT area = pageAreaInWindowPicture(driver.window(), s);
        const int inch = 96;
        // The text starts one inch from the page's corner, which is 96 pixels at 100% on a screen
        // of 96 per inch. The box lies slightly inside it: 38 wide and 8 high, 304 pixels, so 152
        // dark ones give 50. The 8 in the division below is this height.
        RECT letters{area.left + inch + 2, area.top + inch + 4, area.left + inch + 40,
                     area.top + inch + 12};
        return darkPixels(*shot, letters) * 100 /
               static_cast<int>((letters.right - letters.left) * 8);
    };
    // Going to page 1 first makes page 2 a freshly turned page, shown from its top, as the fixed
    // box over the letters requires.
    if (!session.command(IDM_FIRST_PAGE) || !session.command(IDM_NEXT_PAGE)) return;
    // Page 2 marks TOTALLY now, a line lower; then a search marks "Total".
    int before = darkOverTotal("find_unmarked");
    if (!session.step(driver.pressKeys({'F'}, true), "press ctrl+f")) return;
    dialog = waitForProcessDialog(viewer.id(), viewer.handle(), wait, hasFindText);
    if (dialog == nullptr) {
        f.add("ctrl+f showed no find dialog the second time");
        return;
    }
    // Spelled exactly as on the page, so "Total due" is a match with case matching on too, while
    // TOTALLY is not.
    const std::u16string total = u"Total";
    send(GetDlgItem(dialog, IDC_FIND_TEXT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(total.c_str()));
    send(dialog, WM_COMMAND, MAKEWPARAM(IDC_FIND_NEXT, BN_CLICKED), 0);
    ViewerProcess::press(dialog, IDCANCEL);
    waitForWindowGone(dialog, wait);
    int after = darkOverTotal("find_marked");
    f.expectTrue("dark share over the letters " + std::to_string(before) + "% unmarked, " +
                     std::to_string(after) + "% marked",
                 before >= 0 && before < 45 && after > 55);
    session.close();
}

// A saved copy has no Save item, and Ctrl+S does nothing either.
void withheldKeys(Session& session, Findings& f) {
    DocumentOptions o;
    o.savedCopy = 1;
    if (!session.open(document(o))) return;
    if (!session.step(session.driver().pressKeys({'S'}, true), "press ctrl+s")) return;
    ViewerProcess& viewer = session.driver().process();
    f.expectTrue("no save dialog after ctrl+s in a saved copy",
                 waitForProcessDialog(viewer.id(), viewer.handle(), 1000) == nullptr);
    f.expectTrue("window alive", session.driver().windowAlive());
    session.close();
}

void closePaths(Session& session, Findings& f) {
    if (!session.open(document(DocumentOptions()))) return;
    MainWindowDriver& driver = session.driver();
    // Pressing Enter or Escape in a dialog arrives as these two commands. The window is checked
    // after each, so the finding names the one that closed it.
    for (int id : {IDOK, IDCANCEL}) {
        std::string what = "command " + std::to_string(id);
        if (!session.step(driver.command(id), what)) return;
        if (!driver.windowAlive()) {
            f.add("window gone after " + what);
            return;
        }
    }
    WindowSnapshot s = session.look();
    f.expectText("status after the default buttons", s.status, statusFor(1, 1));
    // Other cases end with the Close command; this one takes the system menu's way, which reaches
    // the window as a different message.
    session.closeWith(WM_SYSCOMMAND, SC_CLOSE);
}

// Takes a picture of the window, keeps it, and checks that the page area
// shows the page's coloured content.
void screenshot(Session& session, Findings& f, const Settings& settings, const std::string& name) {
    MainWindowDriver& driver = session.driver();
    WindowSnapshot s = session.look();
    // The snapshot is taken first and the window repainted right before the capture, so the
    // picture shows current content while the page area from the snapshot still applies.
    if (!session.step(driver.repaint(), "repaint before " + name)) return;
    std::unique_ptr<DibPage> shot = captureWindow(driver.window());
    if (!shot) {
        f.add("cannot capture " + name);
        return;
    }
    std::string path = settings.screenshots + "\\" + name + ".bmp";
    // A picture that cannot be written is reported, but the check of its content goes on, since it
    // works on the capture in memory.
    if (!writeBitmapFile(*shot, path, 96)) f.add("cannot write " + path);
    RECT page = pageAreaInWindowPicture(driver.window(), s);
    // Counts inside the page area, so colours in the toolbar or the frame do not help. A blank or
    // missing page falls below 100, since the colour comes from the block and text that addContent
    // draws.
    int coloured = colouredPixels(*shot, page);
    if (coloured < 100) {
        f.add(name + ": only " + std::to_string(coloured) + " coloured pixels in the page area " +
              rectText(page));
    }
}

void screenshots(Session& session, Findings& f, const Settings& settings) {
    DocumentWriter writer;
    writer.header().setTitle("Pictures");
    writer.header().setInitialZoom(kZoomFitWindow);
    writer.newPage();
    addContent(writer, 1);
    // Two pages of different orientation give three distinct pictures: a whole page fitted to the
    // window, a page cut off by both bars, and a page much smaller than the window.
    writer.newPage(ZUVO_PAPER_LETTER, ZUVO_LANDSCAPE);
    addContent(writer, 2);
    if (!session.open(writer.finish())) return;
    MainWindowDriver& driver = session.driver();
    f.expectText("zoom box at start", session.look().zoom.text, "Fit Window");
    screenshot(session, f, settings, "letter_fit_window");

    if (!session.command(IDM_NEXT_PAGE) || !session.step(driver.chooseZoom(3), "choose 100%") ||
        !session.resize(800, 600)) {
        return;
    }
    WindowSnapshot s = session.look();
    f.expectTrue("landscape at 100% in 800x600 without both bars",
                 s.vertical.visible && s.horizontal.visible);
    screenshot(session, f, settings, "landscape_100_scroll_bars");

    if (!session.step(driver.typeZoom("25"), "type 25")) return;
    f.expectText("zoom box", session.look().zoom.text, "25%");
    screenshot(session, f, settings, "page_25_percent");
    session.close();
}

struct Case {
    const char* name;
    // Takes the settings as well, because the cases that write pictures need the folder.
    std::function<void(Session&, Findings&, const Settings&)> run;
};

// Adapts a case without settings to the signature of Case::run. The function is a template
// argument, so plain<F> is an ordinary function that can stand in the table. A case that needs the
// settings, such as findText, is entered directly.
template <void (*F)(Session&, Findings&)>
void plain(Session& s, Findings& f, const Settings&) {
    F(s, f);
}

// A new case has to be entered here to run at all. The name is what e2eCases hands to the runner,
// so it should stay unique.
const Case kCases[] = {
    {"default_texts_one_page", plain<defaultTextsOnePage>},
    {"multi_page_navigation", plain<multiPageNavigation>},
    {"zoom_box_and_clicks", plain<zoomBoxAndClicks>},
    {"interface_texts", plain<interfaceTexts>},
    {"saved_copy_withholds_output", plain<savedCopyWithholdsOutput>},
    {"package_withholds_output", plain<packageWithholdsOutput>},
    {"fax_without_mail", plain<faxWithoutMail>},
    {"document_index", plain<documentIndex>},
    {"multilingual_texts", plain<multilingualTexts>},
    {"layout_and_scrolling", plain<layoutAndScrolling>},
    {"fit_zooms_follow_the_window", plain<fitZoomsFollowTheWindow>},
    {"wheel_and_keys", plain<wheelAndKeys>},
    {"withheld_keys", plain<withheldKeys>},
    {"find_text", findText},
    {"close_paths", plain<closePaths>},
    {"screenshots", screenshots},
};

// One viewer session per case; screenshots go to the folder given.
std::vector<E2eCase> e2eCases(const std::string& screenshotFolder) {
    std::vector<E2eCase> cases;
    for (const Case& c : kCases) {
        // Captures copies, since the runner calls the function after e2eCases has returned and the
        // folder parameter is gone by then. The viewer's path is not known until the call.
        cases.push_back({c.name, [c, screenshotFolder](const std::string& viewer) {
                             const Settings settings = {viewer, screenshotFolder};
                             Findings findings;
                             {
                                 // The inner block ends the session, and with it a viewer that is
                                 // still running, before the findings are read. findings is
                                 // declared outside because the session refers to it until its
                                 // last moment.
                                 Session session(settings, findings);
                                 c.run(session, findings, settings);
                             }
                             return findings.text();
                         }});
    }
    return cases;
}

std::string defaultScreenshotFolder() {
    return programFolder() + "\\screenshots";
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    // "--screenshots <folder>" after the viewer is the driver's own; the
    // runner gets the rest.
    std::string screenshots = zuvo::defaultScreenshotFolder();
    // Keeps the program's name and the viewer's path as they are, or just the name when nothing
    // else was given. The option is looked for from the third argument on, so it has to come after
    // the viewer.
    std::vector<char*> rest(argv, argv + std::min(argc, 2));
    for (int i = 2; i < argc; ++i) {
        // The folder is consumed together with the option: "viewer --screenshots out find_text"
        // leaves the viewer and find_text for the runner. An option with nothing after it is
        // passed on like any other argument.
        if (std::string(argv[i]) == "--screenshots" && i + 1 < argc) {
            screenshots = zuvo::windowsPath(argv[++i]);
        } else {
            rest.push_back(argv[i]);
        }
    }
    // The result is not looked at, as the folder usually exists from an earlier run. Just the last
    // part of the path is created; its parent must be there already.
    CreateDirectoryA(screenshots.c_str(), nullptr);
    return zuvo::runE2eCases(static_cast<int>(rest.size()), rest.data(),
                             zuvo::e2eCases(screenshots));
}
