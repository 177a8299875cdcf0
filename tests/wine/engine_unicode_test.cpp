// The engine's UTF-16 calls and its UTF-8 documents: text in eight scripts
// and an emoji, in a file whose folder and name are not ANSI, stored in the
// Unicode records only where the ANSI code page cannot hold it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "format/unicode_text.h"
#include "tests/wine/engine_calls_fixture.h"
#include "tools/sample_documents.h"
#include "win32/wide_text.h"

namespace zuvo::engine_test {
namespace {

// Every byte of a file named in UTF-16, or nothing.
std::vector<uint8_t> readWideFile(const std::u16string& path) {
    std::vector<uint8_t> bytes;
    HANDLE file = CreateFileW(wideChars(path), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    CloseHandle(file);
    return bytes;
}

bool copyWide(const std::u16string& from, const std::u16string& to) {
    return CopyFileW(wideChars(from), wideChars(to), TRUE) != 0;
}

const wchar_t* wide(const std::u16string& text) {
    return wideChars(text);
}

class EngineUnicode : public EngineCalls {
  protected:
    void SetUp() override {
        EngineCalls::SetUp();
        // Which texts the code page holds decides the records: the test
        // prefix runs with the Western one.
        ASSERT_EQ(GetACP(), 1252u);
        // C:\...\zuvo-test-N\Łukasz\Документы
        folder = wideFromAnsi(folder_.path()) + u"\\\u0141ukasz";
        ASSERT_TRUE(CreateDirectoryW(wide(folder), nullptr));
        folder += u"\\\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B";
        ASSERT_TRUE(CreateDirectoryW(wide(folder), nullptr));
    }

    WrittenDocument readBack(const std::u16string& path, UnicodeTexts& unicode) {
        MemorySource file(readWideFile(path));
        WrittenDocument document = readWrittenDocument(file, &unicode);
        EXPECT_TRUE(document.wellFormed);
        return document;
    }

    std::u16string folder;
};

TEST_F(EngineUnicode, WideCallsStoreAnsiWhereTheyCanAndUnicodeElsewhere) {
    const std::u16string path = folder + u"\\\u043E\u0442\u0447\u0451\u0442.zuv";
    const std::u16string title = u"\u041E\u0442\u0447\u0451\u0442 \U0001F4C4";
    ZvInt h = zvStartDocW(0, wide(title), wide(path), ZV_INCH, 1, 0, 7, 0);
    ASSERT_GT(h, 0);
    EXPECT_EQ(zvFontW(h, 0, 14, 0, L"Arial"), ZV_OK);
    // Font names are stored in ANSI.
    EXPECT_EQ(zvFontW(h, 0, 14, 0, L"\u5B8B\u4F53"), ZV_BAD_ARGUMENT);
    float y = 1;
    for (const ScriptLine& line : multilingualLines()) {
        EXPECT_EQ(zvTextW(h, 1, y, ZUVO_LEFT, wide(line.text)), ZV_OK) << line.script;
        y += 0.5f;
    }
    EXPECT_EQ(zvTextW(h, 1, 6, ZUVO_RIGHT, L"plain ASCII"), ZV_OK);
    EXPECT_EQ(zvAngleTextW(h, 1, 7, 90, L"\u03A3\u03B5\u03BB\u03AF\u03B4\u03B1"), ZV_OK);
    EXPECT_EQ(zvTextW(h, 1, 8, 0, nullptr), ZV_BAD_ARGUMENT);
    EXPECT_EQ(zvBookmarkW(h, L"\u0421\u043E\u0434\u0435\u0440\u0436\u0430\u043D\u0438\u0435"),
              ZV_OK);
    EXPECT_EQ(zvBookmarkW(h, L"Summary"), ZV_OK);

    // A bitmap and the label definitions read through Unicode names.
    const std::u16string bitmap = folder + u"\\\u5716.bmp";
    ASSERT_TRUE(folder_.write("picture.bmp", smallBitmapFile()));
    ASSERT_TRUE(copyWide(wideFromAnsi(folder_.file("picture.bmp")), bitmap));
    EXPECT_EQ(zvGraphicW(h, 1, 9, 2, 10, wide(bitmap)), ZV_OK);
    const std::u16string labels = folder + u"\\\u00E9tiquettes.ini";
    ASSERT_TRUE(copyWide(wideFromAnsi(labelsPath()), labels));
    EXPECT_EQ(zvNewPage(h, 0, 0, 0), ZV_OK);
    EXPECT_EQ(zvMailInitW(h, wide(labels), L"Avery5260", ZUVO_LEFT), ZV_LABELS_OK);
    EXPECT_EQ(zvMailInitW(h, wide(labels), L"\u0416", ZUVO_LEFT), ZV_LABELS_SECTION_MISSING);
    EXPECT_EQ(zvMailInitW(h, wide(labels), L"Avery5260", ZUVO_LEFT), ZV_LABELS_OK);
    EXPECT_EQ(zvLabelTextW(h, L"\u0141\u00F3d\u017A"), ZV_OK);
    ASSERT_EQ(zvEndDoc(h, ZV_END_CLOSE), ZV_OK);

    UnicodeTexts unicode;
    WrittenDocument document = readBack(path, unicode);
    std::vector<WideTextRecord> lines = document.fields<WideTextRecord>(1, REC_TEXTW);
    const std::vector<ScriptLine> scripts = multilingualLines();
    ASSERT_EQ(lines.size(), scripts.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, scripts[i].text) << scripts[i].script;
        EXPECT_FLOAT_EQ(lines[i].y, 1 + 0.5f * static_cast<float>(i));
    }
    std::vector<TextRecord> ansi = document.fields<TextRecord>(1, REC_TEXT);
    ASSERT_EQ(ansi.size(), 1u);
    EXPECT_EQ(ansi[0].text, "plain ASCII");
    EXPECT_EQ(ansi[0].alignmentOrAngle, ZUVO_RIGHT);
    std::vector<WideTextRecord> turned = document.fields<WideTextRecord>(1, REC_ANGLETEXTW);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0].alignmentOrAngle, 90);
    EXPECT_EQ(document.records(1, REC_EMBEDGRAPHIC).size(), 1u);
    EXPECT_EQ(document.fields<WideTextRecord>(2, REC_TEXTW).at(0).text, u"\u0141\u00F3d\u017A");

