// Shared pieces of the renderer tests: page bytes built from records, a host
// that records what the renderer tells it, and files kept in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "format/byte_source.h"
#include "format/document_writer.h"
#include "format/page_records.h"
#include "format/record_builder.h"
#include "format/std_file_access.h"
#include "render/page_renderer.h"
#include "tests/native/page_bytes.h"
#include "tests/support/recording_device.h"
#include "tools/bmp_image.h"

namespace zuvo {

// A page: its opening record with the given setup, then the records.
inline std::vector<uint8_t> pageBytes(const std::vector<PageRecord>& records, int16_t paper = 1,
                                      int16_t orientation = 0, int16_t source = 7) {
    std::vector<std::vector<uint8_t>> encoded;
    for (const PageRecord& record : records) encoded.push_back(encodeRecord(record));
    return pageOf(encoded, paper, orientation, source);
}

// A bitmap file of width x height pixels (24 bits, all black) whose headers
// claim no more than it holds.
inline std::vector<uint8_t> bitmapFileBytes(int32_t width, int32_t height) {
    std::vector<uint8_t> bytes = bmpHeaders24(width, height, 96);
    bytes.resize(bytes.size() + bmpRowStride(width) * static_cast<size_t>(height), 0);
    return bytes;
}

inline PageRecord textAt(float x, float y, const std::string& text, int16_t alignment = 0) {
    return {REC_TEXT, TextRecord{x, y, alignment, text}};
}

inline PageRecord fontOf(const std::string& face, float points, int16_t style = 0,
                         uint32_t colour = 0) {
    return {REC_FONT, FontRecord{style, points, colour, face}};
}

class TestHost : public RenderHost {
  public:
    double zoomValue = 1.0;
    std::vector<PageGeometry> layouts;
    std::vector<std::pair<int16_t, std::string>> interfaceTexts;
    std::vector<int16_t> unknownCodes;
    StdFileAccess diskFiles;
    FileAccess* fileAccess = &diskFiles;
    std::string tempDirectory = "/nonexistent-zuvo-temp/";
    // Stands in for the code page when set.
    std::function<std::string(const std::string&)> fromAnsi;

    void layOutForPage(const PageGeometry& geometry) override { layouts.push_back(geometry); }
    double zoom() const override { return zoomValue; }
    void interfaceText(int16_t number, const std::string& text) override {
        interfaceTexts.emplace_back(number, text);
    }
    void unknownRecordCode(int16_t code) override { unknownCodes.push_back(code); }
    FileAccess& files() override { return *fileAccess; }
    std::string temporaryDirectory() override { return tempDirectory; }
    std::string documentFileName(const std::string& stored) override {
        return fromAnsi ? fromAnsi(stored) : stored;
    }
};

// One device, host and set of inputs; draw() may be called more than once.
struct RenderRun {
    RecordingDevice device;
    TestHost host;
    RenderTarget target;
    RenderSettings settings;

    PageStart draw(const std::vector<uint8_t>& page) {
        return renderPage(device, page, target, settings, host);
    }
    std::vector<DeviceCall> texts() const { return device.callsOf(DeviceOp::TextOut); }
    const LogicalFont& fontOfCall(const DeviceCall& call) const {
        return device.object(call.font).font;
    }
};

// Files held in memory. Names listed in taken exist already; writes can be
// made to fail.
class MemoryFiles : public FileAccess {
  public:
    std::set<std::string> taken;
    std::map<std::string, std::vector<uint8_t>> written;
    std::vector<std::string> createAttempts;
    std::vector<std::string> removed;
    bool failCreation = false;
    bool failWrites = false;

    bool fileExists(const std::string& path) override {
        return taken.count(path) > 0 || written.count(path) > 0;
    }
    // Files written, or put into written by a test, can be read back.
    std::unique_ptr<ByteSource> openRead(const std::string& path) override {
        auto file = written.find(path);
        if (file == written.end()) return nullptr;
        return std::make_unique<MemorySource>(file->second);
    }
    std::unique_ptr<ByteSink> createNew(const std::string& path) override {
        createAttempts.push_back(path);
        if (failCreation || fileExists(path)) return nullptr;
        written[path];
        return std::make_unique<Sink>(*this, path);
    }
    bool removeFile(const std::string& path) override {
        removed.push_back(path);
        return written.erase(path) > 0;
    }

  private:
    class Sink : public ByteSink {
      public:
        Sink(MemoryFiles& files, std::string path) : files_(files), path_(std::move(path)) {}
        bool write(const uint8_t* data, size_t len) override {
            if (files_.failWrites) return false;
            files_.written[path_].insert(files_.written[path_].end(), data, data + len);
            return true;
        }
        bool close() override { return true; }

      private:
        MemoryFiles& files_;
        std::string path_;
    };
};

}  // namespace zuvo
