// A drawing device that records every drawing call in order, with fixed text
// metrics, so that tests can check each coordinate, font, pen and brush. It
// keeps track of the objects it handed out and of what is selected, and notes
// every misuse (selecting a deleted object, deleting one twice or while
// selected) as a fault.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "render/drawing_device.h"

namespace zuvo {

enum class DeviceOp {
    CreateFont,
    CreatePen,
    CreateBrush,
    Select,
    Delete,
    SetTextColour,
    SetTransparentBackground,
    SetTextAlign,
    TextOut,
    ClippedTextOut,
    MoveTo,
    LineTo,
    Rectangle,
    LoadBitmap,
    StretchBitmap,
    ResetDevice,
    StartPage,
};

constexpr size_t kDeviceOpCount = static_cast<size_t>(DeviceOp::StartPage) + 1;

enum class ObjectKind { Font, Pen, Brush, Bitmap };
constexpr size_t kObjectKindCount = 4;

struct DeviceCall {
    DeviceOp op;
    // TextOut, ClippedTextOut, MoveTo, LineTo: the point. Rectangle: left,
    // top, right, bottom. StretchBitmap: left, top, width, height.
    int32_t x = 0, y = 0, x2 = 0, y2 = 0;
    DeviceObject object = 0;  // created, selected, deleted, loaded or stretched
    std::string text;         // drawn text (UTF-8 when wide); a bitmap's path
    bool wide = false;        // TextOut through the UTF-16 call
    uint32_t colour = 0;      // SetTextColour
    TextAlign align = TextAlign::LeftTop;
    DeviceRect box;              // ClippedTextOut
    bool printerPath = false;    // StretchBitmap
    std::vector<uint8_t> block;  // ResetDevice: a copy of the block
    // The device's state when the call was made.
    DeviceObject font = 0, pen = 0, brush = 0;
    uint32_t textColour = 0;
    TextAlign textAlign = TextAlign::LeftTop;
};

struct RecordedObject {
    ObjectKind kind = ObjectKind::Font;
    bool own = false;  // the device's own, not created through the interface
    int deletions = 0;
    LogicalFont font;
    int32_t penWidth = 0;
    uint32_t colour = 0;  // pen or brush
};

class RecordingDevice : public DrawingDevice {
  public:
    RecordingDevice();

    // Metrics: every space is spaceWidth units wide, every other byte (or
    // UTF-16 code point) charWidth.
    int32_t charWidth = 7;
    int32_t spaceWidth = 3;
    TextMetrics metrics{12, 2, 1};
    // What the screen gives a font, whatever its description.
    int32_t screenCell = 16;
    // Bitmaps the loader knows: path -> width, height in pixels. The loader
    // itself can be replaced (to look at files written for it).
    std::map<std::string, std::pair<int32_t, int32_t>> bitmaps;
    std::function<bool(const std::string& path, int32_t& width, int32_t& height)> bitmapLoader;
    // Stretches report failure, as when the printer's pixel buffer cannot be had.
    bool stretchFails = false;
    // The printer's answers to a reset and to a page start (recorded either way).
    bool acceptsReset = true;
    bool acceptsPageStart = true;

    // Off: calls are counted but not kept (calls() stays empty), for a run
    // that draws millions of pages and looks only at the counts.
    bool keepCalls = true;

    const std::vector<DeviceCall>& calls() const { return calls_; }
    std::vector<DeviceCall> callsOf(DeviceOp op) const;
    // Calls of one kind made so far, kept or not.
    int callCount(DeviceOp op) const { return counts_[static_cast<size_t>(op)]; }
    void clearCalls() {
        calls_.clear();
        counts_ = {};
    }

    const RecordedObject& object(DeviceObject id) const;
    DeviceObject selected(ObjectKind kind) const;
    DeviceObject ownObject(ObjectKind kind) const;
    // Misuses seen so far, one line each.
    const std::vector<std::string>& faults() const { return faults_; }
    // Objects created through the interface and not deleted yet.
    int liveCreatedObjects() const;
    // The device's own font, pen and brush are selected, and every object
    // created through the interface was deleted exactly once.
    bool restored() const;

    DeviceObject createFont(const LogicalFont& font) override;
    DeviceObject createPen(int32_t width, uint32_t colour) override;
    DeviceObject createSolidBrush(uint32_t colour) override;
    DeviceObject select(DeviceObject object) override;
    void deleteObject(DeviceObject object) override;
    int32_t textWidth(const std::string& text) override;
    int32_t textWidth(const std::u16string& text) override;
    TextMetrics textMetrics() override { return metrics; }
    int32_t screenCellHeight(const LogicalFont&) override { return screenCell; }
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
    DeviceObject add(RecordedObject object);
    // The object of an id handed out, or null.
    RecordedObject* find(DeviceObject id);
    DeviceCall& record(DeviceOp op);
    void fault(const std::string& what, DeviceObject id);

    // Ids are handed out from 1 in order: object id is objects_[id - 1].
    std::vector<RecordedObject> objects_;
    std::array<DeviceObject, kObjectKindCount> selected_{};
    std::array<DeviceObject, kObjectKindCount> own_{};
    std::vector<DeviceCall> calls_;
    std::array<int, kDeviceOpCount> counts_{};
    // Takes the details of a call that is not kept.
    DeviceCall unkept_;
    std::vector<std::string> faults_;
    uint32_t textColour_ = 0;
    TextAlign textAlign_ = TextAlign::LeftTop;
};

}  // namespace zuvo
