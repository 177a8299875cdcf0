// The drawing device over a Windows device context: what the page renderer
// draws through on the screen's page bitmap and on printers.
#pragma once

#include <windows.h>

#include "render/drawing_device.h"
#include "render/page_renderer.h"

namespace zuvo {

class GdiDevice : public DrawingDevice {
  public:
    // Bitmaps reach the screen through a memory device context made
    // compatible with bitmapWindow's; with no window (no main window yet,
    // tools, tests) the screen's own device context stands in.
    explicit GdiDevice(HDC dc, HWND bitmapWindow = nullptr)
        : dc_(dc), bitmapWindow_(bitmapWindow) {}

    HDC dc() const { return dc_; }

    DeviceObject createFont(const LogicalFont& font) override;
    DeviceObject createPen(int32_t width, uint32_t colour) override;
    DeviceObject createSolidBrush(uint32_t colour) override;
    DeviceObject select(DeviceObject object) override;
    void deleteObject(DeviceObject object) override;

    int32_t textWidth(const std::string& text) override;
    int32_t textWidth(const std::u16string& text) override;
    TextMetrics textMetrics() override;
    int32_t screenCellHeight(const LogicalFont& font) override;
    void setTextColour(uint32_t colour) override;
    void setTransparentBackground() override;
    void setTextAlign(TextAlign align) override;
    void textOut(int32_t x, int32_t y, const std::string& text) override;
    void textOut(int32_t x, int32_t y, const std::u16string& text) override;
    void clippedTextOut(int32_t x, int32_t y, const DeviceRect& box,
                        const std::string& text) override;

    void moveTo(int32_t x, int32_t y) override;
    void lineTo(int32_t x, int32_t y) override;
    void rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;

    DeviceObject loadBitmapFile(const std::string& path, int32_t& width, int32_t& height) override;
    bool stretchBitmap(DeviceObject bitmap, int32_t left, int32_t top, int32_t width,
                       int32_t height, bool printerPath) override;

    bool resetDevice(const uint8_t* deviceMode, size_t size) override;
    bool startPage() override;

  private:
    HDC dc_;
    HWND bitmapWindow_;
};

// Where a printer's pages go: its dots per inch, and offsets of minus its
// unprintable margin, so that page positions count from the paper's corner.
// Measured once a job has started; page and device-mode block are left to
// the caller.
RenderTarget printerTarget(HDC printerDc);

}  // namespace zuvo
