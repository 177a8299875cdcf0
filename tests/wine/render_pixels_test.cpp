// The renderer through GDI, in process: pages drawn into a 96-dpi memory
// device context and read back pixel by pixel. Text metrics come from the
// device (Liberation Sans stands in for Arial), never from constants.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "format/page_records.h"
#include "render/win32/gdi_device.h"
#include "render/win32/gdi_fonts.h"
#include "render/win32/standalone_render_host.h"
#include "tests/wine/render_canvas.h"

namespace zuvo {
namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr int32_t kLetterWidth = 816;  // 8.5 x 11 inches at 96 dpi
constexpr int32_t kLetterHeight = 1056;

class RenderPixels : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(canvas.ok());
        // The expected widths below are for the 96 dpi that Xvfb reports.
        ASSERT_EQ(GetDeviceCaps(canvas.dc(), LOGPIXELSX), 96);
        ASSERT_EQ(GetDeviceCaps(canvas.dc(), LOGPIXELSY), 96);
    }

    Canvas canvas{kLetterWidth, kLetterHeight};
    StandaloneRenderHost host;
};

// Rows of column x in [top, bottom) that hold exactly colour.
int32_t rowsOfColour(const Canvas& canvas, int32_t x, int32_t top, int32_t bottom,
                     uint32_t colour) {
    int32_t count = 0;
    for (int32_t y = top; y < bottom; ++y)
        if (canvas.pixel(x, y) == colour) ++count;
    return count;
}

struct RectCase {
    const char* name;
    uint32_t fill;
    float borderPoints;
    uint32_t borderColour;
    uint32_t frameColour;    // what the frame shows
    int32_t frameThickness;  // device pixels at 96 dpi
};

TEST_F(RenderPixels, RectanglesShowTheirFillAndFrame) {
    const RectCase cases[] = {
        {"no border: white hairline", 0xE0E0E0, -1.0f, 0x0000FF, kWhite, 1},
        {"zero border: one pixel in the border colour", 0x0000FF, 0.0f, 0xFF0000, 0xFF0000, 1},
        {"three points: four pixels", 0x00FF00, 3.0f, 0x800000, 0x800000, 4},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas page(kLetterWidth, kLetterHeight);
        ASSERT_TRUE(page.ok());
        // On black, so that a white frame shows.
        drawOn(page, pageOf([&](DocumentWriter& w) {
                   w.rect(0.5f, 0.5f, 3.5f, 3.5f, 0, kBlack, kBlack);
                   w.rect(1.0f, 1.0f, 3.0f, 2.5f, c.borderPoints, c.fill, c.borderColour);
               }),
               host);
        // Corners (1, 1) and (3, 2.5) inches: 96, 96 and 288, 240 pixels; the
        // right and bottom edges fall one pixel inside.
        EXPECT_EQ(page.pixel(192, 168), c.fill);
        EXPECT_EQ(page.pixel(96, 168), c.frameColour);
        EXPECT_EQ(page.pixel(287, 168), c.frameColour);
        EXPECT_EQ(page.pixel(192, 96), c.frameColour);
        EXPECT_EQ(page.pixel(192, 239), c.frameColour);
        EXPECT_EQ(rowsOfColour(page, 192, 80, 120, c.frameColour), c.frameThickness);
        // Outside the frame, the black underneath.
        EXPECT_EQ(page.pixel(192, 96 - c.frameThickness), kBlack);
        EXPECT_EQ(page.pixel(96 - c.frameThickness, 168), kBlack);
    }
}

struct LineCase {
    float points;
    int32_t pixels;
};

TEST_F(RenderPixels, LinesAreTheirWidthInPixels) {
    const LineCase cases[] = {{0.5f, 1}, {0.0f, 1}, {3.0f, 4}, {6.0f, 8}};
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points");
        Canvas page(kLetterWidth, kLetterHeight);
        ASSERT_TRUE(page.ok());
        drawOn(page, pageOf([&](DocumentWriter& w) {
                   w.line(1.0f, 2.0f, 3.0f, 2.0f, c.points, 0x0000FF);
               }),
               host);
        EXPECT_EQ(rowsOfColour(page, 192, 170, 214, 0x0000FF), c.pixels);
        EXPECT_EQ(rowsOfColour(page, 192, 170, 214, kWhite), 44 - c.pixels);
    }
}

