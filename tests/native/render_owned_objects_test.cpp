#include <gtest/gtest.h>

#include <utility>

#include "render/owned_device_object.h"
#include "tests/support/recording_device.h"

namespace zuvo {
namespace {

// Handing an object on never deletes it twice or leaves it behind; an owner
// that already holds one deletes it when another is moved in.
TEST(RenderOwnedObjects, EachObjectIsDeletedOnceWhereverItIsHandedOn) {
    RecordingDevice device;
    DeviceObject kept = 0;
    {
        OwnedDeviceObject first(device, device.createPen(1, 0));
        kept = first.get();
        OwnedDeviceObject moved(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_EQ(moved.get(), kept);
        OwnedDeviceObject held(device, device.createPen(2, 0));
        const DeviceObject replaced = held.get();
        held = std::move(moved);
        EXPECT_EQ(device.object(replaced).deletions, 1);
        EXPECT_EQ(device.object(kept).deletions, 0);
        OwnedDeviceObject failed(device, 0);  // nothing was created: nothing to delete
        EXPECT_FALSE(failed);
    }
    EXPECT_EQ(device.object(kept).deletions, 1);
    EXPECT_EQ(device.callsOf(DeviceOp::Delete).size(), 2u);
    EXPECT_TRUE(device.restored());
    EXPECT_TRUE(device.faults().empty());
}

}  // namespace
}  // namespace zuvo
