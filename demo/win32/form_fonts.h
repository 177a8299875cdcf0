// The form's fonts: "MS Sans Serif" in the sizes and weights its controls use.
#pragma once

#include <windows.h>

#include "win32/unique_handle.h"

namespace zuvo::demo {

struct FontTraits {
    using Handle = HFONT;
    static Handle invalid() { return nullptr; }
    static bool close(Handle h) { return DeleteObject(h) != FALSE; }
};
using UniqueFont = UniqueHandle<FontTraits>;

struct FormFonts {
    UniqueFont form;         // 8 point, the form's own
    UniqueFont formBold;     // 8 point bold: GroupBox1
    UniqueFont buttons;      // 9 point: buttons and Label2
    UniqueFont buttonsBold;  // 9 point bold: Label1
};

FormFonts createFormFonts();

}  // namespace zuvo::demo
