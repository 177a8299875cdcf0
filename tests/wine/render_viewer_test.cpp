// The viewer's DrawPage over its global state: the open document's page, the
// page view's zoom and geometry, interface texts, and the message for a
// record code it does not know (shown, read and closed by a watcher thread,
// so that no message box stays up).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "format/document_writer.h"
#include "render/unknown_code_message.h"
#include "render/win32/standalone_render_host.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/dialog_watcher.h"
#include "tests/wine/render_canvas.h"
#include "viewer/win32/draw_page.h"
#include "viewer/win32/open_document.h"
#include "viewer/win32/viewer_state.h"

namespace zuvo {
namespace {

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;

// A page of the open document on the screen path, at the canvas's 96 dpi.
RenderTarget screenPage(int16_t page) {
    RenderTarget target;
    target.page = page;
    return target;
}

class ViewerDrawPage : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.created());
        ASSERT_TRUE(canvas.ok());
    }
    void TearDown() override {
        ViewerState& state = viewerState();
        closeDocument(state.document);
        state.pageView = PageViewState();
        state.interfaceTexts = InterfaceTexts();
    }

    void open(const std::vector<uint8_t>& document) {
        ASSERT_TRUE(folder.write("page.zuv", document));
        OpenDocument& open = viewerState().document;
        ASSERT_TRUE(openDocument(open, folder.file("page.zuv"), 0));
        open.headerValid = open.reader->readHeader();
        ASSERT_TRUE(open.headerValid);
        open.reader->fetchPageTable();
    }

    TempFolder folder;
    Canvas canvas{1056, 816};
};

TEST_F(ViewerDrawPage, AnUnknownCodeIsToldOnceAndEndsThePage) {
    DocumentWriter writer;
    writer.header().setTitle("Quarterly figures");
    // Paper 50 and source 0 are out of range: letter from the automatic bin.
    writer.newPage(50, ZUVO_LANDSCAPE, 0);
    writer.add(PageRecord{REC_WORD, WordRecord{20, "Seite"}});
    writer.rect(1, 1, 2, 2, 0, kRed, kRed);
    writer.addRaw({99, 0});
    writer.rect(3, 1, 4, 2, 0, kBlue, kBlue);
    open(writer.finish());

    // The page view lays itself out for the page, here at half size.
    PageViewState& view = viewerState().pageView;
    int layOuts = 0;
    view.layOut = [&] {
        ++layOuts;
        view.zoom = 0.5;
    };

    DialogWatcher closer;
    DrawPage(canvas.dc(), screenPage(1));
    closer.stop();

    std::vector<DialogSeen> boxes = closer.seen();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Quarterly figures");
    EXPECT_EQ(boxes[0].text, unknownCodeMessage(kDownloadPageAddress));
    EXPECT_NE(boxes[0].text.find("\rhttps://zuvo.example/download\r\r"), std::string::npos);

    EXPECT_EQ(layOuts, 1);
    EXPECT_TRUE(view.geometry.setup.landscape);
    EXPECT_EQ(view.geometry.setup.paperSize, ZUVO_PAPER_LETTER);
    EXPECT_EQ(view.geometry.setup.source, ZUVO_BIN_AUTO);
    EXPECT_FLOAT_EQ(view.geometry.size.width, 11.0f);
    EXPECT_FLOAT_EQ(view.geometry.size.height, 8.5f);
    EXPECT_EQ(view.screenResolutionY, 96);
    EXPECT_EQ(viewerState().interfaceTexts.interfaceText(20), "Seite");

    // Drawn at the zoom the layout chose; nothing after the unknown code.
    EXPECT_EQ(canvas.pixel(70, 70), kRed);
    EXPECT_EQ(canvas.pixel(150, 150), kWhite);
    EXPECT_EQ(canvas.pixel(170, 70), kWhite);
}

TEST_F(ViewerDrawPage, PageNumbersAndCountComeFromTheDocument) {
    DocumentWriter writer;
    for (int page = 0; page < 3; ++page) {
        writer.newPage();
        writer.font("Arial", 20);
        writer.add(PageRecord{REC_PAGENO, NumberRecord{1, 1, ZUVO_LEFT, 0}});
        writer.add(PageRecord{REC_PAGECOUNT, NumberRecord{1, 2, ZUVO_LEFT, 0}});
    }
    open(writer.finish());

    // The same digits drawn as plain text, for comparison.
    auto expected = [](const std::string& number, const std::string& count) {
        return pageOf([&](DocumentWriter& w) {
            w.font("Arial", 20);
            w.text(1, 1, number);
            w.text(1, 2, count);
        });
    };
    StandaloneRenderHost host;
    Canvas reference(1056, 816);
    ASSERT_TRUE(reference.ok());
    drawOn(reference, expected("2", "3"), host);

    DialogWatcher closer;
    DrawPage(canvas.dc(), screenPage(2));
    closer.stop();
    EXPECT_TRUE(closer.seen().empty());
    EXPECT_TRUE(canvas.samePixels(reference));
    EXPECT_FALSE(viewerState().pageView.geometry.setup.landscape);
}

}  // namespace
}  // namespace zuvo
