#include "viewer/win32/draw_page.h"

#include <string>
#include <vector>

#include "render/page_renderer.h"
#include "render/startup_values.h"
#include "render/unknown_code_message.h"
#include "render/win32/gdi_device.h"
#include "render/win32/rendering_startup.h"
#include "render/win32/temp_directory.h"
#include "viewer/win32/menu_texts.h"
#include "viewer/win32/message_box.h"
#include "viewer/win32/viewer_state.h"
#include "win32/wide_text.h"
#include "win32/win32_file_access.h"

namespace zuvo {

namespace {

// The renderer's way back into the viewer's state.
class ViewerRenderHost : public RenderHost {
  public:
    ViewerRenderHost(ViewerState& state, bool printing) : state_(state), printing_(printing) {}

    void layOutForPage(const PageGeometry& geometry) override {
        ApplyPageSetup(geometry.setup);
        if (state_.pageView.layOut) state_.pageView.layOut();
    }
    double zoom() const override { return state_.pageView.zoom; }
    void interfaceText(int16_t number, const std::string& text) override {
        // A menu title or the zoom label changes on screen at once.
        showInterfaceText(number,
                          state_.interfaceTexts.setInterfaceText(number, utf8FromAnsi(text)));
    }
    void unknownRecordCode(int16_t) override {
        // A print job says it once and goes on; the screen says it for every
        // drawing of such a page.
        if (printing_) {
            if (state_.printJob.unknownCodeReported) return;
            state_.printJob.unknownCodeReported = true;
        }
        showMessage(unknownCodeMessage(kDownloadPageAddress));
    }
    FileAccess& files() override { return files_; }
    std::string temporaryDirectory() override { return systemTempDirectory(); }
    std::string documentFileName(const std::string& stored) override {
        return utf8FromAnsi(stored);
    }

  private:
    ViewerState& state_;
    bool printing_;
    Win32FileAccess files_;
};

}  // namespace

void ApplyPageSetup(const PageSetup& setup) {
    PageViewState& view = viewerState().pageView;
    view.geometry = PageGeometry{setup, pageSizeInches(setup.paperSize, setup.landscape)};
    ScreenResolution screen = desktopResolution();
    view.screenResolutionX = screenResolutionOrDefault(screen.horizontal);
    view.screenResolutionY = screenResolutionOrDefault(screen.vertical);
}

void initViewerRendering() {
    ViewerState& state = viewerState();
    RenderingStartup values = InitRendering();
    state.pageView.screenResolutionX = values.screen.horizontal;
    state.pageView.screenResolutionY = values.screen.vertical;
    state.rendering.decimalSeparator = values.decimalSeparator;
}

PageStart DrawPage(HDC dc, const RenderTarget& target) {
    ViewerState& state = viewerState();
    // A copy: the message box of an unknown code runs a message loop, and a
    // page drawn from inside it would replace the document's page buffer.
    std::vector<uint8_t> pageBytes;
    if (state.document.isOpen()) pageBytes = state.document.reader->currentPageBytes(target.page);
    ViewerRenderHost host(state, target.printer);
    return DrawPageBytes(dc, target, pageBytes, host);
}

PageStart DrawPageBytes(HDC dc, const RenderTarget& target, const std::vector<uint8_t>& pageBytes,
                        RenderHost& host) {
    ViewerState& state = viewerState();
    RenderSettings settings;
    settings.decimalSeparator = state.rendering.decimalSeparator;
    settings.screenResolutionY = state.pageView.screenResolutionY;
    if (state.document.isOpen()) {
        settings.viewFlags = state.document.reader->header().viewFlags();
        settings.pageCount = documentPageCount();
    }
    GdiDevice device(dc, state.windows.mainWindow);
    return renderPage(device, pageBytes, target, settings, host);
}

}  // namespace zuvo
