// Unicode text records drawn through GDI in process: every script of the
// multilingual sample puts real glyphs on the page. Each line is compared
// with itself where every code unit outside ASCII is one that no font has
// (drawn as the default glyph): the two must differ, so a line whose script
// comes out as fallback boxes fails. The fonts come through font linking
// (scripts/with-wine.sh sets it up as Windows has it for Arial).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "format/page_records.h"
#include "format/unicode_text.h"
#include "render/win32/standalone_render_host.h"
#include "tests/wine/render_canvas.h"
#include "tools/sample_documents.h"

namespace zuvo {
namespace {

constexpr int32_t kWidth = 816;
constexpr int32_t kHeight = 300;
constexpr char16_t kNoGlyph = 0xE000;  // private use: in no font

// The text with each code unit outside ASCII replaced by one that no font
// draws (a character outside the basic plane drawn as the halves of its
// pair looks the same).
std::u16string defaultGlyphs(const std::u16string& text) {
    std::u16string out;
    for (char16_t unit : text) out += unit < 0x80 ? unit : kNoGlyph;
    return out;
}

std::vector<uint8_t> pageWith(int16_t code, const std::u16string& text) {
    return pageOf([&](DocumentWriter& w) {
        w.font("Arial", 24);
        w.add(
            {code, WideTextRecord{0.5f, 1, code == REC_ANGLETEXTW ? int16_t{0} : ZUVO_LEFT, text}});
    });
}

TEST(RenderUnicodeText, EveryScriptHasGlyphsOfItsOwn) {
    StandaloneRenderHost host;
    for (const ScriptLine& line : multilingualLines()) {
        // Wine 8's GDI draws a character outside the basic plane as the
        // default glyphs of its two halves, whatever font is linked (seen with
        // Symbola, which has the emoji): only Windows can show the emoji.
        if (std::string(line.script) == "Emoji") continue;
        Canvas drawn(kWidth, kHeight), boxes(kWidth, kHeight);
        ASSERT_TRUE(drawn.ok() && boxes.ok());
        drawOn(drawn, pageWith(REC_TEXTW, line.text), host);
        drawOn(boxes, pageWith(REC_TEXTW, defaultGlyphs(line.text)), host);
        // Ink in the line's band, from its left edge on.
        const int32_t first = drawn.firstInkColumn(96, 96 + 48);
        EXPECT_GE(first, 48) << line.script;
        EXPECT_LT(first, 48 + 40) << line.script;
        EXPECT_GT(drawn.lastInkColumn(96, 96 + 48), first + 40) << line.script;
        EXPECT_FALSE(drawn.samePixels(boxes)) << line.script << ": drawn as default glyphs";
    }
}

// The turned record draws the same glyphs as the unturned one.
TEST(RenderUnicodeText, TurnedTextHasGlyphsToo) {
    StandaloneRenderHost host;
    const std::u16string greek = multilingualLines().at(1).text;
    Canvas drawn(kWidth, kHeight), boxes(kWidth, kHeight);
    drawOn(drawn, pageWith(REC_ANGLETEXTW, greek), host);
    drawOn(boxes, pageWith(REC_ANGLETEXTW, defaultGlyphs(greek)), host);
    EXPECT_GE(drawn.firstInkColumn(96, 96 + 48), 48);
    EXPECT_FALSE(drawn.samePixels(boxes));
}

}  // namespace
}  // namespace zuvo
