/*
 * Keeps the current interface texts in texts_, layered from the built-in defaults, then the header
 * texts, then single entries set later. loadHeaderTexts fills headerTexts_ and ends in restore(),
 * which rebuilds the table from the first two layers and so discards entries set before.
 * setInterfaceText changes one entry and tells the caller what to refresh; it touches no window
 * itself. Entry numbers start at 1, array indexes at 0.
 */
#include "viewer/core/interface_texts.h"

#include "format/plain_text.h"
#include "format/unicode_text.h"
#include "viewer/viewer_ids.h"

namespace zuvo {
namespace {

// The order must follow InterfaceTextNumber, since entry n sits at index n - 1. A missing string
// would leave a null pointer, which restore() cannot turn into a std::string.
const std::array<const char*, kInterfaceTextCount> kDefaults = {
    "&File",
    "&Document",
    "&Close",
    "&First Page",
    "P&revious Page",
    "&Next Page",
    "&Last Page",
    "&Jump to Page",
    "&Print",
    "Zoom",
    "Fit Window",
    "Fit Width",
    "< Document Index >",
    "Page",
    "of",
    "Jump to a page",
    "To which page would you like to jump?",
    "&Cancel",
    "&Ok",
    "Password Required",
    "This document is password protected.\rPlease type in your password",
    "Invalid Password.",
    "Invalid Password.\rUnable to display document.",
    "&E-Mail",
    "Fa&x",
    "&Save",
};

// The header's text slots name entries of this table.
static_assert(kHeaderTextIndexes[0] == kPasswordCaptionText &&
              kHeaderTextIndexes[1] == kPasswordPromptText &&
              kHeaderTextIndexes[2] == kInvalidPasswordText &&
              kHeaderTextIndexes[3] == kInvalidPasswordEndText &&
              kHeaderTextIndexes[4] == kOkText && kHeaderTextIndexes[5] == kCancelText &&
              kHeaderTextIndexes[6] == kFitWindowText && kHeaderTextIndexes[7] == kFitWidthText);

bool inTable(int number) {
    return number >= 1 && number <= kInterfaceTextCount;
}

}  // namespace

InterfaceTexts::InterfaceTexts() {
    restore();
}

void InterfaceTexts::loadHeaderTexts(const HeaderTextSource& source) {
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        // Each slot is overwritten, so a second load leaves nothing of the first; an empty source
        // clears them all.
        headerTexts_[slot] = source ? source(kHeaderTextIndexes[slot]) : std::nullopt;
    }
    restore();
}

void InterfaceTexts::loadHeaderTexts(const DocumentReader& reader, const AnsiToUtf8& fromAnsi) {
    const std::map<int, std::u16string>& unicode = reader.unicodeTexts().interfaceTexts;
    // Capturing by reference works because the other overload calls the lambda before it returns
    // and does not store it.
    loadHeaderTexts([&](int textIndex) -> std::optional<std::string> {
        std::optional<std::string> stored = reader.readTextRecord(textIndex);
        if (!stored) return std::nullopt;
        // The UTF-16 form stands in for a record the document has.
        auto found = unicode.find(textIndex);
        if (found != unicode.end()) return utf8FromUtf16(found->second);
        return fromAnsi(*stored);
    });
}

void InterfaceTexts::restore() {
    for (int number = 1; number <= kInterfaceTextCount; ++number) {
        texts_[number - 1] = kDefaults[number - 1];
    }
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        // Presence decides, not length: a record with empty text still replaces the default. Slot
        // 0 names entry 20, so its text lands in texts_[19].
        if (headerTexts_[slot]) texts_[kHeaderTextIndexes[slot] - 1] = *headerTexts_[slot];
    }
}

InterfaceTextEffect InterfaceTexts::setInterfaceText(int number, const std::string& text) {
    if (number == 0) {
        restore();
        return InterfaceTextEffect::Restored;
    }
    if (!inTable(number) || number == kInvalidPasswordText || number == kInvalidPasswordEndText)
        return InterfaceTextEffect::Ignored;
    texts_[number - 1] = text;
    // Zero and negative numbers have already returned, so this matches just 1 and 2.
    if (number <= kDocumentMenuText) return InterfaceTextEffect::RetitleMenuBar;
    if (number == kZoomLabelText) return InterfaceTextEffect::RetitleZoomLabel;
    if (interfaceTextCommand(number) != 0) return InterfaceTextEffect::RetitleMenuItem;
    return InterfaceTextEffect::StoredOnly;
}

const std::string& InterfaceTexts::interfaceText(int number) const {
    // Static, because the returned reference must outlive the call.
    static const std::string kNone;
    return inTable(number) ? texts_[number - 1] : kNone;
}

const char* defaultInterfaceText(int number) {
    return inTable(number) ? kDefaults[number - 1] : "";
}

// setInterfaceText reports RetitleMenuItem for a nonzero result, so a case added here can also
// change what it reports.
int interfaceTextCommand(int number) {
    switch (number) {
        case kCloseText:
            return IDM_CLOSE;
        case kFirstPageText:
            return IDM_FIRST_PAGE;
        case kPreviousPageText:
            return IDM_PREVIOUS_PAGE;
        case kNextPageText:
            return IDM_NEXT_PAGE;
        case kLastPageText:
            return IDM_LAST_PAGE;
        case kJumpToPageText:
            return IDM_JUMP_TO_PAGE;
        case kPrintText:
            return IDM_PRINT;
        case kEmailText:
            return IDM_EMAIL;
        case kFaxText:
            return IDM_FAX;
        case kSaveText:
            return IDM_SAVE;
        default:
            return 0;
    }
}

std::string displayedInterfaceText(const std::string& text) {
    // Trimming first keeps outer spaces from using up the character limit; a cut text can still
    // end in a space.
    return utf8FirstCharacters(trimSpaces(text), kDisplayedTextMax);
}

}  // namespace zuvo
