#include "tests/print/driver_recording_device.h"

#include <cstddef>
#include <cstring>

namespace zuvo {

namespace {

template <typename Field>
Field fieldAt(const uint8_t* block, size_t offset) {
    Field value;
    std::memcpy(&value, block + offset, sizeof value);
    return value;
}

}  // namespace

bool DriverRecordingDevice::resetDevice(const uint8_t* deviceMode, size_t size) {
    pageCalls_.push_back("reset");
    DriverReset reset;
    constexpr size_t kReached = offsetof(DEVMODEA, dmDefaultSource) + sizeof(short);
    if (deviceMode != nullptr && size >= kReached) {
        reset.fieldsPresent = true;
        reset.fields = fieldAt<DWORD>(deviceMode, offsetof(DEVMODEA, dmFields));
        reset.orientation = fieldAt<short>(deviceMode, offsetof(DEVMODEA, dmOrientation));
        reset.paperSize = fieldAt<short>(deviceMode, offsetof(DEVMODEA, dmPaperSize));
        reset.defaultSource = fieldAt<short>(deviceMode, offsetof(DEVMODEA, dmDefaultSource));
    }
    reset.accepted = gdi_.resetDevice(deviceMode, size);
    reset.physicalWidth = GetDeviceCaps(gdi_.dc(), PHYSICALWIDTH);
    reset.physicalHeight = GetDeviceCaps(gdi_.dc(), PHYSICALHEIGHT);
    resets_.push_back(reset);
    return reset.accepted;
}

bool DriverRecordingDevice::startPage() {
    pageCalls_.push_back("start");
    return gdi_.startPage();
}

}  // namespace zuvo
