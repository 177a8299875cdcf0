/*
 * Swaps a page's font, pen and brush so that no object is deleted while the device still has it
 * selected.
 */
#include "render/drawing_objects.h"

namespace zuvo {

PageObjects::~PageObjects() {
    for (const Kept* kept : {&brush_, &font_, &pen_}) {
        // own stays 0 until a first swap succeeds, so a kind never selected puts nothing back.
        if (kept->own != 0) device_.select(kept->own);
    }
    for (Kept* kept : {&brush_, &font_, &pen_}) kept->current.reset();
}

void PageObjects::replace(Kept& kept, const std::function<DeviceObject()>& create) {
    if (kept.current) {
        if (kept.own != 0) device_.select(kept.own);
        kept.current.reset();
    }
    OwnedDeviceObject created(device_, create());
    if (!created) return;
    DeviceObject replaced = device_.select(created.get());
    if (kept.own == 0) kept.own = replaced;
    kept.current = std::move(created);
}

}  // namespace zuvo
