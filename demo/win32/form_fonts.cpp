/*
 * Makes the form's four fonts through one helper that varies size and weight, and returns them as
 * handles that own their fonts.
 */
#include "demo/win32/form_fonts.h"

#include "render/win32/gdi_handles.h"

namespace zuvo::demo {
namespace {

UniqueFont sansSerif(int points, bool bold) {
    // A negative height asks GDI for character height without internal leading. At 96 dots per
    // inch, 9 points give -(9 * 96 / 72) = -12.
    const int height = -MulDiv(points, GetDeviceCaps(WindowDc(nullptr).get(), LOGPIXELSY), 72);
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
