// libFuzzer target: the page renderer drawing any page on the recording
// device. The input (render_input.h) chooses where it draws (screen or
// printer, resolution, offsets, zoom, the printer's answers, a device-mode
// block) and then gives the page's bytes. Besides the sanitizers, which see
// every coordinate the renderer works out, it checks what the device relies
// on: no object is used after it was deleted or deleted twice, every object
// made for the page is deleted and the device's own are selected again at the
// end, the screen path always starts its page, a printer page the printer
// refused draws nothing, and no temporary bitmap file outlives the page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "format/byte_cursor.h"
#include "render/page_renderer.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/render_input.h"
#include "tests/native/render_fixture.h"
#include "tests/support/recording_device.h"

namespace {

using namespace zuvo::fuzz;

// The largest device-mode block a printer driver hands out in practice.
constexpr uint16_t kMaxDeviceMode = 512;
constexpr char kTempDirectory[] = "temp/";

// Files in memory; a bitmap a page names outside the temporary folder is
// there when the input says so.
class PageFiles : public zuvo::MemoryFiles {
  public:
    bool othersPresent = false;

    bool fileExists(const std::string& path) override {
        if (MemoryFiles::fileExists(path)) return true;
        return othersPresent && path.rfind(kTempDirectory, 0) != 0;
    }
};

// A value of 1..limit from any u16.
int32_t inRange(uint16_t value, int32_t limit) {
    return 1 + static_cast<int32_t>(value % limit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zuvo::ByteCursor in(data, size);
    zuvo::RenderRun run;
    PageFiles files;
    run.host.fileAccess = &files;
    run.host.tempDirectory = kTempDirectory;

    const uint16_t flags = in.u16();
    run.host.zoomValue = inRange(in.u16(), 400) / 100.0;
    zuvo::RenderTarget& target = run.target;
    target.printer = (flags & kPrinter) != 0;
    target.page = in.i16();
    target.resolutionX = inRange(in.u16(), 2400);
    target.resolutionY = inRange(in.u16(), 2400);
    target.offsetX = in.i16();
    target.offsetY = in.i16();
    zuvo::RenderSettings& settings = run.settings;
    settings.viewFlags = in.i32();
    settings.pageCount = in.i32();
    settings.decimalSeparator = (flags & kCommaDecimal) != 0 ? ',' : '.';
    settings.screenResolutionY = inRange(in.u16(), 2400);

    zuvo::RecordingDevice& device = run.device;
    device.keepCalls = false;
    device.acceptsReset = (flags & kResetRefused) == 0;
    device.acceptsPageStart = (flags & kStartRefused) == 0;
    device.stretchFails = (flags & kStretchFails) != 0;
    files.othersPresent = (flags & kFilesPresent) != 0;
    // A bitmap whose file is there loads, at the size the input gives.
    const int32_t bitmapWidth = in.u16(), bitmapHeight = in.u16();
    device.bitmapLoader = [&](const std::string& path, int32_t& width, int32_t& height) {
        if (!files.fileExists(path)) return false;
        width = bitmapWidth;
        height = bitmapHeight;
        return true;
    };

    // The block and the page in buffers of exactly their size, so that a read
    // past either is seen.
    const size_t blockSize = in.take(in.u16() % (kMaxDeviceMode + 1));
    std::vector<uint8_t> block(data + in.position() - blockSize, data + in.position());
    if (target.printer && !block.empty()) {
        target.deviceMode = block.data();
        target.deviceModeSize = block.size();
    }
    std::vector<uint8_t> page(data + in.position(), data + size);
    zuvo::PageStart started = run.draw(page);

    require(device.faults().empty());
    require(device.restored());
    require(target.printer || started == zuvo::PageStart::Started);
    if (started != zuvo::PageStart::Started) {
        for (zuvo::DeviceOp op : {zuvo::DeviceOp::TextOut, zuvo::DeviceOp::LineTo,
                                  zuvo::DeviceOp::Rectangle, zuvo::DeviceOp::StretchBitmap})
            require(device.callCount(op) == 0);
    }
    require(files.written.empty());
    return 0;
}