TEST_F(RenderPixels, AHairlineStopsShortOfItsEndPoint) {
    drawOn(canvas, pageOf([](DocumentWriter& w) { w.line(1.0f, 2.0f, 3.0f, 2.0f, 0.5f); }), host);
    EXPECT_TRUE(canvas.ink(96, 192));
    EXPECT_TRUE(canvas.ink(287, 192));
    EXPECT_FALSE(canvas.ink(288, 192));
}

// Decimal alignment puts the separator's end at x: each text drawn aligned
// on its separator gives the same pixels as its head (up to the separator)
// drawn right-aligned at x together with its tail drawn left-aligned at x.
// A text without separator, or with it first, is right-aligned whole.
struct DecimalCase {
    const char* text;
    const char* head;  // right-aligned at x
    const char* tail;  // left-aligned at x
};

TEST_F(RenderPixels, DecimalAlignmentEndsTheSeparatorsInOneColumn) {
    const DecimalCase cases[] = {
        {"12.5", "12.", "5"}, {"1234.75", "1234.", "75"}, {"0.5", "0.", "5"},
        {"12", "12", ""},     {".5", ".5", ""},
    };
    const float x = 3.0f;  // 288 pixels
    const int32_t column = 288;
    auto rowY = [](size_t i) { return 1.0f + 0.5f * static_cast<float>(i); };

    Canvas aligned(kLetterWidth, kLetterHeight);
    Canvas pieces(kLetterWidth, kLetterHeight);
    ASSERT_TRUE(aligned.ok() && pieces.ok());
    drawOn(aligned, pageOf([&](DocumentWriter& w) {
               w.font("Arial", 14);
               for (size_t i = 0; i < std::size(cases); ++i)
                   w.text(x, rowY(i), cases[i].text, ZUVO_DECIMAL);
           }),
           host);
    drawOn(pieces, pageOf([&](DocumentWriter& w) {
               w.font("Arial", 14);
               for (size_t i = 0; i < std::size(cases); ++i) {
                   w.text(x, rowY(i), cases[i].head, ZUVO_RIGHT);
                   if (*cases[i].tail != '\0') w.text(x, rowY(i), cases[i].tail, ZUVO_LEFT);
               }
           }),
           host);
    EXPECT_TRUE(aligned.samePixels(pieces));

    // And the pieces are where they say: heads end left of the column, tails
    // begin at it (within a glyph's side bearing).
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        const int32_t top = static_cast<int32_t>(rowY(i) * 96);
        const int32_t bottom = top + 40;
        Canvas head(kLetterWidth, kLetterHeight);
        ASSERT_TRUE(head.ok());
        drawOn(head, pageOf([&](DocumentWriter& w) {
                   w.font("Arial", 14);
                   w.text(x, rowY(i), cases[i].head, ZUVO_RIGHT);
               }),
               host);
        int32_t headEnd = head.lastInkColumn(top, bottom);
        EXPECT_LT(headEnd, column);
        EXPECT_GE(headEnd, column - 4);
        if (*cases[i].tail == '\0') continue;
        int32_t tailStart = -1;
        for (int32_t c = column; c < kLetterWidth && tailStart < 0; ++c)
            for (int32_t y = top; y < bottom; ++y)
                if (aligned.ink(c, y)) {
                    tailStart = c;
                    break;
                }
        EXPECT_GE(tailStart, column);
        EXPECT_LE(tailStart, column + 3);
    }
}