    EXPECT_EQ(unicode.title, title);
    ASSERT_EQ(document.bookmarks.size(), 2u);
    EXPECT_EQ(document.bookmarks[1].title, "Summary");
    EXPECT_EQ(unicode.bookmarks,
              (std::map<int, std::u16string>{
                  {0, u"\u0421\u043E\u0434\u0435\u0440\u0436\u0430\u043D\u0438\u0435"}}));
    // Older viewers see a stand-in of the same length.
    EXPECT_EQ(document.header.title(), "????? ?");
}

// The measured wrap of UTF-16 text: lines of whole characters, ANSI where
// they can be, and the count in code units.
TEST_F(EngineUnicode, WideWrapKeepsPairsTogether) {
    const std::u16string path = folder + u"\\wrap.zuv";
    ZvInt h = zvStartDocW(0, L"wrap", wide(path), ZV_INCH, 1, 0, 7, 0);
    ASSERT_GT(h, 0);
    ASSERT_EQ(zvFontW(h, 0, 24, 0, L"Arial"), ZV_OK);
    std::u16string text = u"plain words first ";
    for (int i = 0; i < 40; ++i) text += u"\U0001F680";
    const ZvInt consumed = zvWrapTextW(h, 1, 1, 2.5f, 9, 0.5f, wide(text));
    const ZvInt lines = zvWrapCount(h);
    ASSERT_EQ(zvEndDoc(h, ZV_END_CLOSE), ZV_OK);
    EXPECT_GT(lines, 1);
    EXPECT_GT(consumed, 0);

    UnicodeTexts unicode;
    WrittenDocument document = readBack(path, unicode);
    std::u16string joined;
    for (const PageRecord& record : document.pages.at(0).records) {
        if (record.code == REC_TEXT) {
            const std::string& line = std::get<TextRecord>(record.fields).text;
            joined += std::u16string(line.begin(), line.end());
        } else if (record.code == REC_TEXTW) {
            const std::u16string& line = std::get<WideTextRecord>(record.fields).text;
            // No line starts or ends inside a pair.
            ASSERT_FALSE(line.empty());
            EXPECT_FALSE(isLowSurrogate(line.front()));
            EXPECT_FALSE(isHighSurrogate(line.back()));
            joined += line;
        }
    }
    // The ANSI words went into ANSI records; nothing was lost between lines.
    EXPECT_GE(document.records(1, REC_TEXT).size(), 1u);
    EXPECT_GE(document.records(1, REC_TEXTW).size(), 1u);
    std::u16string spaceless = text.substr(0, static_cast<size_t>(consumed));
    spaceless.erase(std::remove(spaceless.begin(), spaceless.end(), u' '), spaceless.end());
    joined.erase(std::remove(joined.begin(), joined.end(), u' '), joined.end());
    EXPECT_EQ(joined, spaceless);
}

