#include "demo/win32/form_fonts.h"

namespace zuvo::demo {
namespace {

UniqueFont sansSerif(int points, bool bold) {
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return UniqueFont(CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
}

}  // namespace

FormFonts createFormFonts() {
    FormFonts fonts;
    fonts.form = sansSerif(8, false);
    fonts.formBold = sansSerif(8, true);
    fonts.buttons = sansSerif(9, false);
    fonts.buttonsBold = sansSerif(9, true);
    return fonts;
}

}  // namespace zuvo::demo
