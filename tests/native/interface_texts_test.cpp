#include "viewer/core/interface_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "format/byte_source.h"
#include "format/document_writer.h"

namespace zuvo {
namespace {

TEST(InterfaceTextDefaults, EveryEntryHasItsBuiltInText) {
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
    ASSERT_EQ(expected.size(), static_cast<size_t>(kInterfaceTextCount));
    const InterfaceTexts table;
    for (const auto& [number, text] : expected) {
        EXPECT_EQ(table.interfaceText(number), text) << "entry " << number;
        EXPECT_EQ(defaultInterfaceText(number), text) << "entry " << number;
    }
}

TEST(InterfaceTextDefaults, PasswordPromptBreaksWithACarriageReturnAlone) {
    const std::string prompt = InterfaceTexts().interfaceText(21);
    EXPECT_NE(prompt.find('\r'), std::string::npos);
    EXPECT_EQ(prompt.find('\n'), std::string::npos);
}

TEST(InterfaceTextDefaults, NumbersOutsideTheTableReadEmpty) {
    const InterfaceTexts table;
    for (int number : {-1, 0, 27, 1000}) {
        EXPECT_EQ(table.interfaceText(number), "") << number;
        EXPECT_STREQ(defaultInterfaceText(number), "") << number;
    }
}

// Header texts keyed by text number; every asked number is recorded.
struct FakeHeader {
    std::map<int, std::string> records;
    std::vector<int> asked;
    HeaderTextSource source() {
        return [this](int textIndex) -> std::optional<std::string> {
            asked.push_back(textIndex);
            auto it = records.find(textIndex);
            if (it == records.end()) return std::nullopt;
            return it->second;
        };
    }
};

TEST(InterfaceTextHeader, AsksForTheEightSlotTextsInSlotOrder) {
    FakeHeader header;
    InterfaceTexts table;
    table.loadHeaderTexts(header.source());
    EXPECT_EQ(header.asked, (std::vector<int>{20, 21, 22, 23, 19, 18, 11, 12}));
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
    header.records = {{20, "Kennwort erforderlich"},
                      {22, "Falsches Kennwort."},
                      {23, "Falsch.\rEnde."},
                      {11, "Ganzes Fenster"},
                      {12, ""},
                      {5, "never asked"}};
    InterfaceTexts table;
    table.loadHeaderTexts(header.source());
    EXPECT_EQ(table.interfaceText(20), "Kennwort erforderlich");
    EXPECT_EQ(table.interfaceText(22), "Falsches Kennwort.");
    EXPECT_EQ(table.interfaceText(23), "Falsch.\rEnde.");
    EXPECT_EQ(table.interfaceText(11), "Ganzes Fenster");
    EXPECT_EQ(table.interfaceText(12), "");  // an empty record still replaces
    EXPECT_EQ(table.interfaceText(5), "P&revious Page");
    EXPECT_EQ(table.interfaceText(21), defaultInterfaceText(21));
    EXPECT_EQ(table.interfaceText(19), "&Ok");
}

TEST(InterfaceTextHeader, TextsComeFromTheDocumentReader) {
    DocumentWriter writer;
    writer.newPage(1, ZUVO_PORTRAIT, 2);
    writer.headerText(19, "Weiter");
    writer.headerText(11, "Ganze Seite");
    MemorySource file(writer.finish());
    DocumentReader reader(file, 0);
    ASSERT_TRUE(reader.readHeader());
    InterfaceTexts table;
    table.loadHeaderTexts(reader);
    EXPECT_EQ(table.interfaceText(19), "Weiter");
    EXPECT_EQ(table.interfaceText(11), "Ganze Seite");
    EXPECT_EQ(table.interfaceText(20), "Password Required");
}

TEST(InterfaceTextSet, EffectTellsWhatToRefresh) {
    struct Case {
        int number;
        InterfaceTextEffect effect;
        int command;
    };
    const Case cases[] = {
        {1, InterfaceTextEffect::RetitleMenuBar, 0},
        {2, InterfaceTextEffect::RetitleMenuBar, 0},
        {3, InterfaceTextEffect::RetitleMenuItem, 702},
        {4, InterfaceTextEffect::RetitleMenuItem, 703},
        {5, InterfaceTextEffect::RetitleMenuItem, 704},
        {6, InterfaceTextEffect::RetitleMenuItem, 705},
        {7, InterfaceTextEffect::RetitleMenuItem, 706},
        {8, InterfaceTextEffect::RetitleMenuItem, 707},
        {9, InterfaceTextEffect::RetitleMenuItem, 701},
        {10, InterfaceTextEffect::RetitleZoomLabel, 0},
        {11, InterfaceTextEffect::StoredOnly, 0},
        {12, InterfaceTextEffect::StoredOnly, 0},
        {13, InterfaceTextEffect::StoredOnly, 0},
        {17, InterfaceTextEffect::StoredOnly, 0},
        {21, InterfaceTextEffect::StoredOnly, 0},
        {24, InterfaceTextEffect::RetitleMenuItem, 708},
        {25, InterfaceTextEffect::RetitleMenuItem, 709},
        {26, InterfaceTextEffect::RetitleMenuItem, 710},
    };
    for (const Case& c : cases) {
        InterfaceTexts table;
        EXPECT_EQ(table.setInterfaceText(c.number, "new"), c.effect) << c.number;
        EXPECT_EQ(table.interfaceText(c.number), "new") << c.number;
        EXPECT_EQ(interfaceTextCommand(c.number), c.command) << c.number;
    }
}

TEST(InterfaceTextSet, PageRecordsCannotSetThePasswordMessagesOrUnknownNumbers) {
    for (int number : {22, 23, -1, -32768, 27, 32767}) {
        InterfaceTexts table;
        EXPECT_EQ(table.setInterfaceText(number, "changed"), InterfaceTextEffect::Ignored)
            << number;
        for (int entry = 1; entry <= kInterfaceTextCount; ++entry) {
            EXPECT_EQ(table.interfaceText(entry), defaultInterfaceText(entry))
                << number << " touched " << entry;
        }
    }
}

TEST(InterfaceTextSet, ASetEntryStaysUntilSetAgain) {
    InterfaceTexts table;
    table.setInterfaceText(9, "&Drucken");
    table.setInterfaceText(14, "Seite");
    EXPECT_EQ(table.interfaceText(9), "&Drucken");
    EXPECT_EQ(table.interfaceText(14), "Seite");
    table.setInterfaceText(9, "");
    EXPECT_EQ(table.interfaceText(9), "");
    EXPECT_EQ(table.interfaceText(14), "Seite");
}

TEST(InterfaceTextSet, NumberZeroBringsBackDefaultsAndTheHeaderTexts) {
    FakeHeader header;
    header.records = {{20, "Kennwort"}, {12, "Ganze Breite"}};
    InterfaceTexts table;
    table.loadHeaderTexts(header.source());
    table.setInterfaceText(20, "Passwort");
    table.setInterfaceText(12, "Breite");
    table.setInterfaceText(9, "&Drucken");
    table.setInterfaceText(19, "Los");

    EXPECT_EQ(table.setInterfaceText(0, "ignored"), InterfaceTextEffect::Restored);
    EXPECT_EQ(table.interfaceText(20), "Kennwort");  // the document's own, not built-in
    EXPECT_EQ(table.interfaceText(12), "Ganze Breite");
    EXPECT_EQ(table.interfaceText(9), "&Print");
    EXPECT_EQ(table.interfaceText(19), "&Ok");
}

TEST(InterfaceTextSet, NumberZeroWithoutHeaderTextsRestoresBuiltIns) {
    InterfaceTexts table;
    table.setInterfaceText(11, "Fenster");
    table.setInterfaceText(0, "Fit Window?");
    EXPECT_EQ(table.interfaceText(11), "Fit Window");
}

TEST(InterfaceTextDisplay, MenuAndLabelTextsAreTrimmedAndCut) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"  &Drucken  ", "&Drucken"},
        {"   ", ""},
        {"", ""},
        {" a b ", "a b"},
        {"\tTab\t", "\tTab\t"},  // only spaces are removed
        {std::string(199, 'x'), std::string(199, 'x')},
        {" " + std::string(250, 'y') + " ", std::string(199, 'y')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(displayedInterfaceText(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace zuvo
