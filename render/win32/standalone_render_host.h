// A render host for tools and tests: no viewer behind it. The zoom is set by
// the caller, interface texts and page geometry are kept for inspection, and
// unknown record codes go to a callback instead of a message box.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "render/page_renderer.h"
#include "win32/win32_file_access.h"

namespace zuvo {

class StandaloneRenderHost : public RenderHost {
  public:
    using UnknownCodeReport = std::function<void(int16_t code)>;

    // Files through Win32; the temporary directory is the system's.
    StandaloneRenderHost() : files_(ownFiles_) {}
    // Files through another FileAccess, which must outlive the host.
    explicit StandaloneRenderHost(FileAccess& files) : files_(files) {}

    void setZoom(double zoom) { zoom_ = zoom; }
    void setUnknownCodeReport(UnknownCodeReport report) { report_ = std::move(report); }

    // Every unknown code met so far, in order.
    const std::vector<int16_t>& unknownCodes() const { return unknownCodes_; }
    const std::vector<std::pair<int16_t, std::string>>& interfaceTexts() const {
        return interfaceTexts_;
    }
    // The geometry of the last page drawn on the screen path.
    const std::optional<PageGeometry>& geometry() const { return geometry_; }

    void layOutForPage(const PageGeometry& geometry) override { geometry_ = geometry; }
    double zoom() const override { return zoom_; }
    void interfaceText(int16_t number, const std::string& text) override {
        interfaceTexts_.emplace_back(number, text);
    }
    void unknownRecordCode(int16_t code) override;
    FileAccess& files() override { return files_; }
    std::string temporaryDirectory() override;
    // The stored ANSI name in UTF-8, as the file calls take it.
    std::string documentFileName(const std::string& stored) override;

  private:
    Win32FileAccess ownFiles_;
    FileAccess& files_;
    double zoom_ = 1.0;
    UnknownCodeReport report_;
    std::vector<int16_t> unknownCodes_;
    std::vector<std::pair<int16_t, std::string>> interfaceTexts_;
    std::optional<PageGeometry> geometry_;
};

}  // namespace zuvo
