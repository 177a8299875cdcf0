// What rendering reads from the system at start-up (screen resolution,
// decimal separator) and the fonts made from logical-font descriptions.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "render/win32/gdi_fonts.h"
#include "render/win32/rendering_startup.h"

namespace zuvo {
namespace {

TEST(InitRendering, TheScreenResolutionIsTheDesktops) {
    RenderingStartup values = InitRendering();
    // Xvfb's screen reports 96 pixels per inch.
    EXPECT_EQ(values.screen.horizontal, 96);
    EXPECT_EQ(values.screen.vertical, 96);
    EXPECT_EQ(desktopResolution().vertical, 96);
}

// Puts win.ini's intl/sDecimal back as it was found.
class ProfileDecimalSeparator : public testing::Test {
  protected:
    void SetUp() override {
        char value[64] = {};
        const char* missing = "\x01missing";
        GetProfileStringA("intl", "sDecimal", missing, value, sizeof value);
        if (std::string(value) != missing) saved_ = value;
    }
    void TearDown() override {
        WriteProfileStringA("intl", "sDecimal", saved_ ? saved_->c_str() : nullptr);
    }

  private:
    std::optional<std::string> saved_;
};

struct SeparatorCase {
    const char* value;  // null: no entry
    char separator;
};

TEST_F(ProfileDecimalSeparator, IsTheFirstCharacterOfTheEntryOrAFullStop) {
    const SeparatorCase cases[] = {
        {",", ','}, {";x", ';'}, {".", '.'}, {nullptr, '.'}, {"", '.'}, {" ,", '.'},
    };
    for (const SeparatorCase& c : cases) {
        SCOPED_TRACE(c.value ? std::string("\"") + c.value + "\"" : std::string("no entry"));
        ASSERT_TRUE(WriteProfileStringA("intl", "sDecimal", c.value));
        EXPECT_EQ(InitRendering().decimalSeparator, c.separator);
    }
}

LOGFONTA fontDescription(const UniqueGdiObject& font) {
    LOGFONTA description = {};
    EXPECT_EQ(GetObjectA(font.get(), sizeof description, &description),
              static_cast<int>(sizeof description));
    return description;
}

struct FontCase {
    const char* face;
    int16_t style;
    double points;
    int16_t angle;
    LONG height;  // for 96 pixels per inch
    LONG weight;
    bool italic, underline, strikeOut;
    const char* faceMade;
};

TEST(CreatePageFont, DescribesTheFontForTheDevicesResolution) {
    const FontCase cases[] = {
        {"Arial", 0, 10, 0, -13, 400, false, false, false, "Arial"},
        {"  Times New Roman ", 1, 7.5, 0, -10, 700, false, false, false, "Times New Roman"},
        {"Arial", 2 | 4 | 8, 12, 90, -16, 400, true, true, true, "Arial"},
        {"Arial", 15, 72, 45, -96, 700, true, true, true, "Arial"},
        {"A face name longer than thirty-one characters", 0, 8, 0, -11, 400, false, false, false,
         "A face name longer than thirty-"},
    };
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.face);
        UniqueGdiObject font = CreatePageFont(screen, c.face, c.style, c.points, c.angle);
        ASSERT_TRUE(font);
        LOGFONTA made = fontDescription(font);
        EXPECT_EQ(made.lfHeight, c.height);
        EXPECT_EQ(made.lfWidth, 0);
        EXPECT_EQ(made.lfEscapement, c.angle * 10);
        EXPECT_EQ(made.lfOrientation, c.angle * 10);
        EXPECT_EQ(made.lfWeight, c.weight);
        EXPECT_EQ(made.lfItalic != 0, c.italic);
        EXPECT_EQ(made.lfUnderline != 0, c.underline);
        EXPECT_EQ(made.lfStrikeOut != 0, c.strikeOut);
        EXPECT_EQ(made.lfCharSet, ANSI_CHARSET);
        EXPECT_EQ(made.lfQuality, PROOF_QUALITY);
        EXPECT_STREQ(made.lfFaceName, c.faceMade);

        UniqueGdiObject forScreen = CreateScreenFont(c.face, c.style, c.points);
        ASSERT_TRUE(forScreen);
        LOGFONTA screenMade = fontDescription(forScreen);
        EXPECT_EQ(screenMade.lfHeight, c.height);
        EXPECT_EQ(screenMade.lfEscapement, 0);
        EXPECT_STREQ(screenMade.lfFaceName, c.faceMade);
    }
    ReleaseDC(nullptr, screen);
}

// The negative height asks for the character (em) height: the font's cell
// comes out taller than that of a font asked for by cell height.
TEST(CreatePageFont, TheHeightIsTheCharacterHeightNotTheCell) {
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    auto cellHeight = [screen](const LOGFONTA& description) {
        UniqueGdiObject font(CreateFontIndirectA(&description));
        HGDIOBJ previous = SelectObject(screen, font.get());
        TEXTMETRICA metrics = {};
        GetTextMetricsA(screen, &metrics);
        SelectObject(screen, previous);
        return metrics.tmHeight;
    };
    UniqueGdiObject font = CreatePageFont(screen, "Arial", 0, 36, 0);
    ASSERT_TRUE(font);
    LOGFONTA byCharacter = fontDescription(font);
    LOGFONTA byCell = byCharacter;
    byCell.lfHeight = -byCharacter.lfHeight;
    EXPECT_GT(cellHeight(byCharacter), cellHeight(byCell));
    ReleaseDC(nullptr, screen);
}

}  // namespace
}  // namespace zuvo
