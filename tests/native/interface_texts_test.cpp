/*
 * Checks the numbered table of viewer texts through the three layers an entry can come from: the
 * built-in default, a text from the document header, and a text set later by number.
 * loadHeaderTexts lays header texts over the defaults, setInterfaceText replaces single entries
 * and reports what has to be refreshed, and number 0 goes back to defaults plus header texts.
 * FakeHeader stands in for the header in most of the loading tests, while one test runs a document
 * through DocumentWriter and DocumentReader. The last test covers how a text is trimmed and cut
 * for display.
 */
#include "viewer/core/interface_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "format/byte_source.h"
#include "format/document_reader.h"
#include "format/document_writer.h"
#include "viewer/viewer_ids.h"

namespace zuvo {
namespace {

TEST(InterfaceTextDefaults, EveryEntryHasItsBuiltInText) {
    // The keys are plain numbers, not the named constants, so renumbering a constant cannot
    // quietly change what this table expects.
    const std::map<int, std::string> expected = {
        {1, "&File"},
        {2, "&Document"},
        {3, "&Close"},
        {4, "&First Page"},
        {5, "P&revious Page"},
        {6, "&Next Page"},
        {7, "&Last Page"},
        {8, "&Jump to Page"},
        {9, "&Print"},
        {10, "Zoom"},
        {11, "Fit Window"},
        {12, "Fit Width"},
        {13, "< Document Index >"},
        {14, "Page"},
        {15, "of"},
        {16, "Jump to a page"},
        {17, "To which page would you like to jump?"},
        {18, "&Cancel"},
        {19, "&Ok"},
        {20, "Password Required"},
        {21, "This document is password protected.\rPlease type in your password"},
        {22, "Invalid Password."},
        {23, "Invalid Password.\rUnable to display document."},
        {24, "&E-Mail"},
        {25, "Fa&x"},
        {26, "&Save"},
    };
    // Ties the list to the table size: an entry added to the table without a line here fails at
    // once instead of going unchecked.
    ASSERT_EQ(expected.size(), static_cast<size_t>(kInterfaceTextCount));
    const InterfaceTexts table;
    for (const auto& [number, text] : expected) {
        EXPECT_EQ(table.interfaceText(number), text) << "entry " << number;
        EXPECT_EQ(defaultInterfaceText(number), text) << "entry " << number;
    }
}

TEST(InterfaceTextDefaults, PasswordPromptBreaksWithACarriageReturnAlone) {
    const std::string prompt = InterfaceTexts().interfaceText(kPasswordPromptText);
    EXPECT_NE(prompt.find('\r'), std::string::npos);
    EXPECT_EQ(prompt.find('\n'), std::string::npos);
}

TEST(InterfaceTextDefaults, NumbersOutsideTheTableReadEmpty) {
    const InterfaceTexts table;
    // 0 and 27 are the nearest numbers outside 1 to 26. EXPECT_STREQ also fails on a null pointer,
    // so defaultInterfaceText must return a real string here.
    for (int number : {-1, 0, 27, 1000}) {
        EXPECT_EQ(table.interfaceText(number), "") << number;
        EXPECT_STREQ(defaultInterfaceText(number), "") << number;
    }
}

// Header texts keyed by text number; every asked number is recorded.
struct FakeHeader {
    std::map<int, std::string> records;
    std::vector<int> asked;
    // The returned function holds a pointer to this object, so the FakeHeader must stay alive and
    // in place for as long as the source may be called.
    HeaderTextSource source() {
        return [this](int textIndex) -> std::optional<std::string> {
            // Recorded before the lookup, so that numbers without a record show up in the list as
            // well.
            asked.push_back(textIndex);
            auto it = records.find(textIndex);
            // No record is told apart from an empty one: std::nullopt keeps the default, an empty
            // string replaces it.
            if (it == records.end()) return std::nullopt;
            return it->second;
        };
    }
};

TEST(InterfaceTextHeader, AsksForTheEightSlotTextsInSlotOrder) {
    FakeHeader header;
    InterfaceTexts table;
    table.loadHeaderTexts(header.source());
    // Comparing the whole vector pins the order and also rules out a repeated or an additional
    // question.
    EXPECT_EQ(header.asked,
              (std::vector<int>{kPasswordCaptionText, kPasswordPromptText, kInvalidPasswordText,
                                kInvalidPasswordEndText, kOkText, kCancelText, kFitWindowText,
                                kFitWidthText}));
}

TEST(InterfaceTextHeader, NoRecordsLeaveTheDefaults) {
    FakeHeader header;
    InterfaceTexts table;
    table.loadHeaderTexts(header.source());
    for (int number = 1; number <= kInterfaceTextCount; ++number) {
        EXPECT_EQ(table.interfaceText(number), defaultInterfaceText(number)) << number;
    }
}

TEST(InterfaceTextHeader, RecordsReplaceOnlyTheirEntries) {
    FakeHeader header;
    // kPreviousPageText is not among the eight numbers asked for, so its record must have no
    // effect. The prompt and the Ok text have no record and keep their defaults.
    header.records = {{kPasswordCaptionText, "Kennwort erforderlich"},
                      {kInvalidPasswordText, "Falsches Kennwort."},
                      {kInvalidPasswordEndText, "Falsch.\rEnde."},
                      {kFitWindowText, "Ganzes Fenster"},
                      {kFitWidthText, ""},
                      {kPreviousPageText, "never asked"}};
    InterfaceTexts table;
    table.loadHeaderTexts(header.source());
    EXPECT_EQ(table.interfaceText(kPasswordCaptionText), "Kennwort erforderlich");
    EXPECT_EQ(table.interfaceText(kInvalidPasswordText), "Falsches Kennwort.");
    EXPECT_EQ(table.interfaceText(kInvalidPasswordEndText), "Falsch.\rEnde.");
    EXPECT_EQ(table.interfaceText(kFitWindowText), "Ganzes Fenster");
    EXPECT_EQ(table.interfaceText(kFitWidthText), "");  // an empty record still replaces
    EXPECT_EQ(table.interfaceText(kPreviousPageText), "P&revious Page");
    EXPECT_EQ(table.interfaceText(kPasswordPromptText), defaultInterfaceText(kPasswordPromptText));
    EXPECT_EQ(table.interfaceText(kOkText), "&Ok");
}

// The reader's records go through the code page (marked here); a UTF-16
// form the document carries takes the place of its record.
TEST(InterfaceTextHeader, TextsComeFromTheDocumentReader) {
    DocumentWriter writer;
    writer.newPage(1, ZUVO_PORTRAIT, 2);
    writer.headerText(kOkText, "Weiter");
    writer.headerText(kFitWindowText, "Ganze Seite");
    writer.headerText(kCancelText, "??????");
    // The record for this entry holds only question marks, one for each of the six letters, so the
    // real text can come from nowhere but the UTF-16 form.
    writer.unicodeTexts().interfaceTexts[kCancelText] = u"\u041E\u0442\u043C\u0435\u043D\u0430";
    // Without a record of its own a UTF-16 form stands for nothing.
    writer.unicodeTexts().interfaceTexts[kFitWidthText] = u"\u5BBD";
    MemorySource file(writer.finish());
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    // The UTF-16 forms have to be loaded before loadHeaderTexts asks the reader, or the Cancel
    // entry would come from its record.
    reader.loadUnicodeTexts();
    InterfaceTexts table;
    // The prefix makes the conversion visible: a text that went through the callback starts with
    // "ansi:", one taken from a UTF-16 form does not.
    table.loadHeaderTexts(reader, [](const std::string& text) { return "ansi:" + text; });
    EXPECT_EQ(table.interfaceText(kOkText), "ansi:Weiter");
    EXPECT_EQ(table.interfaceText(kFitWindowText), "ansi:Ganze Seite");
    // The six Cyrillic letters in UTF-8, two bytes each and without the prefix.
    EXPECT_EQ(table.interfaceText(kCancelText), "\xD0\x9E\xD1\x82\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xB0");
    EXPECT_EQ(table.interfaceText(kFitWidthText), "Fit Width");
    EXPECT_EQ(table.interfaceText(kPasswordCaptionText), "Password Required");
}

TEST(InterfaceTextSet, EffectTellsWhatToRefresh) {
    struct Case {
        int number;
        InterfaceTextEffect effect;
        int command;
    };
    // Command is 0 wherever the effect is not RetitleMenuItem. The two fit texts and the prompts
    // are merely stored, so setting them asks for no refresh.
    const Case cases[] = {
        {kFileMenuText, InterfaceTextEffect::RetitleMenuBar, 0},
        {kDocumentMenuText, InterfaceTextEffect::RetitleMenuBar, 0},
        {kCloseText, InterfaceTextEffect::RetitleMenuItem, IDM_CLOSE},
        {kFirstPageText, InterfaceTextEffect::RetitleMenuItem, IDM_FIRST_PAGE},
        {kPreviousPageText, InterfaceTextEffect::RetitleMenuItem, IDM_PREVIOUS_PAGE},
        {kNextPageText, InterfaceTextEffect::RetitleMenuItem, IDM_NEXT_PAGE},
        {kLastPageText, InterfaceTextEffect::RetitleMenuItem, IDM_LAST_PAGE},
        {kJumpToPageText, InterfaceTextEffect::RetitleMenuItem, IDM_JUMP_TO_PAGE},
        {kPrintText, InterfaceTextEffect::RetitleMenuItem, IDM_PRINT},
        {kZoomLabelText, InterfaceTextEffect::RetitleZoomLabel, 0},
        {kFitWindowText, InterfaceTextEffect::StoredOnly, 0},
        {kFitWidthText, InterfaceTextEffect::StoredOnly, 0},
        {kDocumentIndexText, InterfaceTextEffect::StoredOnly, 0},
        {kJumpPromptText, InterfaceTextEffect::StoredOnly, 0},
        {kPasswordPromptText, InterfaceTextEffect::StoredOnly, 0},
        {kEmailText, InterfaceTextEffect::RetitleMenuItem, IDM_EMAIL},
        {kFaxText, InterfaceTextEffect::RetitleMenuItem, IDM_FAX},
        {kSaveText, InterfaceTextEffect::RetitleMenuItem, IDM_SAVE},
    };
    for (const Case& c : cases) {
        // A new table for each case, so that a text set by one case cannot satisfy the next.
        InterfaceTexts table;
        EXPECT_EQ(table.setInterfaceText(c.number, "new"), c.effect) << c.number;
        EXPECT_EQ(table.interfaceText(c.number), "new") << c.number;
        EXPECT_EQ(interfaceTextCommand(c.number), c.command) << c.number;
    }
}

TEST(InterfaceTextSet, PageRecordsCannotSetThePasswordMessagesOrUnknownNumbers) {
    // 27 is one past the last entry; -32768 and 32767 are the ends of the 16-bit range. Writing
    // int{...} gives the braced list a single element type, which the loop needs to deduce it.
    for (int number :
         {int{kInvalidPasswordText}, int{kInvalidPasswordEndText}, -1, -32768, 27, 32767}) {
        InterfaceTexts table;
        EXPECT_EQ(table.setInterfaceText(number, "changed"), InterfaceTextEffect::Ignored)
            << number;
        // Goes through the whole table, because a wrong index could change a neighbouring entry
        // while the result still says Ignored.
        for (int entry = 1; entry <= kInterfaceTextCount; ++entry) {
            EXPECT_EQ(table.interfaceText(entry), defaultInterfaceText(entry))
                << number << " touched " << entry;
        }
    }
}

TEST(InterfaceTextSet, ASetEntryStaysUntilSetAgain) {
    InterfaceTexts table;
    table.setInterfaceText(kPrintText, "&Drucken");
    table.setInterfaceText(kPageText, "Seite");
    EXPECT_EQ(table.interfaceText(kPrintText), "&Drucken");
    EXPECT_EQ(table.interfaceText(kPageText), "Seite");
    // An empty text is stored like any other and does not bring the default back.
    table.setInterfaceText(kPrintText, "");
    EXPECT_EQ(table.interfaceText(kPrintText), "");
    EXPECT_EQ(table.interfaceText(kPageText), "Seite");
}

TEST(InterfaceTextSet, NumberZeroBringsBackDefaultsAndTheHeaderTexts) {
    FakeHeader header;
    header.records = {{kPasswordCaptionText, "Kennwort"}, {kFitWidthText, "Ganze Breite"}};
    InterfaceTexts table;
    table.loadHeaderTexts(header.source());
    // Four entries are overwritten: two that have a header text and two that have only a built-in
    // one. After the reset they must part ways, the first two returning to the header's wording
    // and the others to the defaults.
    table.setInterfaceText(kPasswordCaptionText, "Passwort");
    table.setInterfaceText(kFitWidthText, "Breite");
    table.setInterfaceText(kPrintText, "&Drucken");
    table.setInterfaceText(kOkText, "Los");

    // Number 0 is a command, not an entry, and the text passed along with it is not used.
    EXPECT_EQ(table.setInterfaceText(0, "ignored"), InterfaceTextEffect::Restored);
    // The document's own, not the built-in text.
    EXPECT_EQ(table.interfaceText(kPasswordCaptionText), "Kennwort");
    EXPECT_EQ(table.interfaceText(kFitWidthText), "Ganze Breite");
    EXPECT_EQ(table.interfaceText(kPrintText), "&Print");
    EXPECT_EQ(table.interfaceText(kOkText), "&Ok");
}

TEST(InterfaceTextSet, NumberZeroWithoutHeaderTextsRestoresBuiltIns) {
    InterfaceTexts table;
    table.setInterfaceText(kFitWindowText, "Fenster");
    table.setInterfaceText(0, "Fit Window?");
    EXPECT_EQ(table.interfaceText(kFitWindowText), "Fit Window");
}

// Builds long runs of a multi-byte letter, which the std::string fill constructor cannot do
// because it repeats a single char. A count of zero or less gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST(InterfaceTextDisplay, MenuAndLabelTextsAreTrimmedAndCut) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The limit is 199 characters, applied after trimming: were the 250 y's cut first, the leading
    // space would take a place and only 198 would remain. A four-byte character counts as one, so
    // 198 x's leave room for exactly one of the two, and the cut never splits a character's bytes.
    const Case cases[] = {
        {"  &Drucken  ", "&Drucken"},
        {"   ", ""},
        {"", ""},
        {" a b ", "a b"},
        {"\tTab\t", "\tTab\t"},  // only spaces are removed
        {std::string(199, 'x'), std::string(199, 'x')},
        {" " + std::string(250, 'y') + " ", std::string(199, 'y')},
        // Characters count, not bytes: 200 two-byte letters keep 199.
        {repeated("\xD0\x96", 200), repeated("\xD0\x96", 199)},
        {std::string(198, 'x') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         std::string(198, 'x') + "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(displayedInterfaceText(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace zuvo
