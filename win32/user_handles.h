// Owners of the window system's own objects: menus and cursors loaded from
// resources, and hooks, in the style of unique_handle.h.
#pragma once

#include <windows.h>

#include "win32/unique_handle.h"

namespace zuvo {

// A menu not attached to any window: one attached with SetMenu goes with
// its window, so the owner lets go of it then (release()).
struct MenuTraits {
    using Handle = HMENU;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return DestroyMenu(h) != FALSE; }
};

// Cursors from LoadImage without LR_SHARED.
struct CursorTraits {
    using Handle = HCURSOR;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return DestroyCursor(h) != FALSE; }
};

// Hooks set for the program's own thread.
struct HookTraits {
    using Handle = HHOOK;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return UnhookWindowsHookEx(h) != FALSE; }
};

using UniqueMenu = UniqueHandle<MenuTraits>;
using UniqueHook = UniqueHandle<HookTraits>;
using UniqueCursor = UniqueHandle<CursorTraits>;

}  // namespace zuvo
