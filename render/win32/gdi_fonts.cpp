/*
 * Turns font descriptions into GDI fonts. Both creators get a description from pageFont() and
 * convert it with toLogFontA(); they differ in the resolution they pass and in the angle, which is
 * 0 for the screen. When GDI cannot create the font, the returned owner is empty.
 */
#include "render/win32/gdi_fonts.h"

#include <algorithm>
#include <cstring>

#include "render/page_font.h"
#include "render/win32/rendering_startup.h"

namespace zuvo {

LOGFONTA toLogFontA(const LogicalFont& font) {
    LOGFONTA result = {};
    result.lfHeight = font.height;
    result.lfWidth = font.width;
    result.lfEscapement = font.escapement;
    result.lfOrientation = font.orientation;
    result.lfWeight = font.weight;
    result.lfItalic = font.italic ? TRUE : FALSE;
    result.lfUnderline = font.underline ? TRUE : FALSE;
    result.lfStrikeOut = font.strikeOut ? TRUE : FALSE;
    result.lfCharSet = font.charSet;
    result.lfOutPrecision = font.outPrecision;
    result.lfClipPrecision = font.clipPrecision;
    result.lfQuality = font.quality;
    result.lfPitchAndFamily = font.pitchAndFamily;
    // The field ends with a zero byte, which the zeroed structure supplies.
    size_t length = std::min(font.faceName.size(), sizeof result.lfFaceName - 1);
    // The field holds 32 bytes, so a name of 40 is cut to 31 and its zero.
    std::memcpy(result.lfFaceName, font.faceName.data(), length);
    return result;
}

UniqueGdiObject CreatePageFont(HDC dc, const std::string& face, int16_t style, double points,
                               int16_t angle) {
    LOGFONTA description =
        toLogFontA(pageFont(face, style, points, GetDeviceCaps(dc, LOGPIXELSY), angle));
    return UniqueGdiObject(CreateFontIndirectA(&description));
}

UniqueGdiObject CreateScreenFont(const std::string& face, int16_t style, double points) {
    // The resolution is read from the desktop on each call, so no start-up step has to come first.
    LOGFONTA description =
        toLogFontA(pageFont(face, style, points, desktopResolution().vertical, 0));
    return UniqueGdiObject(CreateFontIndirectA(&description));
}

}  // namespace zuvo
