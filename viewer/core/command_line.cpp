/*
 * Takes the viewer's command line apart: commandLineText drops the program name,
 * classifyRegistrationSwitch compares a whole line with the registration switches, and
 * parseRequest looks for one leading request switch and leaves the document name. Matching runs on
 * upper-cased text against two constant tables, and no state is kept between calls.
 */
#include "viewer/core/command_line.h"

#include <cstddef>

#include "format/document_header.h"
#include "format/plain_text.h"

namespace zuvo {

namespace {

struct RegistrationEntry {
    const char* text;
    RegistrationSwitch value;
};

constexpr RegistrationEntry kRegistrationSwitches[] = {
    {"-INSTALLVERBOSE", RegistrationSwitch::InstallVerbose},
    {"/INSTALLVERBOSE", RegistrationSwitch::InstallVerbose},
    {"-INSTALL", RegistrationSwitch::Install},
    {"/INSTALL", RegistrationSwitch::Install},
    {"-SHOWREG", RegistrationSwitch::ShowRegistration},
    {"/SHOWREG", RegistrationSwitch::ShowRegistration},
};

enum class Request { Print, PrintAll, Fax, Mail, BuildView };

// The text must be upper case and end in a space: without the space, "/P" would also match the
// start of "/PA x" or of a path such as "/pictures/a".
struct RequestEntry {
    const char* text;
    Request request;
};

// Tested in this order; the first match wins.
constexpr RequestEntry kRequestSwitches[] = {
    {"/P ", Request::Print},      {"-P ", Request::Print}, {"/PA ", Request::PrintAll},
    {"-PA ", Request::PrintAll},  {"/F ", Request::Fax},   {"-F ", Request::Fax},
    {"/E ", Request::Mail},       {"-E ", Request::Mail},  {"/BV ", Request::BuildView},
    {"-BV ", Request::BuildView},
};

bool startsWith(const std::string& text, const std::string& prefix) {
    // compare() stops at the end of the text, so a text shorter than the prefix is simply unequal.
    return text.compare(0, prefix.size(), prefix) == 0;
}

void applyRequest(Request request, bool selfExtracting, RequestFlags& flags) {
    switch (request) {
        case Request::Print:
            flags.printRequest = true;
            break;
        case Request::PrintAll:
            flags.printRequest = true;
            flags.printAllRequest = true;
            break;
        case Request::Fax:
            if (!selfExtracting) flags.faxRequest = true;
            break;
        case Request::Mail:
            if (!selfExtracting) flags.mailRequest = true;
            break;
        case Request::BuildView:
            flags.buildMode = true;
            break;
    }
}

}  // namespace

std::string commandLineText(const std::string& fullCommandLine) {
    size_t pos = 0;
    if (!fullCommandLine.empty() && fullCommandLine[0] == '"') {
        size_t close = fullCommandLine.find('"', 1);
        // An unclosed quote makes the whole line the program name, so the result is empty.
        pos = close == std::string::npos ? fullCommandLine.size() : close + 1;
    } else {
        pos = fullCommandLine.find_first_of(" \t");
        if (pos == std::string::npos) pos = fullCommandLine.size();
    }
    // Blanks between the program name and the rest belong to neither, as in
    // the command line the system hands to a program's WinMain.
    pos = fullCommandLine.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    return trimSpaces(fullCommandLine.substr(pos));
}

RegistrationSwitch classifyRegistrationSwitch(const std::string& line) {
    std::string upper = upperCased(line);
    for (const RegistrationEntry& entry : kRegistrationSwitches) {
        if (upper == entry.text) return entry.value;
    }
    return RegistrationSwitch::None;
}

CommandLineRequest parseRequest(const std::string& name, bool selfExtracting) {
    CommandLineRequest result;
    std::string rest = name;
    std::string upper = upperCased(name);
    for (const RequestEntry& entry : kRequestSwitches) {
        std::string text = entry.text;
        if (!startsWith(upper, text)) continue;
        applyRequest(entry.request, selfExtracting, result.flags);
        // The switch is found in upper but cut from name, so the document name keeps its case; the
        // offset fits only while both strings have the same length.
        rest = name.substr(text.size());
        break;
    }
    result.documentName = trimSpaces(rest);
    return result;
}

std::string selfExtractDocumentName(const std::string& name, const std::string& ownProgramPath) {
    // The joining space completes a switch that lost its trailing space to trimming: "/p" becomes
    // "/p <path>", which parseRequest matches as "/P ". An empty name leaves just a leading space,
    // which parseRequest trims.
    return name + " " + ownProgramPath;
}

}  // namespace zuvo
