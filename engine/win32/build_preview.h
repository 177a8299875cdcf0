// Letting the viewer follow a document while it is written: a hidden window
// of the engine's whose handle goes into the document header, the viewer
// started in build mode, and the data-copy messages between the two.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/win32/viewer_launch.h"

namespace zuvo {

class BuildPreview {
  public:
    BuildPreview();
    ~BuildPreview();
    BuildPreview(const BuildPreview&) = delete;
    BuildPreview& operator=(const BuildPreview&) = delete;

    bool created() const { return window_ != nullptr; }
    // The window's handle as the header's notifyWindow holds it.
    int32_t windowNumber() const;

    // Starts the viewer on the document, whose header must be on disk.
    bool startViewer(const std::u16string& documentPath);

    // Build messages; each first handles what the viewer has sent, and goes
    // nowhere while the viewer's window is unknown or gone.
    void pageFinished(int32_t pagePosition);
    // Waits a while for the viewer's window when it has not shown yet, so
    // that a short document is not finished before the viewer can follow.
    void documentFinished();
    // Whether the viewer has ended or said that its window closes.
    bool viewerGone() const;

  private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    void received(const COPYDATASTRUCT& data);
    void handleSentMessages();
    void send(ULONG_PTR code, const std::string& text);
    // Announces the finished pages the viewer has not heard of: those
    // finished before its window showed, too.
    void announcePages();

    HWND window_ = nullptr;
    HWND viewer_ = nullptr;
    StartedViewer process_;
    bool viewerClosed_ = false;
    std::vector<int32_t> finishedPages_;  // their positions
    size_t announcedPages_ = 0;
};

}  // namespace zuvo
