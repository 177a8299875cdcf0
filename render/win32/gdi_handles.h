// Owners of GDI handles and device contexts, in the style of
// win32/unique_handle.h: each gives back what it holds exactly once.
#pragma once

#include <windows.h>

#include "win32/unique_handle.h"

namespace zuvo {

// Fonts, pens, brushes and bitmaps, once no device context holds them.
struct GdiObjectTraits {
    using Handle = HGDIOBJ;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return DeleteObject(h) != FALSE; }
};

// Memory device contexts from CreateCompatibleDC and DCs from CreateDC.
struct CreatedDcTraits {
    using Handle = HDC;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return DeleteDC(h) != FALSE; }
};

// Enhanced metafiles from CloseEnhMetaFile, until the clipboard takes one.
struct EnhMetaFileTraits {
    using Handle = HENHMETAFILE;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return DeleteEnhMetaFile(h) != FALSE; }
};

// A metafile still being recorded (CreateEnhMetaFile): a recording that is
// given up is closed and its metafile deleted. A finished one is release()d
// into CloseEnhMetaFile.
struct MetafileDcTraits {
    using Handle = HDC;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) {
        HENHMETAFILE recorded = CloseEnhMetaFile(h);
        return recorded != nullptr && DeleteEnhMetaFile(recorded) != FALSE;
    }
};

using UniqueGdiObject = UniqueHandle<GdiObjectTraits>;
using UniqueCreatedDc = UniqueHandle<CreatedDcTraits>;
using UniqueEnhMetaFile = UniqueHandle<EnhMetaFileTraits>;
using UniqueMetafileDc = UniqueHandle<MetafileDcTraits>;

// A window's device context (the whole screen's for no window), released
// when it goes out of scope.
class WindowDc {
  public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() {
        if (dc_ != nullptr) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

  private:
    HWND window_;
    HDC dc_;
};

// The device context that BeginPaint gives a window for one WM_PAINT; the
// paint is ended when it goes out of scope, also when there was no context.
class PaintDc {
  public:
    explicit PaintDc(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintDc() { EndPaint(window_, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

  private:
    HWND window_;
    PAINTSTRUCT paint_ = {};
    HDC dc_;
};

// Selects an object into a device context and puts the one it replaced
// back when it goes out of scope.
class ScopedSelection {
  public:
    ScopedSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~ScopedSelection() {
        if (ok()) SelectObject(dc_, previous_);
    }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

    // SelectObject reports failure as null (HGDI_ERROR for regions only).
    bool ok() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace zuvo
