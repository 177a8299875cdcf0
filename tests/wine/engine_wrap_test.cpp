// zvWrapText and zvWrapCount: whole words in lines that fit the box, over
// pages, at carriage returns, and nothing in a box without room. Widths are
// measured with GDI in the same font.
#include "tests/wine/engine_calls_fixture.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "render/win32/gdi_handles.h"

namespace zuvo::engine_test {
namespace {

// Splits on spaces, CR and LF. A run of separators gives no empty word, since a word is stored
// only when it has letters, and the last word is stored after the loop because no separator need
// follow it.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\r' || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// How many words from `from` on make up `line`, one space apart; 0 when the
// line is no such run.
size_t wordRun(const std::vector<std::string>& words, size_t from, const std::string& line) {
    std::string run;
    for (size_t k = from; k < words.size() && run.size() < line.size(); ++k) {
        run += (k == from ? "" : " ") + words[k];
        if (run == line) return k - from + 1;
    }
    return 0;
}

// Widths in inches of texts in one font, the font made for a device of
// 1000 units per inch so that whole-unit rounding stays far below a line's
// margin.
class FontWidths {
  public:
    FontWidths(const char* face, double points) : dc_(CreateCompatibleDC(nullptr)) {
        LOGFONTA description = {};
        // A negative height asks GDI for the em height, which is what a point size means; a
        // positive one would include internal leading and give narrower letters. For 10 points
        // this is 10 * 1000 / 72, rounded to 139 units.
        description.lfHeight = -static_cast<LONG>(std::lround(points * kUnitsPerInch / 72));
        description.lfWeight = FW_NORMAL;
        description.lfCharSet = ANSI_CHARSET;
        lstrcpynA(description.lfFaceName, face, LF_FACESIZE);
        font_.reset(CreateFontIndirectA(&description));
        // Left null when the DC or the font could not be made, so ok() covers all three steps.
        // Check ok() before inches(), which would otherwise measure in whatever font the DC holds.
        if (dc_ && font_) selection_ = std::make_unique<ScopedSelection>(dc_.get(), font_.get());
    }

    bool ok() const { return selection_ && selection_->ok(); }
    double inches(const std::string& text) const {
        SIZE extent = {};
        if (!GetTextExtentPoint32A(dc_.get(), text.data(), static_cast<int>(text.size()), &extent))
            return -1;
        return extent.cx / kUnitsPerInch;
    }

  private:
    static constexpr double kUnitsPerInch = 1000;
    // Members are destroyed in reverse order, so the DC has to stay first: the selection and the
    // font go while it still exists.
    UniqueCreatedDc dc_;
    UniqueGdiObject font_;
    std::unique_ptr<ScopedSelection> selection_;  // released before the font
};

TEST_F(EngineCalls, WrapTextFillsTheBoxWithLinesOfWholeWordsThatFit) {
    FontWidths widths("Times New Roman", 10);
    ASSERT_TRUE(widths.ok());
    // -1 fails the checks below, so results that were never assigned cannot pass.
    ZvInt consumed = -1, lineCount = -1;
    WrittenDocument document = build("wrap.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvFont(h, 0, 10, 0, "Times New Roman"), ZV_OK);
        consumed = zvWrapText(h, 1, 1, 3, 3, 0.17f, kWrapSentence);
        lineCount = zvWrapCount(h);
    });
    // Ties the literal 176 to the sentence: if the text is edited, this fails beside the number to
    // update.
    ASSERT_EQ(std::string(kWrapSentence).size(), 176u);
    EXPECT_EQ(consumed, 176);
    std::vector<TextRecord> lines = document.fields<TextRecord>(1, REC_TEXT);
    EXPECT_EQ(lineCount, static_cast<ZvInt>(lines.size()));
    // About 12 inches of text in a 2-inch column.
    ASSERT_GE(lines.size(), 4u);

    const std::vector<std::string> words = wordsOf(kWrapSentence);
    size_t next = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextRecord& line = lines[i];
        SCOPED_TRACE("line " + std::to_string(i) + " \"" + line.text + "\"");
        EXPECT_FLOAT_EQ(line.x, 1);
        // The first line stands at the box's top itself and each further one a leading lower, so
        // the third is at 1.34.
        EXPECT_NEAR(line.y, 1 + 0.17 * i, 1e-5);
        EXPECT_EQ(line.alignmentOrAngle, ZUVO_LEFT);
        const size_t run = wordRun(words, next, line.text);
        // Stops the test here, since `next` would no longer point at the word the following lines
        // start with.
        ASSERT_GT(run, 0u) << "not the next whole words";
        next += run;
        const double width = widths.inches(line.text);
        EXPECT_LE(width, 2.0 + 1e-4);
        // The line must also be full: with the next word added it would pass the 2-inch width. The
        // last line has no next word and may be short.
        if (next < words.size()) {
            EXPECT_GT(widths.inches(line.text + " " + words[next]), 2.0) << words[next];
        }
    }
    EXPECT_EQ(next, words.size());
}

