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
        if (text.empty() || !select(font, kAnsiCharSet)) return 0;
        SIZE extent = {};
        if (!GetTextExtentPoint32A(dc_.get(), text.data(), static_cast<int>(text.size()), &extent))
            return 0;
        return static_cast<double>(extent.cx) / kMeasureUnitsPerInch;
    }

    // UTF-16 text is measured as the viewer draws it: in the font made with
    // the default character set.
    double width(const FontRecord& font, std::u16string_view text) {
        if (text.empty() || !select(font, kDefaultCharSet)) return 0;
        SIZE extent = {};
        if (!GetTextExtentPoint32W(dc_.get(), reinterpret_cast<const wchar_t*>(text.data()),
                                   static_cast<int>(text.size()), &extent))
            return 0;
        return static_cast<double>(extent.cx) / kMeasureUnitsPerInch;
    }

  private:
    static constexpr uint8_t kAnsiCharSet = 0;

    // Selects the font of the record (made again only when it changed).
    bool select(const FontRecord& font, uint8_t charSet) {
        if (!dc_) return false;
        if (font_ && sameFont(font) && charSet_ == charSet) return true;
        selected_.reset();
        LogicalFont logical =
            pageFont(font.faceName, font.style, font.size, kMeasureUnitsPerInch, 0);
        logical.charSet = charSet;
        LOGFONTA description = toLogFontA(logical);
        font_ = UniqueGdiObject(CreateFontIndirectA(&description));
        if (!font_) return false;
        selected_.emplace(dc_.get(), font_.get());
        measured_ = font;
        charSet_ = charSet;
        return true;
    }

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
    uint8_t charSet_ = kAnsiCharSet;
};

}  // namespace

FontMeasures gdiFontMeasures() {
    auto measure = std::make_shared<GdiMeasure>();
    return {[measure](const FontRecord& font, std::string_view text) {
                return measure->width(font, text);
            },
            [measure](const FontRecord& font, std::u16string_view text) {
                return measure->width(font, text);
            }};
}

}  // namespace zuvo
