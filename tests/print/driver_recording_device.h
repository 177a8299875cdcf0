// A drawing device that passes every call on to a GDI device and records
// what reaches the printer driver: the device-mode fields of each block
// handed to ResetDCA, the paper the printer DC reports right after that
// reset, and the order of resets and page starts.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "render/win32/gdi_device.h"

namespace zuvo {

struct DriverReset {
    bool fieldsPresent = false;  // the block reached as far as dmDefaultSource
    uint32_t fields = 0;
    int16_t orientation = 0;
    int16_t paperSize = 0;
    int16_t defaultSource = 0;
    bool accepted = false;                          // ResetDCA answered with the DC
    int32_t physicalWidth = 0, physicalHeight = 0;  // device units, read after the reset
};

class DriverRecordingDevice : public DrawingDevice {
  public:
    explicit DriverRecordingDevice(HDC dc) : gdi_(dc) {}

    const std::vector<DriverReset>& resets() const { return resets_; }
    // "reset" and "start", in the order the renderer asked for them.
    const std::vector<std::string>& pageCalls() const { return pageCalls_; }
    void clear() {
        resets_.clear();
        pageCalls_.clear();
    }

    DeviceObject createFont(const LogicalFont& font) override { return gdi_.createFont(font); }
    DeviceObject createPen(int32_t width, uint32_t colour) override {
        return gdi_.createPen(width, colour);
    }
    DeviceObject createSolidBrush(uint32_t colour) override {
        return gdi_.createSolidBrush(colour);
    }
    DeviceObject select(DeviceObject object) override { return gdi_.select(object); }
    void deleteObject(DeviceObject object) override { gdi_.deleteObject(object); }

    int32_t textWidth(const std::string& text) override { return gdi_.textWidth(text); }
    int32_t textWidth(const std::u16string& text) override { return gdi_.textWidth(text); }
    TextMetrics textMetrics() override { return gdi_.textMetrics(); }
    int32_t screenCellHeight(const LogicalFont& font) override {
        return gdi_.screenCellHeight(font);
    }
    void setTextColour(uint32_t colour) override { gdi_.setTextColour(colour); }
    void setTransparentBackground() override { gdi_.setTransparentBackground(); }
    void setTextAlign(TextAlign align) override { gdi_.setTextAlign(align); }
    void textOut(int32_t x, int32_t y, const std::string& text) override {
        gdi_.textOut(x, y, text);
    }
    void textOut(int32_t x, int32_t y, const std::u16string& text) override {
        gdi_.textOut(x, y, text);
    }
    void clippedTextOut(int32_t x, int32_t y, const DeviceRect& box,
                        const std::string& text) override {
        gdi_.clippedTextOut(x, y, box, text);
    }

    void moveTo(int32_t x, int32_t y) override { gdi_.moveTo(x, y); }
    void lineTo(int32_t x, int32_t y) override { gdi_.lineTo(x, y); }
    void rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override {
        gdi_.rectangle(left, top, right, bottom);
    }

    DeviceObject loadBitmapFile(const std::string& path, int32_t& width, int32_t& height) override {
        return gdi_.loadBitmapFile(path, width, height);
    }
    bool stretchBitmap(DeviceObject bitmap, int32_t left, int32_t top, int32_t width,
                       int32_t height, bool printerPath) override {
        return gdi_.stretchBitmap(bitmap, left, top, width, height, printerPath);
    }

    bool resetDevice(const uint8_t* deviceMode, size_t size) override;
    bool startPage() override;

  private:
    GdiDevice gdi_;
    std::vector<DriverReset> resets_;
    std::vector<std::string> pageCalls_;
};

}  // namespace zuvo
