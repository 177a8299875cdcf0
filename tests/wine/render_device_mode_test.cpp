// The device-mode block a page hands to the printer driver: as long as the
// block's own size fields say, never read beyond the bytes it was given.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "render/win32/device_mode_copy.h"

namespace zuvo {
namespace {

// A block of size bytes whose size fields claim publicSize + privateSize.
std::vector<uint8_t> block(size_t size, WORD publicSize, WORD privateSize) {
    std::vector<uint8_t> bytes(size, 0xA5);
    DEVMODEA fields = {};
    fields.dmSize = publicSize;
    fields.dmDriverExtra = privateSize;
    size_t upTo = std::min(size, offsetof(DEVMODEA, dmDriverExtra) + sizeof(WORD));
    size_t from = offsetof(DEVMODEA, dmSize);
    if (upTo > from)
        std::memcpy(bytes.data() + from, reinterpret_cast<const uint8_t*>(&fields) + from,
                    upTo - from);
    return bytes;
}

struct CopyCase {
    const char* name;
    size_t given;
    WORD publicSize, privateSize;
    size_t copied;
};

TEST(DeviceModeForDriver, IsAsLongAsTheDriverReadsAndZeroPastTheGivenBytes) {
    const size_t publicPart = sizeof(DEVMODEA);
    const CopyCase cases[] = {
        {"a whole block", publicPart + 64, WORD(publicPart), 64, publicPart + 64},
        {"a buffer larger than the block", 20122, WORD(publicPart), 64, 20122},
        {"a private part beyond the buffer", publicPart + 10, WORD(publicPart), 4000,
         publicPart + 4000},
        {"too short to hold its size fields", 20, 0, 0, publicPart},
        {"size fields claiming nothing", 60, 0, 0, publicPart},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> given = block(c.given, c.publicSize, c.privateSize);
        std::vector<uint8_t> copy = deviceModeForDriver(given.data(), given.size());
        ASSERT_EQ(copy.size(), c.copied);
        EXPECT_TRUE(std::equal(given.begin(), given.end(), copy.begin()));
        for (size_t i = given.size(); i < copy.size(); ++i) ASSERT_EQ(copy[i], 0) << i;
    }
}

}  // namespace
}  // namespace zuvo
