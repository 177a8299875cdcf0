// Owners of Win32 handles: each closes its handle exactly once, when it goes
// out of scope, so every path out of a function releases what it took.
#pragma once

#include <windows.h>

#include <utility>

namespace zuvo {

template <typename Traits>
class UniqueHandle {
  public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    Handle get() const { return handle_; }
    bool valid() const { return handle_ != Traits::invalid(); }
    explicit operator bool() const { return valid(); }

    Handle release() { return std::exchange(handle_, Traits::invalid()); }
    // Closes the handle held so far; true when there was none or it closed.
    bool reset(Handle handle = Traits::invalid()) {
        Handle old = std::exchange(handle_, handle);
        return old == Traits::invalid() || Traits::close(old);
    }

  private:
    Handle handle_ = Traits::invalid();
};

// CreateFile and the like: INVALID_HANDLE_VALUE when they fail.
struct FileHandleTraits {
    using Handle = HANDLE;
    static Handle invalid() { return INVALID_HANDLE_VALUE; }
    static bool close(Handle h) { return CloseHandle(h) != FALSE; }
};

// Processes, threads, events: null when they fail.
struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return CloseHandle(h) != FALSE; }
};

struct FindHandleTraits {
    using Handle = HANDLE;
    static Handle invalid() { return INVALID_HANDLE_VALUE; }
    static bool close(Handle h) { return FindClose(h) != FALSE; }
};

// Registry keys from RegCreateKeyEx and RegOpenKeyEx.
struct RegistryKeyTraits {
    using Handle = HKEY;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return RegCloseKey(h) == ERROR_SUCCESS; }
};

// Libraries from LoadLibrary.
struct LibraryTraits {
    using Handle = HMODULE;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return FreeLibrary(h) != FALSE; }
};

using UniqueFileHandle = UniqueHandle<FileHandleTraits>;
using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;
using UniqueFindHandle = UniqueHandle<FindHandleTraits>;
using UniqueRegKey = UniqueHandle<RegistryKeyTraits>;
using UniqueLibrary = UniqueHandle<LibraryTraits>;

}  // namespace zuvo
