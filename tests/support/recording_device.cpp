#include "tests/support/recording_device.h"

#include "format/unicode_text.h"

#include <stdexcept>
#include <utility>

namespace zuvo {

RecordingDevice::RecordingDevice() {
    for (ObjectKind kind : {ObjectKind::Font, ObjectKind::Pen, ObjectKind::Brush}) {
        RecordedObject own;
        own.kind = kind;
        own.own = true;
        DeviceObject id = add(own);
        own_[static_cast<size_t>(kind)] = id;
        selected_[static_cast<size_t>(kind)] = id;
    }
}

std::vector<DeviceCall> RecordingDevice::callsOf(DeviceOp op) const {
    std::vector<DeviceCall> found;
    for (const DeviceCall& call : calls_) {
        if (call.op == op) found.push_back(call);
    }
    return found;
}

const RecordedObject& RecordingDevice::object(DeviceObject id) const {
    if (id == 0 || id > objects_.size()) throw std::out_of_range("no such device object");
    return objects_[id - 1];
}

RecordedObject* RecordingDevice::find(DeviceObject id) {
    return id == 0 || id > objects_.size() ? nullptr : &objects_[id - 1];
}

DeviceObject RecordingDevice::selected(ObjectKind kind) const {
    return selected_[static_cast<size_t>(kind)];
}

DeviceObject RecordingDevice::ownObject(ObjectKind kind) const {
    return own_[static_cast<size_t>(kind)];
}

int RecordingDevice::liveCreatedObjects() const {
    int live = 0;
    for (const RecordedObject& object : objects_) {
        if (!object.own && object.deletions == 0) ++live;
    }
    return live;
}

bool RecordingDevice::restored() const {
    for (ObjectKind kind : {ObjectKind::Font, ObjectKind::Pen, ObjectKind::Brush}) {
        if (selected(kind) != ownObject(kind)) return false;
    }
    for (const RecordedObject& object : objects_) {
        if (!object.own && object.deletions != 1) return false;
    }
    return true;
}

DeviceObject RecordingDevice::add(RecordedObject object) {
    objects_.push_back(std::move(object));
    return objects_.size();
}

DeviceCall& RecordingDevice::record(DeviceOp op) {
    ++counts_[static_cast<size_t>(op)];
    if (!keepCalls) return unkept_;
    DeviceCall call;
    call.op = op;
    call.font = selected(ObjectKind::Font);
    call.pen = selected(ObjectKind::Pen);
    call.brush = selected(ObjectKind::Brush);
    call.textColour = textColour_;
    call.textAlign = textAlign_;
    calls_.push_back(call);
    return calls_.back();
}

void RecordingDevice::fault(const std::string& what, DeviceObject id) {
    faults_.push_back(what + " " + std::to_string(id));
}

DeviceObject RecordingDevice::createFont(const LogicalFont& font) {
    RecordedObject created;
    created.kind = ObjectKind::Font;
    created.font = font;
    DeviceObject id = add(created);
    record(DeviceOp::CreateFont).object = id;
    return id;
}

DeviceObject RecordingDevice::createPen(int32_t width, uint32_t colour) {
    RecordedObject created;
    created.kind = ObjectKind::Pen;
    created.penWidth = width;
    created.colour = colour;
    DeviceObject id = add(created);
    record(DeviceOp::CreatePen).object = id;
    return id;
}

DeviceObject RecordingDevice::createSolidBrush(uint32_t colour) {
    RecordedObject created;
    created.kind = ObjectKind::Brush;
    created.colour = colour;
    DeviceObject id = add(created);
    record(DeviceOp::CreateBrush).object = id;
    return id;
}

DeviceObject RecordingDevice::select(DeviceObject id) {
    record(DeviceOp::Select).object = id;
    const RecordedObject* selecting = find(id);
    if (!selecting || selecting->deletions > 0) {
        fault("select of a missing or deleted object", id);
        return 0;
    }
    if (selecting->kind == ObjectKind::Bitmap) {
        fault("select of a bitmap", id);
        return 0;
    }
    DeviceObject& slot = selected_[static_cast<size_t>(selecting->kind)];
    DeviceObject replaced = slot;
    slot = id;
    return replaced;
}

void RecordingDevice::deleteObject(DeviceObject id) {
    record(DeviceOp::Delete).object = id;
    RecordedObject* found = find(id);
    if (!found) return fault("delete of an unknown object", id);
    RecordedObject& target = *found;
    if (target.own) return fault("delete of the device's own object", id);
    if (target.deletions > 0) fault("second delete", id);
    if (target.kind != ObjectKind::Bitmap && selected(target.kind) == id)
        fault("delete while selected", id);
    ++target.deletions;
}

int32_t RecordingDevice::textWidth(const std::string& text) {
    int32_t width = 0;
    for (char c : text) width += c == ' ' ? spaceWidth : charWidth;
    return width;
}

int32_t RecordingDevice::textWidth(const std::u16string& text) {
    int32_t width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (codePointStart(text, i) != i) continue;  // the second half of a pair
        width += text[i] == u' ' ? spaceWidth : charWidth;
    }
    return width;
}

