#include "engine/win32/build_preview.h"

#include <cstdlib>

namespace zuvo {

namespace {

constexpr char kWindowClass[] = "zuvoEngineBuildPreview";
constexpr ULONG_PTR kPageFinished = 100;
constexpr ULONG_PTR kBuildFinished = 101;
constexpr ULONG_PTR kProgress = 102;
constexpr ULONG_PTR kViewerReady = 103;
constexpr ULONG_PTR kViewerClosing = 104;
// How long a build message may take the viewer, and how long the end of a
// build waits for a viewer that has not shown its window yet.
constexpr UINT kSendTimeoutMs = 10000;
constexpr DWORD kViewerStartWaitMs = 60000;

HINSTANCE engineInstance() {
    HMODULE module = nullptr;
    GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCSTR>(&engineInstance), &module);
    return module;
}

// A decimal number as the viewer writes its window handle; 0 when the text
// holds none.
long readDecimal(const char* text, size_t size) {
    std::string digits(text, size);
    return std::strtol(digits.c_str(), nullptr, 10);
}

}  // namespace

BuildPreview::BuildPreview() {
    HINSTANCE instance = engineInstance();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &BuildPreview::windowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    // A second registration fails harmlessly: the class is the same.
    RegisterClassA(&windowClass);
    window_ = CreateWindowExA(0, kWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance,
                              nullptr);
    if (window_) SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

BuildPreview::~BuildPreview() {
    if (window_) DestroyWindow(window_);
}

int32_t BuildPreview::windowNumber() const {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(window_));
}

bool BuildPreview::startViewer(const std::u16string& documentPath) {
    process_ = zuvo::startViewer(EndAction::BuildView, documentPath);
    return static_cast<bool>(process_);
}

LRESULT CALLBACK BuildPreview::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    if (message == WM_COPYDATA && lParam != 0) {
        auto* self = reinterpret_cast<BuildPreview*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self) self->received(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void BuildPreview::received(const COPYDATASTRUCT& data) {
    const char* text = static_cast<const char*>(data.lpData);
    const size_t size = text ? data.cbData : 0;
    if (data.dwData == kViewerReady) {
        // Only the window of the viewer this engine started is taken.
        HWND announced = reinterpret_cast<HWND>(static_cast<intptr_t>(readDecimal(text, size)));
        DWORD owner = 0;
        if (announced && IsWindow(announced) && process_ &&
            GetWindowThreadProcessId(announced, &owner) && owner == process_.processId)
            viewer_ = announced;
    } else if (data.dwData == kViewerClosing) {
        viewer_ = nullptr;
        viewerClosed_ = true;
    }
}

void BuildPreview::handleSentMessages() {
    // Peeking lets the messages other threads and processes sent to this
    // thread's windows through; nothing is taken from the caller's queue.
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

void BuildPreview::send(ULONG_PTR code, const std::string& text) {
    handleSentMessages();
    if (!viewer_) return;
    std::vector<char> block(text.begin(), text.end());
    block.push_back('\0');
    COPYDATASTRUCT data = {};
    data.dwData = code;
    data.cbData = static_cast<DWORD>(block.size());
    data.lpData = block.data();
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(viewer_, WM_COPYDATA, reinterpret_cast<WPARAM>(window_),
                             reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, kSendTimeoutMs,
                             &answer) &&
        !IsWindow(viewer_))
        viewer_ = nullptr;
}

void BuildPreview::announcePages() {
    handleSentMessages();
    while (viewer_ && announcedPages_ < finishedPages_.size())
        send(kPageFinished, std::to_string(finishedPages_[announcedPages_++]));
}

void BuildPreview::pageFinished(int32_t pagePosition) {
    finishedPages_.push_back(pagePosition);
    announcePages();
}

bool BuildPreview::viewerGone() const {
    return viewerClosed_ || !process_ ||
           WaitForSingleObject(process_.process.get(), 0) == WAIT_OBJECT_0;
}

void BuildPreview::documentFinished() {
    const DWORD started = GetTickCount();
    while (!viewer_ && !viewerClosed_ && process_ &&
           GetTickCount() - started < kViewerStartWaitMs) {
        // Wakes for messages sent to this thread and for the viewer's end.
        HANDLE process = process_.process.get();
        DWORD woke = MsgWaitForMultipleObjects(1, &process, FALSE, 200, QS_SENDMESSAGE);
        if (woke == WAIT_OBJECT_0) break;
        handleSentMessages();
    }
    announcePages();
    send(kProgress, "100");
    send(kBuildFinished, "");
}

}  // namespace zuvo
