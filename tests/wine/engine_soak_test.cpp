// The document engine held over time (a soak): one process writes 100
// documents of 100 pages through zuvo32.dll, each ended with close only and
// deleted, and what the process holds after the first document and after the
// last must be the same within kAllowance. The first document is the
// yardstick, not the start: it takes in what is made once and kept (the
// measuring DC, fonts in the system's cache, the heap at its working size).
// Every page calls what reaches GDI or files: fonts of several faces, sizes
// and styles, texts in every alignment and at an angle, wrapped text
// (measured through GDI), lines, rectangles, the page number and count, and
// on every tenth page a bitmap file and a bookmark; each document ends with
// a label sheet read from the label definitions.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "engine/include/zuvo32.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/engine_test_files.h"
#include "tests/wine/process_resources.h"

namespace zuvo {
namespace {

constexpr int kDocuments = 100;
constexpr int kPagesEach = 100;
constexpr int kShowEvery = 10;
constexpr int kPictureEvery = 10;
constexpr int kLabels = 3;

// Measured here from document 1 to 100: no count moved, nor the committed
// private memory; the pagefile usage by 24 KiB. One object of a kind more
// leaves room for something made once later; an object lost a document would
// be 99 more, one lost a page 9900. 256 KiB leaves room for the heap's own
// ups and downs and still finds 3 KiB lost a document.
constexpr ResourceAllowance kAllowance = {1, 1, 1, 256 * 1024, 256 * 1024};

const char* const kFaces[] = {"Arial", "Times New Roman", "Courier New"};
constexpr char kWrapped[] =
    "Wrapped text is measured through GDI with the current font, one line after the other, "
    "until it is used up or the box is full.";

// Calls the engine refused, by name; the soak is worth nothing if they fail.
class Refusals {
  public:
    void check(const char* call, ZvInt result) {
        if (result < 0 && failures_.size() < kKept) {
            failures_ +=
                std::string(failures_.empty() ? "" : ", ") + call + " " + std::to_string(result);
        }
    }
    const std::string& text() const { return failures_; }

  private:
    static constexpr size_t kKept = 400;
    std::string failures_;
};

void writePage(ZvInt h, int page, const std::string& picture, Refusals& refused) {
    const char* face = kFaces[page % std::size(kFaces)];
    const auto size = static_cast<float>(8 + page % 17);
    refused.check("zvFont", zvFont(h, 1, 20, 0x800000, face));
    refused.check("zvText", zvText(h, 1, 1, 0, ("Page " + std::to_string(page)).c_str()));
    refused.check("zvFont", zvFont(h, page % 8, size, 0x0000C0, face));
    refused.check("zvText", zvText(h, 1, 2, 0, "left"));
    refused.check("zvText", zvText(h, 4.25f, 2, 1, "centre"));
    refused.check("zvText", zvText(h, 7.5f, 2, 2, "right"));
    refused.check("zvText", zvText(h, 4.25f, 2.5f, 3, "12.25"));
    refused.check("zvAngleText", zvAngleText(h, 2, 6, 15 * (page % 24), "angled"));
    refused.check("zvWrapText", zvWrapText(h, 1, 3, 7.5f, 5, 0.2f, kWrapped));
    refused.check("zvPageNo", zvPageNo(h, 7.5f, 10, 2, 0));
    refused.check("zvPageCount", zvPageCount(h, 7.5f, 10.3f, 2, 0));
    refused.check("zvLine", zvLine(h, 1, 5.5f, 7.5f, 5.5f, 1, 0x00FF00));
    refused.check("zvRect", zvRect(h, 1, 6, 3, 7, 1, 0xFFFF00, 0));
    if (page % kPictureEvery == 0) {
        refused.check("zvGraphic", zvGraphic(h, 5, 8, 7, 9.5f, picture.c_str()));
        refused.check("zvBookmark",
                      zvBookmark(h, ("Section " + std::to_string(page / kPictureEvery)).c_str()));
    }
}

// The last page: a label sheet of the shipped definitions, three labels filled.
void writeLabels(ZvInt h, Refusals& refused) {
    const std::string labels = engine_test::sourceTreePath("samples/include/zuvoml.ini");
    refused.check("zvMailInit", zvMailInit(h, labels.c_str(), "Avery5260", 0));
    refused.check("zvPrintTemplate", zvPrintTemplate(h, 0));
    for (int label = 1; label <= kLabels; ++label) {
        refused.check("zvLabelText", zvLabelText(h, "A. N. Other"));
        refused.check("zvLabelText", zvLabelText(h, "1 Long Road"));
        refused.check("zvNextLabel", zvNextLabel(h));
    }
}

void writeDocument(const TempFolder& folder, int number, const std::string& picture,
                   Refusals& refused) {
    const std::string path = folder.file("soak-" + std::to_string(number) + ".zuv");
    const ZvInt h = zvStartDoc(0, "Engine soak", path.c_str(), ZV_INCH, 1, 0, 7, 0);
    refused.check("zvStartDoc", h);
    if (h < 1) return;
    for (int page = 1; page <= kPagesEach; ++page) {
        if (page > 1) refused.check("zvNewPage", zvNewPage(h, 0, page % 2, 0));
        writePage(h, page, picture, refused);
    }
    refused.check("zvNewPage", zvNewPage(h, 0, 0, 0));
    writeLabels(h, refused);
    refused.check("zvEndDoc", zvEndDoc(h, ZV_END_CLOSE));
    DeleteFileA(path.c_str());
}

TEST(EngineSoak, HundredDocumentsOfHundredPagesLeaveTheProcessAsTheFirstDid) {
    TempFolder folder;
    ASSERT_TRUE(folder.created());
    ASSERT_TRUE(folder.write("picture.bmp", engine_test::smallBitmapFile()));
    const std::string picture = folder.file("picture.bmp");
    std::printf("allowed from document 1 to document %d: %s\n", kDocuments,
                describeAllowance(kAllowance).c_str());
    measureAndShow("engine at the start");

    Refusals refused;
    ProcessResources first, last;
    const DWORD started = GetTickCount();
    for (int number = 1; number <= kDocuments; ++number) {
        writeDocument(folder, number, picture, refused);
        if (number == 1 || number % kShowEvery == 0) {
            last = measureAndShow("engine after document " + std::to_string(number));
            if (number == 1) first = last;
        }
    }
    std::printf("%d documents of %d pages in %lu ms\n", kDocuments, kPagesEach,
                static_cast<unsigned long>(GetTickCount() - started));
    EXPECT_EQ(refused.text(), "") << "calls the engine refused";
    EXPECT_EQ(resourceChanges(first, last, kAllowance), "");
}

}  // namespace
}  // namespace zuvo
