// The engine as an application that loads it at run time sees it: every call
// found by its plain name with GetProcAddress, and called with a value of its
// own in every argument position (on x64 the first four travel in registers
// and the rest on the stack, so texts and floats stand in both). The calls
// must give the results and write the document that the import library's
// calls give and write.
#include "tests/wine/engine_calls_fixture.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuvo::engine_test {
namespace {

// The engine's calls: the member that holds each and its exported name.
#define ZUVO_ENGINE_CALLS(CALL)          \
    CALL(startDoc, zvStartDoc)           \
    CALL(newPage, zvNewPage)             \
    CALL(endDoc, zvEndDoc)               \
    CALL(font, zvFont)                   \
    CALL(text, zvText)                   \
    CALL(angleText, zvAngleText)         \
    CALL(wrapText, zvWrapText)           \
    CALL(wrapCount, zvWrapCount)         \
    CALL(pageNo, zvPageNo)               \
    CALL(pageCount, zvPageCount)         \
    CALL(line, zvLine)                   \
    CALL(rect, zvRect)                   \
    CALL(graphic, zvGraphic)             \
    CALL(bookmark, zvBookmark)           \
    CALL(mailInit, zvMailInit)           \
    CALL(printTemplate, zvPrintTemplate) \
    CALL(setLabel, zvSetLabel)           \
    CALL(labelText, zvLabelText)         \
    CALL(nextLabel, zvNextLabel)         \
    CALL(labelX, zvLabelX)               \
    CALL(labelY, zvLabelY)

struct EngineEntryPoints {
#define ZUVO_MEMBER(member, name) decltype(&name) member = nullptr;
    ZUVO_ENGINE_CALLS(ZUVO_MEMBER)
#undef ZUVO_MEMBER
};

// The calls as the import library gives them.
EngineEntryPoints importedCalls() {
    EngineEntryPoints calls;
#define ZUVO_IMPORTED(member, name) calls.member = name;
    ZUVO_ENGINE_CALLS(ZUVO_IMPORTED)
#undef ZUVO_IMPORTED
    return calls;
}

template <typename Call>
bool lookUp(HMODULE engine, const char* name, Call& call) {
    call = reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(engine, name)));
    return call != nullptr;
}