TEST_F(EngineCalls, WrapTextOverPagesGivesBackEveryWordOnceInOrder) {
    FontWidths widths("Times New Roman", 10);
    ASSERT_TRUE(widths.ok());
    // One entry per call, stored before either break, so its size can be compared with the number
    // of pages.
    std::vector<ZvInt> consumed;
    ZvInt lastCount = -1;
    int remaining = static_cast<int>(std::string(kWrapSentence).size());
    WrittenDocument document = build("wrap-pages.zuv", [&](ZvInt h) {
        std::string text = kWrapSentence;
        EXPECT_EQ(zvFont(h, 0, 10, 0, "Times New Roman"), ZV_OK);
        // As the demo does: a page per box until the text is used up.
        for (int pages = 0; pages < 50; ++pages) {
            const ZvInt got = zvWrapText(h, 1, 1, 3, 1.5f, 0.17f, text.c_str());
            consumed.push_back(got);
            if (got <= 0) break;
            remaining -= got;
            if (remaining < 1) break;
            EXPECT_EQ(zvNewPage(h, 0, 0, 0), ZV_OK);
            EXPECT_EQ(zvFont(h, 0, 10, 0, "Times New Roman"), ZV_OK);
            // Still inside the text: `remaining` equals the length of `text` before each call, and
            // at least 1 is left after subtracting `got`.
            text = text.substr(static_cast<size_t>(got));
        }
        // Read after the last call, so it is compared with the last page's lines alone.
        lastCount = zvWrapCount(h);
    });
    EXPECT_EQ(remaining, 0);
    ASSERT_EQ(document.pages.size(), consumed.size());
    ASSERT_GE(document.pages.size(), 3u);

    const std::vector<std::string> words = wordsOf(kWrapSentence);
    // Runs on across the pages, so a word lost or repeated at a page break fails at the next line.
    size_t next = 0;
    for (size_t page = 1; page <= document.pages.size(); ++page) {
        std::vector<TextRecord> lines = document.fields<TextRecord>(page, REC_TEXT);
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_GE(lines.size(), 1u);
        EXPECT_LE(lines.size(), 2u);  // 0.5 inch holds two lines 0.17 apart
        if (page == document.pages.size()) {
            EXPECT_EQ(lastCount, static_cast<ZvInt>(lines.size()));
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE("\"" + lines[i].text + "\"");
            EXPECT_NEAR(lines[i].y, 1 + 0.17 * i, 1e-5);
            const size_t run = wordRun(words, next, lines[i].text);
            ASSERT_GT(run, 0u) << "not the next whole words";
            next += run;
            EXPECT_LE(widths.inches(lines[i].text), 2.0 + 1e-4);
            // Fullness is checked only for lines with another below them on the same page; a
            // page's last line is left out.
            if (i + 1 < lines.size()) {
                EXPECT_GT(widths.inches(lines[i].text + " " + words[next]), 2.0);
            }
        }
    }
    EXPECT_EQ(next, words.size());
}

TEST_F(EngineCalls, WrapTextStartsANewLineAtACarriageReturn) {
    const std::string note =
        std::string("Note:") + '\r' + "This order comes with a 30 day, money-back guarantee.";
    ZvInt consumed = -1;
    WrittenDocument document = build("wrap-return.zuv", [&](ZvInt h) {
        EXPECT_EQ(zvFont(h, 0, 10, 0, "Times New Roman"), ZV_OK);
        consumed = zvWrapText(h, 0.75f, 7, 4, 9.5f, 0.17f, note.c_str());
    });
    // The return counts as consumed although no line shows it.
    EXPECT_EQ(consumed, static_cast<ZvInt>(note.size()));
    std::vector<TextRecord> lines = document.fields<TextRecord>(1, REC_TEXT);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Note:");
    // The return moves down by one leading, from 7 to 7.17, with no blank line between.
    EXPECT_NEAR(lines[1].y, 7.17, 1e-5);
    // The words after the return, all of them, on the following lines.
    const std::vector<std::string> rest = wordsOf(note.substr(6));
    size_t next = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const size_t run = wordRun(rest, next, lines[i].text);
        ASSERT_GT(run, 0u) << lines[i].text;
        next += run;
    }
    EXPECT_EQ(next, rest.size());
}

TEST_F(EngineCalls, WrapTextIntoABoxWithoutRoomWritesNothing) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
    };
    // Each box fails for one reason: 0.1 inch of height against a leading of 0.17, equal left and
    // right edges, or a width of 0.01 inch.
    const Case cases[] = {
        {"lower than one leading", 1, 1, 3, 1.1f},
        {"no width", 1, 1, 1, 3},
        {"narrower than a letter", 1, 1, 1.01f, 3},
    };
    // Runs in both documents, so the refused call is their only difference. Its own successful
    // wrap leaves a count of at least 1, which shows that the 0 afterwards comes from the refused
    // call.
    const Calls before = [](ZvInt h) {
        zvFont(h, 0, 10, 0, "Times New Roman");
        zvWrapText(h, 1, 5, 3, 7, 0.17f, "Lines that fit before.");
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZvInt consumed = -1, lineCount = -1, countBefore = -1;
        auto [plain, withWrap] = writeBoth("no-room" + std::to_string(n++), before, [&](ZvInt h) {
            before(h);
            countBefore = zvWrapCount(h);
            consumed = zvWrapText(h, c.x1, c.y1, c.x2, c.y2, 0.17f, kWrapSentence);
            lineCount = zvWrapCount(h);
        });
        EXPECT_GE(countBefore, 1);
        EXPECT_EQ(consumed, 0);
        EXPECT_EQ(lineCount, 0);
        // Two empty results would compare equal and prove nothing.
        ASSERT_FALSE(plain.empty());
        EXPECT_EQ(withWrap, plain);
    }
}

}  // namespace
}  // namespace zuvo::engine_test
