// "Bookmarks and other fun": three pages with index entries, the middle one
// landscape, each numbered "N of M".
#include "demo/core/demo_messages.h"
#include "demo/core/sample_colours.h"
#include "demo/win32/sample_documents.h"

namespace zuvo::demo {
namespace {

// Page number and total at the bottom right; x and y differ by orientation.
void writeFooter(ZvInt h, float numberX, float ofX, float totalX, float y) {
    zvFont(h, kItalic, 9, kBlack, "Times New Roman");
    // The number is right-aligned and so grows to the left, away from the "of". The total is
    // left-aligned and grows to the right, so extra digits on either side do not run into the
    // word.
    zvPageNo(h, numberX, y, kRight, 0);
    zvText(h, ofX, y, kLeft, "of");
    zvPageCount(h, totalX, y, kLeft, 0);
}

void writePortraitFooter(ZvInt h) {
    // Placed for an upright page, near the bottom of 11 inches.
    writeFooter(h, 7.7f, 7.8f, 8, 10.25f);
}
void writeLandscapeFooter(ZvInt h) {
    // A landscape page is wider but lower, so the footer moves right and up. At y = 10.25 it would
    // fall below a page 8.5 inches high.
    writeFooter(h, 10.25f, 10.3f, 10.5f, 7.75f);
}

// Starts no page of its own: it writes on the one that is open after the document starts, so it
// must come first.
void writeContactPage(ZvInt h) {
    zvBookmark(h, "Marsh, Elena");
    zvFont(h, kBold, 18, kBlue, "Arial");
    zvText(h, 8.2f, 0.5f, kRight, "Elena Marsh");
    zvFont(h, kBold, 9, kBlack, "Arial");
    zvText(h, 0.5f, 0.75f, kLeft, "Address:");
    zvFont(h, kNormal, 9, kBlack, "Arial");
    zvText(h, 0.75f, 0.95f, kLeft, "Elena Marsh");
    zvText(h, 0.75f, 1.15f, kLeft, "7 Orchard Row");
    zvText(h, 0.75f, 1.35f, kLeft, "Millbrook, ST 00000");
    zvText(h, 0.75f, 1.55f, kLeft, "elena.marsh@example.com");
    writePortraitFooter(h);
}

// One name serves as both index entry and heading. Every line starts at x, which lets two calls
// stand side by side as columns.
void writePet(ZvInt h, float x, const char* name, const char* note) {
    zvBookmark(h, name);
    zvFont(h, kBold, 18, kBlue, "Arial");
    zvText(h, x, 0.75f, kLeft, name);
    zvFont(h, kBold, 9, kBlack, "Arial");
    zvText(h, x, 1.25f, kLeft, "Type: Dog");
    zvFont(h, kNormal, 9, kBlack, "Arial");
    zvText(h, x, 1.45f, kLeft, note);
}

void writePetsPage(ZvInt h) {
    // The 1 is the orientation, landscape, and must go together with the landscape footer below.
    zvNewPage(h, 0, 1, 0);
    writePet(h, 0.75f, "Biscuit", "Note: Very Large, Eats everything");
    writePet(h, 6.25f, "Pepper", "Note: Not quite as large, but equally hungry.");
    zvFont(h, kBold, 12, kBlue, "Arial");
    // 5.5 is the middle of a landscape page 11 inches wide.
    zvText(h, 5.5f, 7, kCentre, "You are free to mix landscape and portrait within a document!");
    writeLandscapeFooter(h);
}

void writeNotePage(ZvInt h) {
    // Orientation 0 goes back to portrait after the landscape page.
    zvNewPage(h, 0, 0, 0);
    zvBookmark(h, "Okafor, Daniel");
    zvFont(h, kBold, 18, kBlue, "Arial");
    zvText(h, 8.2f, 0.5f, kRight, "Daniel Okafor");
    zvFont(h, kBold, 9, kBlack, "Arial");
    zvText(h, 0.75f, 0.75f, kLeft, "Keeps the dogs fed and the garden gate shut.");
    zvFont(h, kNormal, 9, kBlack, "Arial");
    zvText(h, 0.75f, 0.95f, kLeft, "Note: Call before visiting on weekends.");
    writePortraitFooter(h);
}

}  // namespace

void buildBookmarksSample(const SampleContext& context) {
    const auto handle = startSampleDocument(context, "Bookmark Demo", 1, kErrorPrefix);
    if (!handle) return;
    // The order of these calls is the page order, and the page numbers in the footers follow it.
    writeContactPage(*handle);
    writePetsPage(*handle);
    writeNotePage(*handle);
    endSampleDocument(context, *handle);
}

}  // namespace zuvo::demo
