// The main window in process: the dialog made from the viewer's own
// resources over a document written here, driven by messages. These tests
// look at what the end-to-end driver cannot see from outside: how often a
// page is rendered, and the page bitmap.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "format/document_writer.h"
#include "tests/support/temp_folder.h"
#include "viewer/viewer_ids.h"
#include "viewer/win32/main_window.h"
#include "viewer/win32/viewer_state.h"
#include "viewer/win32/window_resources.h"
#include "win32/wide_text.h"

namespace zuvo {
namespace {

void pumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

std::vector<uint8_t> pagesDocument(int pages) {
    DocumentWriter writer;
    writer.header().setTitle("  Window test  ");
    writer.header().setInitialZoom(512);  // 100 %
    for (int page = 1; page <= pages; ++page) {
        writer.newPage();
        writer.font("Arial", 24);
        writer.text(1, 1, "Page " + std::to_string(page));
        writer.rect(1, 2, 7.5f, 10, 1, 0x0000ff, 0x00ff00);
    }
    return writer.finish();
}

class MainWindow : public testing::Test {
  protected:
    void TearDown() override {
        if (window_ != nullptr) {
            SendMessageA(window_, WM_CLOSE, 0, 0);
            DestroyWindow(window_);
            pumpMessages();
        }
        ViewerState& state = viewerState();
        releaseWindowResources(state);
        closeDocument(state.document);
        state.windows.mainWindow = nullptr;
        state.pageView = PageViewState();
        state.interfaceTexts = InterfaceTexts();
    }

    // Opens the document and makes the window as start-up does, modeless so
    // that the test keeps the message loop.
    void open(const std::vector<uint8_t>& bytes, SIZE size = SIZE{700, 600}) {
        ASSERT_TRUE(folder_.write("window.zuv", bytes));
        ViewerState& state = viewerState();
        state.startup.instance = GetModuleHandleA(nullptr);
        ASSERT_TRUE(openDocument(state.document, folder_.file("window.zuv"), 0));
        ASSERT_TRUE(state.document.reader->readHeader());
        state.interfaceTexts.loadHeaderTexts(*state.document.reader, utf8FromAnsi);
        startWindows(state);
        window_ = CreateDialogParamA(state.startup.instance, "DLG_MAIN", nullptr, MAINDLGPROC, 0);
        ASSERT_NE(window_, nullptr);
        // The layout depends on the size: one that does not fit a letter page at 100 %.
        SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOMOVE);
        pumpMessages();
    }

    long renders() const { return viewerState().pageView.renderCount; }
    void command(int id) {
        SendMessageA(window_, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        pumpMessages();
    }
    HWND bar(int id) const { return GetDlgItem(window_, id); }

    TempFolder folder_;
    HWND window_ = nullptr;
};

TEST_F(MainWindow, PaintingAndScrollingNeverRenderThePage) {
    open(pagesDocument(3));
    ASSERT_GE(renders(), 1);
    ViewerState& state = viewerState();
    ASSERT_TRUE(state.pageView.verticalBarShown);

    long before = renders();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    UpdateWindow(window_);
    pumpMessages();
    SendMessageA(window_, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0),
                 reinterpret_cast<LPARAM>(bar(IDC_VERTICAL_BAR)));
    SendMessageA(window_, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 60),
                 reinterpret_cast<LPARAM>(bar(IDC_VERTICAL_BAR)));
    SendMessageA(window_, WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0),
                 reinterpret_cast<LPARAM>(bar(IDC_HORIZONTAL_BAR)));
    pumpMessages();
    EXPECT_EQ(GetScrollPos(bar(IDC_VERTICAL_BAR), SB_CTL), 60);
    EXPECT_EQ(renders(), before);

    // A change of page, zoom or size draws once each; minimising draws
    // nothing and restoring draws again.
    command(IDT_NEXT_PAGE);
    EXPECT_EQ(renders(), before + 1);
    EXPECT_EQ(state.pageView.currentPage, 2);
    HWND zoomBox = state.windows.zoomBox;
    SendMessageA(zoomBox, CB_SETCURSEL, 4, 0);  // 125%
    SendMessageA(window_, WM_COMMAND, MAKEWPARAM(IDC_ZOOM_BOX, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(zoomBox));
    EXPECT_EQ(renders(), before + 2);
    EXPECT_DOUBLE_EQ(state.pageView.zoom, 1.25);
    SetWindowPos(window_, nullptr, 0, 0, 800, 650, SWP_NOZORDER | SWP_NOMOVE);
    pumpMessages();
    EXPECT_EQ(renders(), before + 3);
    ShowWindow(window_, SW_MINIMIZE);
    pumpMessages();
    EXPECT_EQ(renders(), before + 3);
    ShowWindow(window_, SW_RESTORE);
    pumpMessages();
    EXPECT_EQ(renders(), before + 4);
}

TEST_F(MainWindow, NextOnTheLastPageRendersNothing) {
    open(pagesDocument(2));
    command(IDM_LAST_PAGE);
    long before = renders();
    command(IDM_NEXT_PAGE);
    command(IDT_NEXT_PAGE);
    EXPECT_EQ(renders(), before);
    EXPECT_EQ(viewerState().pageView.currentPage, 2);
}

// A tall envelope at Fit Width: the zoomed page is far taller than 17.5
// inches, so the bitmap grows and the bottom of the page is drawn too.
TEST_F(MainWindow, PageBitmapGrowsForATallFitWidthPage) {
    constexpr int16_t kEnvelope10 = 20;  // 4.125 x 9.5 inches
    DocumentWriter writer;
    writer.header().setInitialZoom(0);  // Fit Width
    writer.newPage(kEnvelope10);
    writer.rect(0.5f, 1, 3.5f, 9.2f, 0, 0x00ff00, 0x00ff00);
    open(writer.finish(), SIZE{1250, 900});

    ViewerState& state = viewerState();
    double zoom = state.pageView.zoom;
    ASSERT_GT(zoom, 2.0);
    int zoomedWidth = static_cast<int>(4.125 * 96 * zoom + 0.5);
    int zoomedHeight = static_cast<int>(9.5 * 96 * zoom + 0.5);
    BitmapSize size = state.windows.pageBitmap.size();
    EXPECT_GE(size.width, std::max(1680, zoomedWidth + 2));
    EXPECT_GE(size.height, zoomedHeight + 2);
    // The fill 9 inches down lies beyond the first 1680 rows.
    int y = static_cast<int>(9 * 96 * zoom);
    ASSERT_GT(y, 1700);
    EXPECT_EQ(GetPixel(state.windows.pageBitmap.dc(), static_cast<int>(2 * 96 * zoom), y),
              RGB(0, 255, 0));
}

}  // namespace
}  // namespace zuvo
