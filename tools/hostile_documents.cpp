#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "format/document_writer.h"
#include "tools/bmp_image.h"
#include "tools/sample_documents.h"

namespace zuvo {

namespace {

constexpr uint32_t kRed = 0x0000ff;  // red in the low byte
constexpr uint32_t kGrey = 0xc0c0c0;
constexpr uint32_t kNavy = 0x5f3a1f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

// Widths in points that no page needs: from about a million device pixels
// at 96 dpi upwards, and values that are not numbers at all.
const float kHostileWidths[] = {1e5f,  3e5f,   7.8e5f,    1e6f,       2e7f,
                                1e30f, -1e30f, kInfinity, -kInfinity, kNotANumber};

// The last record of every hostile page: a small red square an inch from
// the top-left corner. Finding it red shows that the page was drawn to its end.
void sentinel(DocumentWriter& doc) {
    doc.rect(kHostileSentinel.left, kHostileSentinel.top, kHostileSentinel.right,
             kHostileSentinel.bottom, 0, kRed, kRed);
}

uint32_t colourOf(int i) {
    return static_cast<uint32_t>(0x203040 + 0x101010 * (i % 8));
}

// A 24-bit bitmap file claiming width x height pixels, whatever bytes of
// pixels follow its headers.
std::vector<uint8_t> claimedBitmap(int32_t width, int32_t height, size_t pixelBytes) {
    std::vector<uint8_t> bytes = bmpHeaders24(width, height, 96);
    bytes.resize(bytes.size() + pixelBytes, 0);
    return bytes;
}

void embedded(DocumentWriter& doc, float x1, float y1, float x2, float y2,
              std::vector<uint8_t> data) {
    const auto length = static_cast<int32_t>(data.size());
    doc.add({REC_EMBEDGRAPHIC, EmbeddedGraphicRecord{x1, y1, x2, y2, length, std::move(data)}});
}

std::vector<uint8_t> wideStrokesDocument() {
    DocumentWriter doc;
    doc.header().setTitle("Hostile: wide lines and borders");
    doc.newPage();
    int i = 0;
    for (float width : kHostileWidths) {
        doc.line(1, 1.0f + 0.9f * i, 7.5f, 1.5f + 0.9f * i, width, colourOf(i));
        ++i;
    }
    sentinel(doc);
    doc.newPage();
    i = 0;
    for (float width : kHostileWidths) {
        doc.rect(2, 2, 6.5f, 9, width, colourOf(i), colourOf(i + 1));
        ++i;
    }
    sentinel(doc);
    return doc.finish();
}

std::vector<uint8_t> farShapesDocument() {
    DocumentWriter doc;
    doc.header().setTitle("Hostile: shapes far from the page");
    // Page 1: nothing of it reaches the page but the sentinel.
    doc.newPage();
    for (float far : {1e9f, -1e9f, 1e30f, -1e30f, kInfinity, -kInfinity, kNotANumber}) {
        doc.rect(far, far, far + 1, far + 1, 1, kGrey, kNavy);
        doc.rect(far, 1, far, 2, 1e5f, kGrey, kNavy);
        doc.line(far, far, far, -far, 2, kNavy);
        doc.line(far, 1, far, 10, 1e5f, kNavy);
        doc.font("Arial", 12, ZUVO_FONTNORMAL, kNavy);
        doc.text(far, 5, "far away", ZUVO_RIGHT);
        doc.text(5, far, std::string(3999, 'W'));
        doc.add({REC_ANGLETEXT, TextRecord{far, far, 45, "turned far away"}});
        doc.add({REC_PAGENO, NumberRecord{far, 5, ZUVO_CENTER, 0}});
        doc.add({REC_CLIPTEXT, ClipTextRecord{far, 5, 1, ZUVO_LEFT, "clipped far away"}});
        embedded(doc, far, far, far + 1, far + 1, claimedBitmap(2, 2, 16));
    }
    doc.add({REC_CLIPTEXT, ClipTextRecord{2, 5, kNotANumber, ZUVO_LEFT, "box of no width"}});
    sentinel(doc);
    // Page 2: enormous corners that span the page, and lines that cross it
    // from far outside.
    doc.newPage();
    doc.rect(-1e30f, -1e30f, 1e30f, 1e30f, 1, kGrey, kNavy);
    doc.line(-1e30f, 5, 1e30f, 5, 2, kNavy);
    doc.line(-1e9f, -1e9f, 1e9f, 1e9f, 1, kNavy);
    doc.add({REC_CLIPTEXT, ClipTextRecord{4, 8, 1e30f, ZUVO_CENTER, "clipped by a huge box"}});
    embedded(doc, 7.5f, 10, 1e30f, 1e30f, claimedBitmap(2, 2, 16));
    sentinel(doc);
    return doc.finish();
}

std::vector<uint8_t> thickRectanglesDocument() {
    DocumentWriter doc;
    doc.header().setTitle("Hostile: 20,000 thick rectangles");
    doc.newPage();
    for (int i = 0; i < 20000; ++i) {
        const float x = 0.5f + 0.37f * static_cast<float>(i % 20);
        const float y = 0.5f + 0.5f * static_cast<float>((i / 20) % 20);
        doc.rect(x, y, x + 0.3f, y + 0.4f, 1e5f, colourOf(i), colourOf(i + 3));
    }
    sentinel(doc);
    return doc.finish();
}

std::vector<uint8_t> hugeFontsDocument() {
    DocumentWriter doc;
    doc.header().setTitle("Hostile: fonts of no and of enormous size");
    doc.newPage();
    // A turned page number before any font record is drawn with size 0.
    doc.add({REC_PAGENO, NumberRecord{4, 2, ZUVO_LEFT, 90}});
    for (float size : {0.0f, 1e5f, 1e6f, 1e30f, -1e30f, kInfinity, kNotANumber}) {
        doc.font("Arial", size, ZUVO_FONTBOLD, kNavy);
        doc.text(1, 3, "Big");
        doc.add({REC_ANGLETEXT, TextRecord{1, 3, 30, "Turned"}});
        doc.add({REC_PAGENO, NumberRecord{1, 3, ZUVO_LEFT, 90}});
    }
    sentinel(doc);
    return doc.finish();
}

std::vector<uint8_t> bitmapClaimsDocument() {
    DocumentWriter doc;
    doc.header().setTitle("Hostile: bitmaps that claim too much");
    doc.newPage();
    embedded(doc, 1, 2, 7, 8, claimedBitmap(60000, 60000, 16));
    embedded(doc, 1, 2, 7, 8, claimedBitmap(1000, 1000, 100));
    embedded(doc, 1, 2, 7, 8, claimedBitmap(0x7fffffff, 1, 16));
    embedded(doc, 1, 2, 7, 8, claimedBitmap(30000, -30000, 16));
    std::vector<uint8_t> cut = claimedBitmap(2, 2, 16);
    cut.resize(30);  // the headers themselves cut short
    embedded(doc, 1, 2, 7, 8, cut);
    sentinel(doc);
    return doc.finish();
}

}  // namespace

std::vector<SampleFile> hostileDocuments() {
    return {
        {"wide-strokes.zuv", wideStrokesDocument()},
        {"far-shapes.zuv", farShapesDocument()},
        {"thick-rectangles.zuv", thickRectanglesDocument()},
        {"huge-fonts.zuv", hugeFontsDocument()},
        {"bitmap-claims.zuv", bitmapClaimsDocument()},
    };
}

std::vector<uint8_t> manyRecordsDocument(int32_t records) {
    DocumentWriter doc;
    doc.header().setTitle("Many records on one page");
    doc.newPage();
    // Small cells over the page: a text, a rule under it, a shaded box and a
    // second text, with a change of font every 100 records.
    for (int32_t i = 0; i < records; ++i) {
        const int cell = i / 4;
        const float x = 0.5f + 0.75f * static_cast<float>(cell % 10);
        const float y = 0.5f + 0.1f * static_cast<float>((cell / 10) % 100);
        if (i % 100 == 0) {
            doc.font(i % 200 == 0 ? "Arial" : "Times New Roman", 6, ZUVO_FONTNORMAL, colourOf(i));
            continue;
        }
        switch (i % 4) {
            case 0:
                doc.text(x, y, "R" + std::to_string(i));
                break;
            case 1:
                doc.line(x, y + 0.09f, x + 0.7f, y + 0.09f, 0.5f, colourOf(i));
                break;
            case 2:
                doc.rect(x + 0.5f, y, x + 0.7f, y + 0.08f, -1, colourOf(i), 0);
                break;
            default:
                doc.text(x + 0.7f, y, std::to_string(i % 1000), ZUVO_RIGHT);
                break;
        }
    }
    return doc.finish();
}

}  // namespace zuvo
