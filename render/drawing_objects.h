// Swapping the fonts, pens and brushes a page keeps selected, so that the
// device always gets its own objects back and every created one is deleted.
#pragma once

#include <functional>

#include "render/page_context.h"

namespace zuvo {

// Selects the device's own object back, deletes the current one, creates the
// replacement and selects it. A replacement that cannot be created leaves the
// device's own object selected. The first selection learns the own object.
void replaceObject(DrawingDevice& device, DeviceObject& own, DeviceObject& current,
                   const std::function<DeviceObject()>& create);

// End of the page: the own brush, font and pen go back into the device, then
// the current ones are deleted.
void restoreOwnObjects(PageContext& page);

}  // namespace zuvo
