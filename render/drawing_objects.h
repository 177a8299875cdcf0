// The font, pen and brush a page keeps selected, swapped so that the device
// always gets its own objects back and every created one is deleted, on
// every way out of a drawing call.
#pragma once

#include <functional>

#include "render/drawing_device.h"
#include "render/owned_device_object.h"

namespace zuvo {

class PageObjects {
  public:
    explicit PageObjects(DrawingDevice& device) : device_(device) {}
    // End of the page: the own brush, font and pen go back into the device,
    // then the ones created for the page are deleted.
    ~PageObjects();
    PageObjects(const PageObjects&) = delete;
    PageObjects& operator=(const PageObjects&) = delete;

    // Each selects the device's own object back, deletes the current one,
    // creates the replacement and selects it. A replacement that cannot be
    // created leaves the device's own object selected. The first selection
    // learns the own object.
    void replaceFont(const std::function<DeviceObject()>& create) { replace(font_, create); }
    void replacePen(const std::function<DeviceObject()>& create) { replace(pen_, create); }
    void replaceBrush(const std::function<DeviceObject()>& create) { replace(brush_, create); }

  private:
    struct Kept {
        DeviceObject own = 0;       // the device's, selected back at the end
        OwnedDeviceObject current;  // created for this call
    };

    void replace(Kept& kept, const std::function<DeviceObject()>& create);

    DrawingDevice& device_;
    Kept brush_, font_, pen_;
};

}  // namespace zuvo