// ZV_UTF8_TEXT: the plain calls take UTF-8, refuse what is not UTF-8, and
// count wrapped text in bytes.
TEST_F(EngineUnicode, Utf8DocumentsReadEveryTextAsUtf8) {
    const std::string path = utf8FromUtf16(folder + u"\\utf8-\u00FC.zuv");
    EXPECT_EQ(zvStartDoc(0, "bad \xC0\xAF", path.c_str(), ZV_INCH, 1, 0, 7, ZV_UTF8_TEXT),
              ZV_BAD_ARGUMENT);
    ZvInt h = zvStartDoc(0, "\xD0\x9E\xD1\x82\xD1\x87\xD1\x91\xD1\x82", path.c_str(), ZV_INCH, 1, 0,
                         7, ZV_UTF8_TEXT);
    ASSERT_GT(h, 0);
    EXPECT_EQ(zvFont(h, 0, 12, 0, "Arial"), ZV_OK);
    EXPECT_EQ(zvText(h, 1, 1, 0, "\xE4\xB8\xAD\xE6\x96\x87"), ZV_OK);
    EXPECT_EQ(zvText(h, 1, 2, 0, "plain"), ZV_OK);
    EXPECT_EQ(zvText(h, 1, 3, 0, "Latin-1 \xFC is not UTF-8"), ZV_BAD_ARGUMENT);
    EXPECT_EQ(zvBookmark(h, "\xE2\x86\x92"), ZV_OK);             // U+2192, not in the code page
    const char wrapped[] = "\xCE\xB1\xCE\xB2 \xCE\xB3\xCE\xB4";  // two Greek words, 9 bytes
    EXPECT_EQ(zvWrapText(h, 1, 4, 7, 4.25f, 0.25f, wrapped), 9);
    EXPECT_EQ(zvWrapText(h, 1, 5, 7, 6, 0.25f, "\xF0\x9F"), 0);  // refused: nothing consumed
    ASSERT_EQ(zvEndDoc(h, ZV_END_CLOSE), ZV_OK);

    UnicodeTexts unicode;
    WrittenDocument document = readBack(folder + u"\\utf8-\u00FC.zuv", unicode);
    std::vector<WideTextRecord> wideTexts = document.fields<WideTextRecord>(1, REC_TEXTW);
    ASSERT_EQ(wideTexts.size(), 2u);
    EXPECT_EQ(wideTexts[0].text, u"\u4E2D\u6587");
    EXPECT_EQ(wideTexts[1].text, u"\u03B1\u03B2 \u03B3\u03B4");
    EXPECT_EQ(document.fields<TextRecord>(1, REC_TEXT).at(0).text, "plain");
    EXPECT_EQ(unicode.title, u"\u041E\u0442\u0447\u0451\u0442");
    EXPECT_EQ(unicode.bookmarks.at(0), u"\u2192");
}

}  // namespace
}  // namespace zuvo::engine_test
