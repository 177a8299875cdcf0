// "Fancy Text": fonts, styles, alignments and colours on page 1, angled text
// on page 2.
#include <string>

#include "demo/core/demo_messages.h"
#include "demo/core/sample_colours.h"
#include "demo/win32/sample_documents.h"

namespace zuvo::demo {
namespace {

// Fills the page that starting the document already opened, so it asks for no new page and must
// run before writeAnglesPage.
void writeStylesPage(ZvInt h) {
    zvBookmark(h, "Color and Style");
    struct StyledWord {
        // Style flags added together, as in bold plus italic plus underline for the third row; 0
        // flags is a plain face.
        ZvInt style;
        float size;
        const char* font;
        float y;
        const char* text;
    };
    // Face names go to the engine as written, "Time New Roman" included.
    const StyledWord words[] = {
        {kNormal, 10, "Times New Roman", 1.0f, "Just"},
        {kNormal, 14, "Courier New", 1.2f, "about"},
        {kBold + kItalic + kUnderline, 8, "Courier New", 1.5f, "any combinataion"},
        {kBold, 18, "Arial", 1.7f, "of font"},
        {kItalic, 9, "Time New Roman", 2.1f, "and style"},
        {kStrikeout, 20, "Arial", 2.3f, "is supported!"},
    };
    for (const StyledWord& word : words) {
        // Text takes the font set last, so each word needs its own font call first.
        zvFont(h, word.style, word.size, kBlack, word.font);
        zvText(h, 0.5f, word.y, kLeft, word.text);
    }

    // The four texts below share x 4.25 with this vertical line, which shows how each alignment
    // places its text against the same point.
    zvLine(h, 4.25f, 3.25f, 4.25f, 4.35f, 0, kBlack);  // the alignment point
    zvFont(h, kNormal, 10, kBlack, "Times New Roman");
    zvText(h, 4.25f, 3.5f, kRight, "Text can be right justified!");
    zvText(h, 4.25f, 3.75f, kCentre, "Text can be centered!");
    zvText(h, 4.25f, 3.95f, kLeft, "Text can be left justified!");
    zvText(h, 4.25f, 4.15f, kDecimal, "inally, decimal aligned   $9.99");

    struct ColouredWord {
        ZvColour colour;
        float y;
        const char* text;
    };
    const ColouredWord colours[] = {
        {kMagenta, 7.0f, "Colors"}, {kBlue, 7.4f, "are"},     {kGreen, 7.8f, "not"},
        {kYellow, 8.2f, "a"},       {kRed, 8.6f, "problem."},
    };
    // Centring on 4.25 puts the words in the middle of a letter page, 8.5 inches wide.
    for (const ColouredWord& word : colours) {
        zvFont(h, kBold, 24, word.colour, "Arial");
        zvText(h, 4.25f, word.y, kCentre, word.text);
    }
}

void writeAnglesPage(ZvInt h) {
    // Paper 0 and bin 0 stand for the values the document was started with, while orientation 0 is
    // taken as given.
    zvNewPage(h, 0, 0, 0);
    zvBookmark(h, "Angles");
    zvFont(h, kNormal, 18, kBlack, "Courier New");
    zvAngleText(h, 6, 1, 180, "Text can be printed upside down !!!");
    zvFont(h, kBold, 14, kMagenta, "Times New Roman");
    // Twelve strings fan out from the one point (5, 5) in steps of 30 degrees: i = 0 gives 0 and i
    // = 11 gives 330, so none repeats.
    for (ZvInt i = 0; i <= 11; ++i) {
        const std::string text = "This text is at " + std::to_string(30 * i) + " degrees";
        zvAngleText(h, 5, 5, 30 * i, text.c_str());
    }
    zvFont(h, kNormal, 18, kBlack, "Arial");
    zvAngleText(h, 1, 5, 270, "Text can be printed");
    zvAngleText(h, 1, 7.2f, 330, "at any angle");
}

}  // namespace

void buildFancyTextSample(const SampleContext& context) {
    const auto handle = startSampleDocument(context, "Fancy Text Demo", 1, kFancyErrorPrefix);
    // An empty handle means startSampleDocument has already shown the error, so there is nothing
    // to report or end here.
    if (!handle) return;
    writeStylesPage(*handle);
    writeAnglesPage(*handle);
    endSampleDocument(context, *handle);
}

}  // namespace zuvo::demo
