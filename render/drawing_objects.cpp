#include "render/drawing_objects.h"

namespace zuvo {

void replaceObject(DrawingDevice& device, DeviceObject& own, DeviceObject& current,
                   const std::function<DeviceObject()>& create) {
    if (current != 0) {
        if (own != 0) device.select(own);
        device.deleteObject(current);
        current = 0;
    }
    DeviceObject created = create();
    if (created == 0) return;
    DeviceObject replaced = device.select(created);
    if (own == 0) own = replaced;
    current = created;
}

void restoreOwnObjects(PageContext& page) {
    DrawingDevice& device = page.device;
    for (DeviceObject own : {page.own.brush, page.own.font, page.own.pen}) {
        if (own != 0) device.select(own);
    }
    for (DeviceObject* current : {&page.current.brush, &page.current.font, &page.current.pen}) {
        if (*current != 0) device.deleteObject(*current);
        *current = 0;
    }
}

}  // namespace zuvo