void RecordingDevice::setTextColour(uint32_t colour) {
    record(DeviceOp::SetTextColour).colour = colour;
    textColour_ = colour;
}

void RecordingDevice::setTransparentBackground() {
    record(DeviceOp::SetTransparentBackground);
}

void RecordingDevice::setTextAlign(TextAlign align) {
    record(DeviceOp::SetTextAlign).align = align;
    textAlign_ = align;
}

void RecordingDevice::textOut(int32_t x, int32_t y, const std::string& text) {
    DeviceCall& call = record(DeviceOp::TextOut);
    call.x = x;
    call.y = y;
    call.text = text;
}

void RecordingDevice::textOut(int32_t x, int32_t y, const std::u16string& text) {
    DeviceCall& call = record(DeviceOp::TextOut);
    call.x = x;
    call.y = y;
    call.text = utf8FromUtf16(text);
    call.wide = true;
}

void RecordingDevice::clippedTextOut(int32_t x, int32_t y, const DeviceRect& box,
                                     const std::string& text) {
    DeviceCall& call = record(DeviceOp::ClippedTextOut);
    call.x = x;
    call.y = y;
    call.box = box;
    call.text = text;
}

void RecordingDevice::moveTo(int32_t x, int32_t y) {
    DeviceCall& call = record(DeviceOp::MoveTo);
    call.x = x;
    call.y = y;
}

void RecordingDevice::lineTo(int32_t x, int32_t y) {
    DeviceCall& call = record(DeviceOp::LineTo);
    call.x = x;
    call.y = y;
}

void RecordingDevice::rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    DeviceCall& call = record(DeviceOp::Rectangle);
    call.x = left;
    call.y = top;
    call.x2 = right;
    call.y2 = bottom;
}

DeviceObject RecordingDevice::loadBitmapFile(const std::string& path, int32_t& width,
                                             int32_t& height) {
    bool loaded = false;
    if (bitmapLoader) {
        loaded = bitmapLoader(path, width, height);
    } else if (auto it = bitmaps.find(path); it != bitmaps.end()) {
        width = it->second.first;
        height = it->second.second;
        loaded = true;
    }
    DeviceObject id = 0;
    if (loaded) {
        RecordedObject bitmap;
        bitmap.kind = ObjectKind::Bitmap;
        id = add(bitmap);
    }
    DeviceCall& call = record(DeviceOp::LoadBitmap);
    call.text = path;
    call.object = id;
    return id;
}

bool RecordingDevice::stretchBitmap(DeviceObject bitmap, int32_t left, int32_t top, int32_t width,
                                    int32_t height, bool printerPath) {
    DeviceCall& call = record(DeviceOp::StretchBitmap);
    call.object = bitmap;
    call.x = left;
    call.y = top;
    call.x2 = width;
    call.y2 = height;
    call.printerPath = printerPath;
    const RecordedObject* stretched = find(bitmap);
    if (!stretched || stretched->kind != ObjectKind::Bitmap || stretched->deletions > 0)
        fault("stretch of a missing bitmap", bitmap);
    return !stretchFails;
}

bool RecordingDevice::resetDevice(const uint8_t* deviceMode, size_t size) {
    record(DeviceOp::ResetDevice).block.assign(deviceMode, deviceMode + size);
    return acceptsReset;
}

bool RecordingDevice::startPage() {
    record(DeviceOp::StartPage);
    return acceptsPageStart;
}

}  // namespace zuvo
