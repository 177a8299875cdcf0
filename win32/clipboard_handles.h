// Owners for handing data to the clipboard and reading it back, in the style
// of unique_handle.h: the clipboard opened for one session, global memory
// blocks until the clipboard takes them, and a block locked while its bytes
// are written or read.
#pragma once

#include <windows.h>

#include "win32/unique_handle.h"

namespace zuvo {

// GlobalAlloc blocks; SetClipboardData takes one over when it succeeds, and
// the owner then lets go of it (release()).
struct GlobalMemoryTraits {
    using Handle = HGLOBAL;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return GlobalFree(h) == nullptr; }
};

using UniqueGlobalMemory = UniqueHandle<GlobalMemoryTraits>;

// The clipboard, opened for a window (null: for this task) and closed when
// the session goes out of scope.
class ClipboardSession {
  public:
    explicit ClipboardSession(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
    ~ClipboardSession() {
        if (open_) CloseClipboard();
    }
    ClipboardSession(const ClipboardSession&) = delete;
    ClipboardSession& operator=(const ClipboardSession&) = delete;

    explicit operator bool() const { return open_; }

  private:
    bool open_;
};

// A global memory block's bytes, locked while the lock lives.
class GlobalMemoryLock {
  public:
    explicit GlobalMemoryLock(HGLOBAL block) : block_(block), bytes_(GlobalLock(block)) {}
    ~GlobalMemoryLock() {
        if (bytes_ != nullptr) GlobalUnlock(block_);
    }
    GlobalMemoryLock(const GlobalMemoryLock&) = delete;
    GlobalMemoryLock& operator=(const GlobalMemoryLock&) = delete;

    void* bytes() const { return bytes_; }
    // What the block holds, which may be more than was asked for.
    SIZE_T size() const { return bytes_ != nullptr ? GlobalSize(block_) : 0; }
    explicit operator bool() const { return bytes_ != nullptr; }

  private:
    HGLOBAL block_;
    void* bytes_;
};

}  // namespace zuvo
