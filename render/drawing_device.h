// What the page renderer needs from a device context: exactly the drawing
// operations it uses. The GDI implementation is the product; a recording
// implementation with fixed metrics lets tests check every coordinate.
#pragma once

#include <cstdint>
#include <string>

namespace zuvo {

// A font, pen, brush or bitmap created on a device; 0 means none (creation failed).
using DeviceObject = uintptr_t;

// A logical-font description, field for field what the platform is handed.
struct LogicalFont {
    int32_t height = 0;  // negative: em height in device units
    int32_t width = 0;
    int32_t escapement = 0;  // tenths of a degree
    int32_t orientation = 0;
    int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    uint8_t charSet = 0;         // ANSI; kDefaultCharSet for Unicode text
    uint8_t outPrecision = 0;    // default
    uint8_t clipPrecision = 0;   // default
    uint8_t quality = 2;         // proof
    uint8_t pitchAndFamily = 0;  // default
    std::string faceName;        // at most 31 characters
};

// The character set that lets the platform's font fallback find glyphs the
// named font lacks; fonts for Unicode text are made with it.
constexpr uint8_t kDefaultCharSet = 1;

struct TextMetrics {
    int32_t height = 0;
    int32_t internalLeading = 0;
    int32_t externalLeading = 0;
};

struct DeviceRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

enum class TextAlign { LeftTop, CentreTop, RightTop };

class DrawingDevice {
  public:
    virtual ~DrawingDevice() = default;

    virtual DeviceObject createFont(const LogicalFont& font) = 0;
    virtual DeviceObject createPen(int32_t width, uint32_t colour) = 0;  // solid
    virtual DeviceObject createSolidBrush(uint32_t colour) = 0;
    // Selects a font, pen or brush and returns the object of the same kind it replaced.
    virtual DeviceObject select(DeviceObject object) = 0;
    virtual void deleteObject(DeviceObject object) = 0;

    // Width in device units of text with the selected font.
    virtual int32_t textWidth(const std::string& text) = 0;
    virtual int32_t textWidth(const std::u16string& text) = 0;  // UTF-16, through the wide calls
    virtual TextMetrics textMetrics() = 0;
    // The cell height in pixels that the screen gives this font, whatever
    // device this is; 0 when it cannot be measured (a device with no screen
    // behind it need not measure).
    virtual int32_t screenCellHeight(const LogicalFont&) { return 0; }
    virtual void setTextColour(uint32_t colour) = 0;
    virtual void setTransparentBackground() = 0;
    virtual void setTextAlign(TextAlign align) = 0;
    virtual void textOut(int32_t x, int32_t y, const std::string& text) = 0;
    virtual void textOut(int32_t x, int32_t y, const std::u16string& text) = 0;
    // Fills box with the background colour, then draws text at (x, y) clipped to it.
    virtual void clippedTextOut(int32_t x, int32_t y, const DeviceRect& box,
                                const std::string& text) = 0;

    virtual void moveTo(int32_t x, int32_t y) = 0;
    virtual void lineTo(int32_t x, int32_t y) = 0;
    virtual void rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;

    // Loads a bitmap file as the platform's image loader does; 0 when it cannot.
    virtual DeviceObject loadBitmapFile(const std::string& path, int32_t& width,
                                        int32_t& height) = 0;
    // Stretches all of a loaded bitmap onto the device (source copy). The
    // printer path goes through a device-independent copy of its pixels and
    // returns false when that buffer cannot be had.
    virtual bool stretchBitmap(DeviceObject bitmap, int32_t left, int32_t top, int32_t width,
                               int32_t height, bool printerPath) = 0;

    // Printer only: resets the device with the changed device-mode block, starts
    // the page. False when the device refuses.
    virtual bool resetDevice(const uint8_t* deviceMode, size_t size) = 0;
    virtual bool startPage() = 0;
};

}  // namespace zuvo