// Every call by its plain name from the engine this program has loaded; the
// names not found, or the engine's name when it is not loaded.
std::string lookUpAll(EngineEntryPoints& calls) {
    HMODULE engine = GetModuleHandleA(ZUVO_ENGINE_DLL);
    if (engine == nullptr) return ZUVO_ENGINE_DLL;
    std::string missing;
#define ZUVO_LOOK_UP(member, name) \
    if (!lookUp(engine, #name, calls.member)) missing += #name " ";
    ZUVO_ENGINE_CALLS(ZUVO_LOOK_UP)
#undef ZUVO_LOOK_UP
    return missing;
}

struct Written {
    std::vector<ZvInt> results;
    std::vector<float> labelPlace;
};

// One document through every call, each argument a value that no other
// position holds; the results in call order.
Written writeThrough(const EngineEntryPoints& calls, const std::string& file,
                     const std::string& bitmap, const std::string& labels) {
    Written out;
    const ZvInt h = calls.startDoc(0, "Every call", file.c_str(), ZV_CM, kPaperA4, ZUVO_PORTRAIT,
                                   kBinLower, ZV_ZOOM_75);
    out.results.push_back(h);
    if (h < 1) return out;
    out.results.push_back(calls.font(h, ZUVO_FONTITALIC, 13.5f, 0x00123456, "Times New Roman"));
    out.results.push_back(calls.text(h, 1.25f, 2.5f, ZUVO_RIGHT, "in registers and on the stack"));
    out.results.push_back(calls.angleText(h, 3.75f, 4.5f, 45, "turned"));
    out.results.push_back(calls.wrapText(h, 1.5f, 5.25f, 9.75f, 8.5f, 0.625f, kWrapSentence));
    out.results.push_back(calls.wrapCount(h));
    out.results.push_back(calls.pageNo(h, 10.5f, 27.25f, ZUVO_CENTER, 90));
    out.results.push_back(calls.pageCount(h, 12.75f, 27.5f, ZUVO_LEFT, 270));
    out.results.push_back(calls.line(h, 1.125f, 9.25f, 19.5f, 9.75f, 2.25f, 0x00ABCDEF));
    out.results.push_back(
        calls.rect(h, 2.125f, 10.5f, 18.25f, 12.75f, 1.75f, 0x00E0D0C0, 0x00102030));
    out.results.push_back(calls.graphic(h, 3.5f, 13.25f, 6.75f, 16.5f, bitmap.c_str()));
    out.results.push_back(calls.bookmark(h, "First page"));
    out.results.push_back(calls.newPage(h, kPaperLegal, ZUVO_LANDSCAPE, kBinManual));
    out.results.push_back(calls.mailInit(h, labels.c_str(), "Avery5260", ZUVO_CENTER));
    out.results.push_back(calls.printTemplate(h, ZUVO_RIGHT));
    out.results.push_back(calls.setLabel(h, 5));
    out.results.push_back(calls.labelText(h, "a label line"));
    float x = -1, y = -1;
    out.results.push_back(calls.labelX(h, &x));
    out.results.push_back(calls.labelY(h, &y));
    out.labelPlace = {x, y};
    out.results.push_back(calls.nextLabel(h));
    out.results.push_back(calls.endDoc(h, ZV_END_CLOSE));
    return out;
}

TEST_F(EngineCalls, EveryCallByItsPlainNameWritesWhatTheImportLibraryWrites) {
    EngineEntryPoints byName;
    ASSERT_EQ(lookUpAll(byName), "") << "not found by a plain name in " << ZUVO_ENGINE_DLL;
    const std::string bitmap = bitmapPath();
    const std::string labels = labelsPath();

    const Written imported = writeThrough(importedCalls(), path("imported.zuv"), bitmap, labels);
    const Written looked = writeThrough(byName, path("by-name.zuv"), bitmap, labels);
    ASSERT_EQ(imported.results.size(), 21u) << "zvStartDoc gave " << imported.results[0];
    ASSERT_EQ(looked.results.size(), 21u) << "zvStartDoc gave " << looked.results[0];
    // Two documents, two handles; every other result the same.
    EXPECT_NE(looked.results[0], imported.results[0]);
    EXPECT_EQ(std::vector<ZvInt>(looked.results.begin() + 1, looked.results.end()),
              std::vector<ZvInt>(imported.results.begin() + 1, imported.results.end()));
    EXPECT_EQ(looked.labelPlace, imported.labelPlace);
    EXPECT_EQ(readWholeFile(path("by-name.zuv")), readWholeFile(path("imported.zuv")));

    // And the values arrived where they were meant to go.
    for (size_t i = 1; i < imported.results.size(); ++i) {
        if (i != 4 && i != 5) {
            EXPECT_EQ(imported.results[i], ZV_OK) << "call " << i;
        }
    }
    EXPECT_GT(imported.results[4], 0);  // characters wrapped
    EXPECT_GT(imported.results[5], 0);  // lines
    WrittenDocument written = readWrittenDocument(path("by-name.zuv"));
    ASSERT_TRUE(written.wellFormed);
    EXPECT_EQ(written.header.initialZoom(), ZV_ZOOM_75);
    ASSERT_EQ(written.pages.size(), 2u);
    EXPECT_EQ(written.pages[0].setup.source, kBinLower);
    EXPECT_EQ(written.pages[1].setup.paperSize, kPaperLegal);
    EXPECT_EQ(written.pages[1].setup.orientation, ZUVO_LANDSCAPE);
    EXPECT_EQ(written.pages[1].setup.source, kBinManual);
    const FontRecord font[] = {{ZUVO_FONTITALIC, 13.5f, 0x00123456, "Times New Roman"}};
    expectSameRecords(written.fields<FontRecord>(1, REC_FONT), font, "font");
    // Centimetres stored as inches.
    const LineRecord line[] = {
        {1.125f / 2.54f, 9.25f / 2.54f, 19.5f / 2.54f, 9.75f / 2.54f, 2.25f, 0x00ABCDEF}};
    expectSameRecords(written.fields<LineRecord>(1, REC_LINE), line, "line");
    const RectRecord rect[] = {{2.125f / 2.54f, 10.5f / 2.54f, 18.25f / 2.54f, 12.75f / 2.54f,
                                1.75f, 0x00E0D0C0, 0x00102030}};
    expectSameRecords(written.fields<RectRecord>(1, REC_RECT), rect, "rectangle");
    EXPECT_NEAR(imported.labelPlace[0], avery5260(5).x * 2.54f, 1e-4);
    EXPECT_NEAR(imported.labelPlace[1], avery5260(5).y * 2.54f, 1e-4);
}

}  // namespace
}  // namespace zuvo::engine_test
