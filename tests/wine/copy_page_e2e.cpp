// End-to-end cases of copying the shown page: each starts zuvo.exe as its own
// process on a three-page document, goes to page 2, zooms the view away from
// 100 %, runs Copy Page and reads the clipboard back from here: the text in
// reading order, the bitmap at the screen's resolution and the enhanced
// metafile of the page's size, both with the page's ink where it belongs,
// and the page view as it was.
//
//   zuvo_copy_page_e2e <path of zuvo.exe> [case ...]
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "format/document_writer.h"
#include "format/page_records.h"
#include "format/paper.h"
#include "render/win32/dib_page.h"
#include "render/win32/gdi_handles.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/main_window_driver.h"
#include "tools/window_capture.h"
#include "viewer/viewer_ids.h"
#include "win32/clipboard_handles.h"
#include "win32/wide_text.h"

namespace zuvo {
namespace {

// The coloured block on the copied page, in inches; the other pages have
// theirs elsewhere, so a copy of the wrong page shows.
constexpr float kBlockLeft = 1.0f, kBlockTop = 1.0f, kBlockRight = 3.0f, kBlockBottom = 2.0f;
constexpr COLORREF kBlockColour = RGB(30, 60, 220);
// Where the page's texts stand: two on one line, written right one first,
// and a Unicode one below.
constexpr float kTextTop = 3.0f, kSecondLineTop = 4.0f;

// Paper codes are the printers' (DMPAPER_*).
struct CopyCase {
    const char* name;
    int16_t paper;
    int16_t orientation;
    bool withText;
};

const CopyCase kCases[] = {
    {"letter_portrait_with_text", ZUVO_PAPER_LETTER, ZUVO_PORTRAIT, true},
    {"a4_landscape_without_text", DMPAPER_A4, ZUVO_LANDSCAPE, false},
};

const std::u16string kPageLines =
    u"Alpha\tBeta\r\nGr\u00fc\u00dfe \u03a3\u03b5\u03bb\u03af\u03b4\u03b1";

std::vector<uint8_t> document(const CopyCase& c) {
    DocumentWriter writer;
    writer.header().setTitle("Copy test");
    writer.header().setInitialZoom(kZoom100);
    for (int page = 1; page <= 3; ++page) {
        if (page != 2) {
            writer.newPage();
            writer.rect(5.0f, 6.0f, 7.0f, 8.0f, 0, RGB(0, 160, 0), RGB(0, 160, 0));
            writer.font("Arial", 12);
            writer.text(1.0f, kTextTop, "Page " + std::to_string(page));
            continue;
        }
        writer.newPage(c.paper, c.orientation);
        writer.rect(kBlockLeft, kBlockTop, kBlockRight, kBlockBottom, 0, kBlockColour,
                    kBlockColour);
        if (!c.withText) continue;
        writer.font("Arial", 12);
        writer.text(4.0f, kTextTop, "Beta");
        writer.text(1.0f, kTextTop, "Alpha");
        writer.add(PageRecord{REC_TEXTW, WideTextRecord{1.0f, kSecondLineTop, ZUVO_LEFT,
                                                        u"Gr\u00fc\u00dfe \u03a3\u03b5\u03bb"
                                                        u"\u03af\u03b4\u03b1"}});
    }
    return writer.finish();
}

// The copied page's size as it lies, landscape turned.
PageSize inches(const CopyCase& c) {
    return pageSizeInches(c.paper, c.orientation == ZUVO_LANDSCAPE);
}

int screenPixelsPerInch(int axis) {
    WindowDc screen(nullptr);
    return screen ? GetDeviceCaps(screen.get(), axis) : 0;
}

long rounded(double v) {
    return std::lround(std::nearbyint(v));
}

// A rectangle of the page in inches as pixels of a picture at dpiX x dpiY,
// grown (or, negative, shrunk) by margin pixels on every side.
RECT pixelRect(float left, float top, float right, float bottom, int dpiX, int dpiY, int margin) {
    return RECT{rounded(left * dpiX) - margin, rounded(top * dpiY) - margin,
                rounded(right * dpiX) + margin, rounded(bottom * dpiY) + margin};
}

long area(const RECT& r) {
    return static_cast<long>(r.right - r.left) * (r.bottom - r.top);
}

// Pixels in the region that are not white: ink of any colour.
int inkPixels(const DibPage& picture, const RECT& region) {
    int count = 0;
    for (int y = std::max<int>(region.top, 0); y < std::min<int>(region.bottom, picture.height());
         ++y) {
        const uint8_t* row = picture.rowFromTop(y);
        for (int x = std::max<int>(region.left, 0);
             x < std::min<int>(region.right, picture.width()); ++x) {
            const uint8_t* p = row + static_cast<size_t>(x) * 3;
            if (p[0] != 255 || p[1] != 255 || p[2] != 255) ++count;
        }
    }
    return count;
}

std::string colourText(const uint8_t* bgr) {
    return std::to_string(bgr[2]) + "," + std::to_string(bgr[1]) + "," + std::to_string(bgr[0]);
}

// The page's ink in a picture of it at dpiX x dpiY: the block filled in its
// colour and no coloured ink anywhere else, the texts (when the page has
// them) where they stand, white above and left of the block.
void expectPageInk(Findings& f, const std::string& what, const DibPage& picture, const CopyCase& c,
                   int dpiX, int dpiY) {
    const RECT inside = pixelRect(kBlockLeft, kBlockTop, kBlockRight, kBlockBottom, dpiX, dpiY, -2);
    const RECT around = pixelRect(kBlockLeft, kBlockTop, kBlockRight, kBlockBottom, dpiX, dpiY, 2);
    const RECT whole{0, 0, picture.width(), picture.height()};
    f.expectNumber(what + ": coloured pixels inside the block", colouredPixels(picture, inside),
                   area(inside));
    f.expectNumber(what + ": coloured pixels outside the block",
                   colouredPixels(picture, whole) - colouredPixels(picture, around), 0);
    const uint8_t* centre = picture.rowFromTop((inside.top + inside.bottom) / 2) +
                            static_cast<size_t>((inside.left + inside.right) / 2) * 3;
    f.expectText(what + ": block colour", colourText(centre), "30,60,220");

    const RECT textLine =
        pixelRect(0.9f, kTextTop - 0.05f, 6.0f, kSecondLineTop + 0.4f, dpiX, dpiY, 0);
    const int textInk = inkPixels(picture, textLine);
    if (c.withText) {
        f.expectTrue(what + ": no text ink", textInk > 0);
    } else {
        f.expectNumber(what + ": text ink on a page without text", textInk, 0);
    }
    const RECT corner{0, 0, inside.left - 4, inside.top - 4};
    f.expectNumber(what + ": ink in the top left corner", inkPixels(picture, corner), 0);
}

// A packed DIB from the clipboard drawn into a page image of its own size.
std::unique_ptr<DibPage> pictureOfDib(const BITMAPINFO& info, size_t size) {
    const BITMAPINFOHEADER& header = info.bmiHeader;
    if (size < sizeof header || header.biWidth <= 0 || header.biHeight == 0) return nullptr;
    const int height = std::abs(header.biHeight);
    const size_t stride = (static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32 * 4;
    if (header.biBitCount != 24 || header.biCompression != BI_RGB ||
        size < header.biSize + stride * height)
        return nullptr;
    std::unique_ptr<DibPage> picture = DibPage::create(header.biWidth, height);
    if (!picture) return nullptr;
    const auto* bits = reinterpret_cast<const uint8_t*>(&info) + header.biSize;
    SetDIBitsToDevice(picture->dc(), 0, 0, header.biWidth, height, 0, 0, 0, height, bits, &info,
                      DIB_RGB_COLORS);
    return picture;
}

void expectText(Findings& f, const CopyCase& c) {
    if (!c.withText) {
        f.expectTrue("text on the clipboard for a page without text",
                     !IsClipboardFormatAvailable(CF_UNICODETEXT));
        return;
    }
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    GlobalMemoryLock text(data);
    if (!text) {
        f.add("no text on the clipboard");
        return;
    }
    const auto* chars = static_cast<const char16_t*>(text.bytes());
    const size_t capacity = text.size() / sizeof(char16_t);
    size_t length = 0;
    while (length < capacity && chars[length] != u'\0') ++length;
    f.expectTrue("text not ended by a NUL", length < capacity);
    f.expectText(
        "text", utf8FromWide(reinterpret_cast<const wchar_t*>(chars), length),
        utf8FromWide(reinterpret_cast<const wchar_t*>(kPageLines.c_str()), kPageLines.size()));
}

void expectBitmap(Findings& f, const CopyCase& c, int dpiX, int dpiY) {
    GlobalMemoryLock dib(GetClipboardData(CF_DIB));
    if (!dib) {
        f.add("no bitmap on the clipboard");
        return;
    }
    const auto& info = *static_cast<const BITMAPINFO*>(dib.bytes());
    f.expectNumber("bitmap width", info.bmiHeader.biWidth, rounded(inches(c).width * dpiX));
    f.expectNumber("bitmap height", std::abs(info.bmiHeader.biHeight),
                   rounded(inches(c).height * dpiY));
    std::unique_ptr<DibPage> picture = pictureOfDib(info, dib.size());
    if (!picture) {
        f.add("the bitmap cannot be read as 24-bit rows");
        return;
    }
    expectPageInk(f, "bitmap", *picture, c, dpiX, dpiY);
}

void expectMetafile(Findings& f, const CopyCase& c, int dpiX, int dpiY) {
    auto metafile = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
    ENHMETAHEADER header = {};
    if (metafile == nullptr || GetEnhMetaFileHeader(metafile, sizeof header, &header) == 0) {
        f.add("no enhanced metafile on the clipboard");
        return;
    }
    const RECTL& frame = header.rclFrame;
    f.expectNumber("metafile frame left", frame.left, 0);
    f.expectNumber("metafile frame top", frame.top, 0);
    f.expectNumber("metafile frame width", frame.right - frame.left,
                   rounded(inches(c).width * 2540.0));
    f.expectNumber("metafile frame height", frame.bottom - frame.top,
                   rounded(inches(c).height * 2540.0));
    std::unique_ptr<DibPage> picture =
        DibPage::create(rounded(inches(c).width * dpiX), rounded(inches(c).height * dpiY));
    if (!picture) {
        f.add("no picture to play the metafile into");
        return;
    }
    const RECT target{0, 0, picture->width(), picture->height()};
    f.expectTrue("the metafile does not play", PlayEnhMetaFile(picture->dc(), metafile, &target));
    expectPageInk(f, "metafile", *picture, c, dpiX, dpiY);
}

// A text of our own on the clipboard, so that a copy that leaves it shows.
bool putStaleText() {
    ClipboardSession clipboard(nullptr);
    if (!clipboard || !EmptyClipboard()) return false;
    const wchar_t stale[] = L"stale";
    UniqueGlobalMemory block(GlobalAlloc(GMEM_MOVEABLE, sizeof stale));
    if (!block) return false;
    {
        GlobalMemoryLock lock(block.get());
        if (!lock) return false;
        memcpy(lock.bytes(), stale, sizeof stale);
    }
    if (SetClipboardData(CF_UNICODETEXT, block.get()) == nullptr) return false;
    block.release();
    return true;
}

// What copying must leave alone: the page shown, its zoom, layout, scroll
// positions and pixels.
struct ViewState {
    std::string status, zoom;
    RECT pageArea = {};
    int vertical = 0, horizontal = 0;
    std::unique_ptr<DibPage> picture;
};

bool lookAtView(MainWindowDriver& driver, ViewState& out, Findings& f) {
    WindowSnapshot s;
    std::string error;
    if (!driver.repaint() || !driver.snapshot(s, error)) {
        f.add("cannot read the window: " + error);
        return false;
    }
    out = ViewState{s.status,
                    s.zoom.text,
                    s.pageArea,
                    s.vertical.position,
                    s.horizontal.position,
                    captureWindow(driver.window())};
    return true;
}

std::string rectText(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

void expectSameView(Findings& f, const ViewState& before, const ViewState& after) {
    f.expectText("status after copying", after.status, before.status);
    f.expectText("zoom after copying", after.zoom, before.zoom);
    f.expectText("page area after copying", rectText(after.pageArea), rectText(before.pageArea));
    f.expectNumber("vertical position after copying", after.vertical, before.vertical);
    f.expectNumber("horizontal position after copying", after.horizontal, before.horizontal);
    if (!before.picture || !after.picture) {
        f.add("cannot capture the window");
        return;
    }
    f.expectTrue("the window's pixels changed by copying",
                 before.picture->pixelBytes() == after.picture->pixelBytes() &&
                     memcmp(before.picture->bits(), after.picture->bits(),
                            before.picture->pixelBytes()) == 0);
}

void copyPage(const CopyCase& c, const std::string& viewer, Findings& f) {
    TempFolder folder;
    if (!folder.created() || !folder.write("document.zuv", document(c))) {
        f.add("cannot write the document");
        return;
    }
    MainWindowDriver driver(stepTimeoutMs());
    std::string error;
    if (!driver.start(viewer, folder.file("document.zuv"), folder.path(), error)) {
        f.add(error);
        return;
    }
    // At 60 % a copy made at the view's zoom would come out too small.
    if (!driver.resize(1000, 760) || !driver.command(IDM_NEXT_PAGE) || !driver.typeZoom("60")) {
        f.add("cannot show page 2 at 60 %");
        return;
    }
    ViewState before;
    if (!lookAtView(driver, before, f)) return;
    f.expectText("status before copying", before.status.substr(0, 11), "Page 2 of 3");
    if (!putStaleText()) {
        f.add("cannot put a text on the clipboard");
        return;
    }

    if (!driver.command(IDM_COPY_PAGE)) {
        f.add("Copy Page was not handled");
        return;
    }
    ViewState after;
    if (lookAtView(driver, after, f)) expectSameView(f, before, after);

    const int dpiX = screenPixelsPerInch(LOGPIXELSX), dpiY = screenPixelsPerInch(LOGPIXELSY);
    {
        ClipboardSession clipboard(nullptr);
        if (!clipboard) {
            f.add("cannot open the clipboard");
        } else if (GetClipboardOwner() != driver.window()) {
            f.add("nothing copied: the main window does not own the clipboard");
        } else {
            expectText(f, c);
            expectBitmap(f, c, dpiX, dpiY);
            expectMetafile(f, c, dpiX, dpiY);
        }
    }
    if (!driver.close(error)) f.add(error);
}

std::vector<E2eCase> e2eCases() {
    std::vector<E2eCase> cases;
    for (const CopyCase& c : kCases) {
        cases.push_back({c.name, [&c](const std::string& viewer) {
                             Findings findings;
                             copyPage(c, viewer, findings);
                             return findings.text();
                         }});
    }
    return cases;
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    return zuvo::runE2eCases(argc, argv, zuvo::e2eCases());
}
