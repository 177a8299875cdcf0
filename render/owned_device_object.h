// Owners of what the renderer creates on a drawing device, in the style of
// the Win32 handle owners but over the DrawingDevice interface: every way
// out of a drawing call, early returns included, gives back what it took.
#pragma once

#include <utility>

#include "render/drawing_device.h"

namespace zuvo {

// A font, pen, brush or bitmap created on a device, deleted exactly once
// when its owner goes. It must no longer be selected by then.
class OwnedDeviceObject {
  public:
    OwnedDeviceObject() = default;
    OwnedDeviceObject(DrawingDevice& device, DeviceObject object)
        : device_(&device), object_(object) {}
    ~OwnedDeviceObject() { reset(); }
    OwnedDeviceObject(OwnedDeviceObject&& other) noexcept
        : device_(other.device_), object_(other.release()) {}
    OwnedDeviceObject& operator=(OwnedDeviceObject&& other) noexcept {
        if (this != &other) {
            reset();
            device_ = other.device_;
            object_ = other.release();
        }
        return *this;
    }
    OwnedDeviceObject(const OwnedDeviceObject&) = delete;
    OwnedDeviceObject& operator=(const OwnedDeviceObject&) = delete;

    DeviceObject get() const { return object_; }
    explicit operator bool() const { return object_ != 0; }

    DeviceObject release() { return std::exchange(object_, 0); }
    // Deletes the object held so far, if any.
    void reset() {
        if (object_ != 0) device_->deleteObject(std::exchange(object_, 0));
    }

  private:
    DrawingDevice* device_ = nullptr;
    DeviceObject object_ = 0;
};

// Selects an object for one scope and selects the one it replaced back at its
// end. Declared after the object's owner, it ends before the owner deletes.
class ScopedDeviceSelection {
  public:
    // No object (0) selects nothing.
    ScopedDeviceSelection(DrawingDevice& device, DeviceObject object)
        : device_(device), replaced_(object != 0 ? device.select(object) : 0) {}
    ~ScopedDeviceSelection() {
        if (replaced_ != 0) device_.select(replaced_);
    }
    ScopedDeviceSelection(const ScopedDeviceSelection&) = delete;
    ScopedDeviceSelection& operator=(const ScopedDeviceSelection&) = delete;

  private:
    DrawingDevice& device_;
    DeviceObject replaced_;
};

}  // namespace zuvo
