// The colours of the sample documents, as COLORREF values (red in the low byte).
#pragma once

#include "engine/include/zuvo32.h"

namespace zuvo::demo {

constexpr ZvColour kBlack = 0x000000;
constexpr ZvColour kWhite = 0xFFFFFF;
constexpr ZvColour kRed = 0x0000FF;
constexpr ZvColour kBlue = 0xFF0000;
constexpr ZvColour kGreen = 0x008000;
constexpr ZvColour kYellow = 0x00FFFF;
constexpr ZvColour kMagenta = 0xFF00FF;
constexpr ZvColour kLightGrey = 0xE0E0E0;

// Font styles and text alignments.
constexpr ZvInt kNormal = 0;
constexpr ZvInt kBold = 1;
constexpr ZvInt kItalic = 2;
constexpr ZvInt kUnderline = 4;
constexpr ZvInt kStrikeout = 8;
constexpr ZvInt kLeft = 0;
constexpr ZvInt kCentre = 1;
constexpr ZvInt kRight = 2;
constexpr ZvInt kDecimal = 3;

}  // namespace zuvo::demo