TEST_F(RenderPixels, ClipTextFillsItsBoxWhiteAndDrawsOnlyInsideIt) {
    const std::string text = "A clipped line far wider than its box";
    const uint32_t red = 0x0000FF;
    drawOn(canvas, pageOf([&](DocumentWriter& w) {
               w.rect(0.5f, 0.5f, 5.0f, 2.0f, 0, kBlack, kBlack);
               w.font("Arial", 12, ZUVO_FONTNORMAL, red);
               PageRecord clip{REC_CLIPTEXT, ClipTextRecord{1.0f, 1.0f, 1.0f, ZUVO_LEFT, text}};
               w.add(clip);
           }),
           host);
    // The box: 96 to 192 across, from 96 down by the font's line height.
    UniqueGdiObject font = CreatePageFont(canvas.dc(), "Arial", 0, 12, 0);
    ASSERT_TRUE(font);
    HGDIOBJ previous = SelectObject(canvas.dc(), font.get());
    TEXTMETRICA metrics = {};
    ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &metrics));
    SelectObject(canvas.dc(), previous);
    const int32_t bottom =
        96 + metrics.tmHeight + metrics.tmInternalLeading + metrics.tmExternalLeading;

    int32_t redInk = 0;
    for (int32_t y = 96; y < bottom; ++y) {
        for (int32_t x = 96; x < 192; ++x) {
            // No black from the rectangle is left inside the box.
            ASSERT_NE(canvas.pixel(x, y), kBlack) << x << "," << y;
            if (canvas.pixel(x, y) == red) ++redInk;
        }
        EXPECT_EQ(canvas.pixel(95, y), kBlack);
        EXPECT_EQ(canvas.pixel(192, y), kBlack);
        EXPECT_EQ(canvas.pixel(300, y), kBlack);
    }
    EXPECT_GT(redInk, 0);
    EXPECT_EQ(canvas.pixel(150, bottom), kBlack);
}

// Keeps the handles of everything the renderer creates on the device.
class TrackingDevice : public GdiDevice {
  public:
    using GdiDevice::GdiDevice;
    DeviceObject createFont(const LogicalFont& font) override {
        return track(GdiDevice::createFont(font));
    }
    DeviceObject createPen(int32_t width, uint32_t colour) override {
        return track(GdiDevice::createPen(width, colour));
    }
    DeviceObject createSolidBrush(uint32_t colour) override {
        return track(GdiDevice::createSolidBrush(colour));
    }
    std::set<DeviceObject> created;

  private:
    DeviceObject track(DeviceObject object) {
        if (object != 0) created.insert(object);
        return object;
    }
};

TEST_F(RenderPixels, TheDeviceGetsItsOwnObjectsBackAndEveryCreatedOneIsDeleted) {
    HDC dc = canvas.dc();
    UniqueGdiObject ownFont = CreatePageFont(dc, "Courier New", 0, 20, 0);
    UniqueGdiObject ownPen(CreatePen(PS_DASH, 1, 0x123456));
    UniqueGdiObject ownBrush(CreateSolidBrush(0x654321));
    ASSERT_TRUE(ownFont && ownPen && ownBrush);
    HGDIOBJ stockFont = SelectObject(dc, ownFont.get());
    HGDIOBJ stockPen = SelectObject(dc, ownPen.get());
    HGDIOBJ stockBrush = SelectObject(dc, ownBrush.get());

    TrackingDevice device(dc);
    RenderTarget target;
    RenderSettings settings;
    renderPage(device, pageOf([](DocumentWriter& w) {
                   w.text(1, 1, "default font");
                   w.font("Times New Roman", 18, ZUVO_FONTBOLD, 0x0000FF);
                   w.text(1, 2, "bold");
                   w.add(PageRecord{REC_ANGLETEXT, TextRecord{2, 4, 45, "turned"}});
                   w.line(1, 3, 4, 3, 2, 0x00FF00);
                   w.rect(1, 5, 3, 6, 1, 0xE0E0E0, 0xFF0000);
                   w.rect(1, 7, 3, 8, -1, 0xE0E0E0, 0xFF0000);
                   w.font("Arial", 9);
                   w.add(PageRecord{REC_CLIPTEXT, ClipTextRecord{1, 9, 1, ZUVO_RIGHT, "clip"}});
               }),
               target, settings, host);

    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), ownFont.get());
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), ownPen.get());
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), ownBrush.get());
    // Default font, pen and brush, two fonts, a turned font, three pens, two brushes.
    EXPECT_GE(device.created.size(), 11u);
    for (DeviceObject object : device.created)
        EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(object)), 0u) << object;
    EXPECT_EQ(GetTextAlign(dc) & (TA_CENTER | TA_RIGHT | TA_LEFT), static_cast<UINT>(TA_LEFT));

    SelectObject(dc, stockFont);
    SelectObject(dc, stockPen);
    SelectObject(dc, stockBrush);
}

}  // namespace
}  // namespace zuvo
