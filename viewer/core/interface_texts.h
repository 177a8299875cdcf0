// The viewer's table of 26 interface texts: menu titles, toolbar tips, zoom
// names, status bar and dialog words. A document can replace entries through
// its header (read once at start-up) or through interface-text page records.
// The texts are held in UTF-8, so that a header text can be in any script.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "format/document_header.h"
#include "format/document_reader.h"
#include "viewer/core/shown_texts.h"

namespace zuvo {

constexpr int kInterfaceTextCount = 26;

// The entries, by what they show; 1 to 26 as documents number them.
enum InterfaceTextNumber : int {
    kFileMenuText = 1,
    kDocumentMenuText = 2,
    kCloseText = 3,
    kFirstPageText = 4,
    kPreviousPageText = 5,
    kNextPageText = 6,
    kLastPageText = 7,
    kJumpToPageText = 8,
    kPrintText = 9,
    kZoomLabelText = 10,
    kFitWindowText = 11,
    kFitWidthText = 12,
    kDocumentIndexText = 13,
    kPageText = 14,
    kOfText = 15,
    kJumpCaptionText = 16,
    kJumpPromptText = 17,
    kCancelText = 18,
    kOkText = 19,
    kPasswordCaptionText = 20,
    kPasswordPromptText = 21,
    kInvalidPasswordText = 22,
    kInvalidPasswordEndText = 23,
    kEmailText = 24,
    kFaxText = 25,
    kSaveText = 26,
};
// Longest text a menu item or the zoom label is given.
constexpr std::size_t kDisplayedTextMax = 199;

// What the caller has to refresh on screen after an entry was set.
enum class InterfaceTextEffect {
    Ignored,           // number not handled: nothing changed
    Restored,          // number 0: defaults and header texts back, screen untouched
    StoredOnly,        // takes effect the next time its place is filled or shown
    RetitleMenuBar,    // the two menu titles: top-level menu at position number - 1
    RetitleMenuItem,   // menu item interfaceTextCommand(number)
    RetitleZoomLabel,  // the label in front of the zoom box
};

// Reads the header's text record for one of kHeaderTextIndexes, or nothing.
using HeaderTextSource = std::function<std::optional<std::string>(int textIndex)>;

class InterfaceTexts {
  public:
    // Built-in texts only.
    InterfaceTexts();

    // Start-up fill: built-in texts, then the header's records for its eight
    // slots. They are kept so that number 0 can bring them back.
    void loadHeaderTexts(const HeaderTextSource& source);
    // From the document: a header record's UTF-16 form where the document
    // has one (needs loadUnicodeTexts()), else its bytes read as ANSI.
    void loadHeaderTexts(const DocumentReader& reader, const AnsiToUtf8& fromAnsi);

    // The only writer (text in UTF-8). The two invalid-password messages
    // come from the header alone, so a page record cannot replace them.
    InterfaceTextEffect setInterfaceText(int number, const std::string& text);

    // Entry 1 to 26; an empty text for any other number.
    const std::string& interfaceText(int number) const;

  private:
    void restore();

    std::array<std::string, kInterfaceTextCount> texts_;
    std::array<std::optional<std::string>, kTextSlotCount> headerTexts_;
};

// The built-in text of entry 1 to 26; empty for any other number.
const char* defaultInterfaceText(int number);

// Menu command id retitled by an entry (the commands' texts), else 0.
int interfaceTextCommand(int number);

// A text as a menu item or the zoom label shows it: without surrounding
// spaces, cut to kDisplayedTextMax characters (not bytes of UTF-8).
std::string displayedInterfaceText(const std::string& text);

}  // namespace zuvo
