/*
 * Exchanges WM_COPYDATA blocks with a viewer through a hidden window tied to its object. Arriving
 * blocks go from windowProcedure to record, which appends copies to received_ for the lookups to
 * search; outgoing ones go from send through sendBlock, with a time limit. Messages from another
 * thread arrive only while the thread that made the window pumps messages or waits in a send, so a
 * test has to do one of these before looking for them.
 */
#include "tests/wine/engine_double.h"

#include "win32/unique_handle.h"

namespace zuvo {

namespace {

constexpr char kWindowClass[] = "zuvo engine double";
constexpr DWORD kSendWaitMs = 60000;

// Registering a name twice fails, so the static runs the call once and each later double gets the
// same answer.
bool registerClassOnce() {
    static const bool registered = [] {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kWindowClass;
        return RegisterClassA(&windowClass) != 0;
    }();
    return registered;
}

}  // namespace

EngineDouble::EngineDouble() {
    if (!registerClassOnce()) return;
    // A normal top-level window, never shown: the viewer only needs a live
    // handle to send to.
    window_ = CreateWindowExA(0, kWindowClass, "engine double", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window_ == nullptr) return;
    // The object pointer goes in before the procedure is switched, so windowProcedure finds it for
    // the first message it gets.
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProcedure));
}

EngineDouble::~EngineDouble() {
    if (window_ != nullptr) DestroyWindow(window_);
}

LRESULT CALLBACK EngineDouble::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    if (message == WM_COPYDATA) {
        auto* self = reinterpret_cast<EngineDouble*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self != nullptr) self->record(wParam, reinterpret_cast<COPYDATASTRUCT*>(lParam));
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void EngineDouble::record(WPARAM sender, const COPYDATASTRUCT* data) {
    ReceivedMessage message;
    message.sender = sender;
    message.viewerWindowAlive = viewer_ != nullptr && IsWindow(viewer_);
    if (data != nullptr) {
        message.code = data->dwData;
        message.byteCount = data->cbData;
        if (data->lpData != nullptr && data->cbData > 0) {
            // Copied with its length, because the block is valid only while the message is being
            // handled and its bytes may include NULs.
            message.text.assign(static_cast<const char*>(data->lpData), data->cbData);
        }
    }
    received_.push_back(message);
}

const ReceivedMessage* EngineDouble::firstWithCode(ULONG_PTR code) const {
    for (const ReceivedMessage& message : received_) {
        // The pointer leads into received_, so a later message can leave it dangling.
        if (message.code == code) return &message;
    }
    return nullptr;
}

int EngineDouble::countWithCode(ULONG_PTR code) const {
    int count = 0;
    for (const ReceivedMessage& message : received_) count += message.code == code ? 1 : 0;
    return count;
}

bool EngineDouble::send(HWND viewer, ULONG_PTR code, const std::string& text) const {
    return sendBlock(viewer, code, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

bool EngineDouble::sendBlock(HWND viewer, ULONG_PTR code, const void* data, DWORD byteCount) const {
    COPYDATASTRUCT block = {};
    block.dwData = code;
    block.cbData = data != nullptr ? byteCount : 0;
    block.lpData = const_cast<void*>(data);
    DWORD_PTR result = 0;
    // True means the viewer's window handled the message in time; its answer in result is not
    // looked at.
    return SendMessageTimeoutA(viewer, WM_COPYDATA, reinterpret_cast<WPARAM>(window_),
                               reinterpret_cast<LPARAM>(&block), SMTO_NORMAL, kSendWaitMs,
                               &result) != 0;
}

bool rewriteSharedFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    if (!bytes.empty() && (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()),
                                      &written, nullptr) ||
                           written != bytes.size())) {
        return false;
    }
    // OPEN_ALWAYS keeps the old length, so the end is set at the write position: 60 bytes over a
    // 100-byte file leave 60, and empty input leaves 0.
    return SetEndOfFile(file.get()) != FALSE;
}

}  // namespace zuvo
