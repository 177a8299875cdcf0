#include "engine/win32/gdi_text_measure.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string_view>

#include "render/page_font.h"
#include "render/win32/gdi_fonts.h"
#include "render/win32/gdi_handles.h"

namespace zuvo {

namespace {

// Fonts are made for a device of this many units per inch, far finer than
// any screen or printer.
constexpr int32_t kMeasureUnitsPerInch = 1000;

class GdiMeasure {
  public:
    GdiMeasure() : dc_(CreateCompatibleDC(nullptr)) {}

    double width(const FontRecord& font, std::string_view text) {
        if (!dc_ || text.empty()) return 0;
        if (!font_ || !sameFont(font)) {
            selected_.reset();
            LOGFONTA description =
                toLogFontA(pageFont(font.faceName, font.style, font.size, kMeasureUnitsPerInch, 0));
            font_ = UniqueGdiObject(CreateFontIndirectA(&description));
            if (!font_) return 0;
            selected_.emplace(dc_.get(), font_.get());
            measured_ = font;
        }
        SIZE extent = {};
        if (!GetTextExtentPoint32A(dc_.get(), text.data(), static_cast<int>(text.size()), &extent))
            return 0;
        return static_cast<double>(extent.cx) / kMeasureUnitsPerInch;
    }

  private:
    bool sameFont(const FontRecord& font) const {
        return font.style == measured_.style && font.size == measured_.size &&
               font.faceName == measured_.faceName;
    }

    UniqueCreatedDc dc_;
    UniqueGdiObject font_;
    // Puts the DC's own font back before the measured one is deleted: ended
    // before font_ is replaced, and destroyed before it.
    std::optional<ScopedSelection> selected_;
    FontRecord measured_;
};

}  // namespace

FontMeasure gdiFontMeasure() {
    auto measure = std::make_shared<GdiMeasure>();
    return [measure](const FontRecord& font, std::string_view text) {
        return measure->width(font, text);
    };
}

}  // namespace zuvo
