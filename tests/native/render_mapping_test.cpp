/*
 * Checks the arithmetic that turns page measures into device units: rounding, coordinates, pen
 * widths, font heights and the fitting of bitmaps into boxes. Each test runs a table of inputs
 * through plain functions or a mapping built on the spot, with no device and no state shared
 * between tests. Rounding comes first because the later results rest on it: halves go to the even
 * neighbour, and many rows are chosen to land exactly on a half.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/bitmap_fit.h"
#include "render/device_mapping.h"
#include "render/page_font.h"

namespace zuvo {
namespace {

// Values outside the 32-bit range stop at its ends and NaN becomes 0, because converting them
// directly to an integer is undefined in C++.
TEST(RenderMapping, RoundsHalvesToEven) {
    struct Case {
        double value;
        int32_t rounded;
    } cases[] = {
        {0.5, 0},          {1.5, 2},           {2.5, 2},          {3.5, 4},    {-0.5, 0},
        {-1.5, -2},        {-2.5, -2},         {2.4999, 2},       {2.5001, 3}, {-2.5001, -3},
        {1e12, INT32_MAX}, {-1e12, INT32_MIN}, {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

// The offset is added after scaling and is not itself zoomed: 8.5 x 600 x 1.25 = 6375, and 6375 -
// 100 = 6275.
TEST(RenderMapping, ScalesByResolutionAndZoomThenAddsOffset) {
    struct Case {
        int32_t resolution, offset;
        double zoom;
        float inches;
        int32_t x, y;
    } cases[] = {
        {96, 0, 1.0, 1.0f, 96, 96},          {96, 0, 0.75, 1.0f, 72, 72},
        {300, -37, 1.0, 1.0f, 263, 263},     {96, 0, 1.0, 1.0f / 64, 2, 2},  // 1.5 goes up to 2
        {32, 0, 1.0, 1.0f / 64, 0, 0},                                       // 0.5 goes down to 0
        {96, 0, 1.0, 5.0f / 192, 2, 2},                                      // 2.5 goes down to 2
        {600, -100, 1.25, 8.5f, 6275, 6275},
    };
    for (const Case& c : cases) {
        DeviceMapping map{c.resolution, c.resolution, c.offset, c.offset, c.zoom};
        EXPECT_EQ(map.x(c.inches), c.x) << c.resolution << " " << c.inches;
        EXPECT_EQ(map.y(c.inches), c.y) << c.resolution << " " << c.inches;
    }
    // Each axis has its own resolution and offset.
    DeviceMapping uneven{300, 600, 10, -20, 1.0};
    EXPECT_EQ(uneven.x(1), 310);
    EXPECT_EQ(uneven.y(1), 580);
}

TEST(RenderMapping, SubtractsAShiftBeforeRounding) {
    DeviceMapping map{96, 96, 0, 0, 1.0};
    // 10.5 / 96 is 7/64, which a float holds exactly, so the product is a true half and goes to
    // the even 10.
    const float x = 10.5f / 96;  // 10.5 device units
    EXPECT_EQ(map.x(x), 10);
    EXPECT_EQ(map.xLess(x, 3), 8);  // round(7.5), not round(10.5) - 3
}

TEST(RenderMapping, PenWidthsInPoints) {
    struct Case {
        float points;
        int32_t resolution;
        double zoom;
        int32_t width;
    } cases[] = {
        {0.5f, 96, 1.0, 1},  {0.5f, 600, 1.0, 4},  {3, 600, 1.0, 25},
        {0, 600, 1.0, 0},    {1.875f, 96, 1.0, 2},  // 2.5 goes to 2
        {2.25f, 96, 0.5, 2},                        // 1.5 goes to 2
        {0.25f, 96, 1.0, 0},
    };
    for (const Case& c : cases) {
        // The vertical resolution is twice the horizontal one, so a width taken from the wrong
        // axis would come out doubled. Widths follow the horizontal: 3 x 600 / 72 = 25.
        DeviceMapping map{c.resolution, c.resolution * 2, 0, 0, c.zoom};
        EXPECT_EQ(map.penWidth(c.points), c.width) << c.points << " pt at " << c.resolution;
    }
}

// Points become units by resolution / 72, so 8 points at 96 dpi are 10.67 and give -11. The
// function takes no zoom; a caller multiplies the points by it first, as the first row does.
TEST(RenderFonts, HeightIsTheNegativeEmHeightInDeviceUnits) {
    struct Case {
        double points;
        int32_t resolutionY;
        int32_t height;
    } cases[] = {
        {10 * 0.75, 96, -10},                             // 10 points at zoom 0.75 on the screen
        {10, 600, -83},       {8, 96, -11}, {3, 60, -2},  // 2.5 goes to 2
        {0, 96, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageFont("Arial", 0, c.points, c.resolutionY).height, c.height) << c.points;
}

// Style is a set of bits: 1 is bold, 2 and 4 together give italic and underline, 8 is strike-out.
// The face loses its outer spaces and is cut to 31 characters, which with the closing zero fills
// the 32 places of a Windows font name.
TEST(RenderFonts, StyleBitsAngleAndFace) {
    struct Case {
        const char* face;
        int16_t style;
        int16_t angle;
        int32_t weight;
        bool italic, underline, strikeOut;
        const char* expectedFace;
    } cases[] = {
        {"Arial", 0, 0, 400, false, false, false, "Arial"},
        {"Arial", 1, 0, 700, false, false, false, "Arial"},
        {"Arial", 6, 90, 400, true, true, false, "Arial"},
        {"Arial", 15, -45, 700, true, true, true, "Arial"},
        {"  Times New Roman  ", 8, 0, 400, false, false, true, "Times New Roman"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 0, 0, 400, false, false, false,
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"},
        {"", 0, 0, 400, false, false, false, ""},
    };
    for (const Case& c : cases) {
        LogicalFont font = pageFont(c.face, c.style, 10, 96, c.angle);
        EXPECT_EQ(font.weight, c.weight) << c.style;
        EXPECT_EQ(font.italic, c.italic) << c.style;
        EXPECT_EQ(font.underline, c.underline) << c.style;
        EXPECT_EQ(font.strikeOut, c.strikeOut) << c.style;
        // Angles are whole degrees in the record and tenths of a degree in the font, so 90 becomes
        // 900 and -45 becomes -450. Both fields get the same value, turning the characters along
        // with their line.
        EXPECT_EQ(font.escapement, c.angle * 10);
        EXPECT_EQ(font.orientation, c.angle * 10);
        EXPECT_EQ(font.faceName, c.expectedFace);
        EXPECT_EQ(font.width, 0);
        EXPECT_EQ(font.charSet, 0);
        EXPECT_EQ(font.outPrecision, 0);
        EXPECT_EQ(font.clipPrecision, 0);
        EXPECT_EQ(font.quality, 2);
        EXPECT_EQ(font.pitchAndFamily, 0);
    }
}

// One side fills the box and the other follows from the proportions: 7 x 5 in 100 x 50 takes the
// full height and 50 x 7 / 5 = 70 across. An empty bitmap or box gives 0 x 0 and must not lead to
// a division by zero. The INT32_MAX rows need 64-bit products, since multiplying two such sides
// overflows 32 bits.
TEST(RenderBitmapFit, KeepsProportionsInTheBox) {
    struct Case {
        int32_t bw, bh, w, h;
        int32_t width, height;
    } cases[] = {
        {200, 100, 192, 192, 192, 96},  // wide: full width
        {100, 200, 192, 192, 96, 192},  // tall: full height
        {50, 50, 192, 96, 96, 96},      // enlarged like a large one is reduced
        {400, 400, 96, 96, 96, 96},
        {3, 2, 10, 1, 2, 1},       // 1.5 goes to 2
        {5, 2, 10, 1, 2, 1},       // 2.5 goes to 2
        {7, 5, 100, 50, 70, 50},   // narrower than the box: full height
        {200, 100, 192, 0, 0, 0},  // no height: nothing
        {200, 100, 0, 192, 0, 0},  // no width: nothing
        {0, 100, 192, 192, 0, 0},
        {INT32_MAX, 1, INT32_MAX, INT32_MAX, INT32_MAX, 1},
        {1, INT32_MAX, INT32_MAX, INT32_MAX, 1, INT32_MAX},
    };
    for (const Case& c : cases) {
        FittedSize fitted = fitBitmap(c.bw, c.bh, c.w, c.h);
        EXPECT_EQ(fitted.width, c.width) << c.bw << "x" << c.bh << " in " << c.w << "x" << c.h;
        EXPECT_EQ(fitted.height, c.height) << c.bw << "x" << c.bh << " in " << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace zuvo
