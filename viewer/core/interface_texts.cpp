#include "viewer/core/interface_texts.h"

namespace zuvo {
namespace {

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

bool inTable(int number) {
    return number >= 1 && number <= kInterfaceTextCount;
}

}  // namespace

InterfaceTexts::InterfaceTexts() {
    restore();
}

void InterfaceTexts::loadHeaderTexts(const HeaderTextSource& source) {
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        headerTexts_[slot] = source ? source(kHeaderTextIndexes[slot]) : std::nullopt;
    }
    restore();
}

void InterfaceTexts::loadHeaderTexts(const DocumentReader& reader) {
    loadHeaderTexts([&reader](int textIndex) { return reader.readTextRecord(textIndex); });
}

void InterfaceTexts::restore() {
    for (int number = 1; number <= kInterfaceTextCount; ++number) {
        texts_[number - 1] = kDefaults[number - 1];
    }
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        if (headerTexts_[slot]) texts_[kHeaderTextIndexes[slot] - 1] = *headerTexts_[slot];
    }
}

InterfaceTextEffect InterfaceTexts::setInterfaceText(int number, const std::string& text) {
    if (number == 0) {
        restore();
        return InterfaceTextEffect::Restored;
    }
    if (!inTable(number) || number == 22 || number == 23) return InterfaceTextEffect::Ignored;
    texts_[number - 1] = text;
    if (number <= 2) return InterfaceTextEffect::RetitleMenuBar;
    if (number == 10) return InterfaceTextEffect::RetitleZoomLabel;
    if (interfaceTextCommand(number) != 0) return InterfaceTextEffect::RetitleMenuItem;
    return InterfaceTextEffect::StoredOnly;
}

const std::string& InterfaceTexts::interfaceText(int number) const {
    static const std::string kNone;
    return inTable(number) ? texts_[number - 1] : kNone;
}

const char* defaultInterfaceText(int number) {
    return inTable(number) ? kDefaults[number - 1] : "";
}

int interfaceTextCommand(int number) {
    if (number >= 3 && number <= 8) return 699 + number;  // 702 Close .. 707 Jump
    if (number == 9) return 701;
    if (number >= 24 && number <= 26) return 684 + number;  // 708 E-Mail .. 710 Save
    return 0;
}

std::string displayedInterfaceText(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1).substr(0, kDisplayedTextMax);
}

}  // namespace zuvo
