// The document engine's side of build mode, played as a building
// application does it: a hidden top-level window of its own whose handle
// goes into the document header, the growing document rewritten on disk
// page by page, and the data-copy messages exchanged with the viewer.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zuvo {

// One data-copy message the viewer sent to the engine's window.
struct ReceivedMessage {
    ULONG_PTR code = 0;
    std::string text;  // the block's bytes as they came
    DWORD byteCount = 0;
    WPARAM sender = 0;
    // Whether the viewer's main window still existed when it arrived.
    bool viewerWindowAlive = false;
};

class EngineDouble {
  public:
    EngineDouble();
    ~EngineDouble();
    EngineDouble(const EngineDouble&) = delete;
    EngineDouble& operator=(const EngineDouble&) = delete;

    bool created() const { return window_ != nullptr; }
    HWND window() const { return window_; }
    // The handle as the header's notifyWindow holds it.
    int32_t windowNumber() const {
        return static_cast<int32_t>(reinterpret_cast<intptr_t>(window_));
    }

    const std::vector<ReceivedMessage>& received() const { return received_; }
    // The first message of that code so far, or null.
    const ReceivedMessage* firstWithCode(ULONG_PTR code) const;
    int countWithCode(ULONG_PTR code) const;
    // The window whose existence is noted with each message received.
    void watchViewerWindow(HWND viewer) { viewer_ = viewer; }

    // Sends a build message: text plus its NUL, the byte count counting it.
    // False when the viewer did not take it within the wait.
    bool send(HWND viewer, ULONG_PTR code, const std::string& text) const;
    // Sends a block as it is, byteCount bytes of data (none when null).
    bool sendBlock(HWND viewer, ULONG_PTR code, const void* data, DWORD byteCount) const;

  private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    void record(WPARAM sender, const COPYDATASTRUCT* data);

    HWND window_ = nullptr;
    HWND viewer_ = nullptr;
    std::vector<ReceivedMessage> received_;
};

// Writes the whole file over what is there, sharing it with a viewer that
// holds it open; the file ends where bytes end.
bool rewriteSharedFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace zuvo
