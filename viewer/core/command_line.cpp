#include "viewer/core/command_line.h"

#include <cstddef>

#include "format/document_header.h"

namespace zuvo {

namespace {

struct RegistrationEntry {
    const char* text;
    RegistrationSwitch value;
};

constexpr RegistrationEntry kRegistrationSwitches[] = {
    {"-INSTALLVERBOSE", RegistrationSwitch::kInstallVerbose},
    {"/INSTALLVERBOSE", RegistrationSwitch::kInstallVerbose},
    {"-INSTALL", RegistrationSwitch::kInstall},
    {"/INSTALL", RegistrationSwitch::kInstall},
    {"-SHOWREG", RegistrationSwitch::kShowRegistration},
    {"/SHOWREG", RegistrationSwitch::kShowRegistration},
};

enum class Request { kPrint, kPrintAll, kFax, kMail, kBuildView };

struct RequestEntry {
    const char* text;
    Request request;
};

// Tested in this order; the first match wins.
constexpr RequestEntry kRequestSwitches[] = {
    {"/P ", Request::kPrint},      {"-P ", Request::kPrint}, {"/PA ", Request::kPrintAll},
    {"-PA ", Request::kPrintAll},  {"/F ", Request::kFax},   {"-F ", Request::kFax},
    {"/E ", Request::kMail},       {"-E ", Request::kMail},  {"/BV ", Request::kBuildView},
    {"-BV ", Request::kBuildView},
};

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

void applyRequest(Request request, bool selfExtracting, RequestFlags& flags) {
    switch (request) {
        case Request::kPrint:
            flags.print = 1;
            break;
        case Request::kPrintAll:
            flags.print = 1;
            flags.printAll = 1;
            break;
        case Request::kFax:
            if (!selfExtracting) flags.fax = 1;
            break;
        case Request::kMail:
            if (!selfExtracting) flags.mail = 1;
            break;
        case Request::kBuildView:
            flags.buildMode = 1;
            break;
    }
}

}  // namespace

std::string upperCased(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string commandLineText(const std::string& fullCommandLine) {
    size_t pos = 0;
    if (!fullCommandLine.empty() && fullCommandLine[0] == '"') {
        size_t close = fullCommandLine.find('"', 1);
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
    return RegistrationSwitch::kNone;
}

ViewerRequest parseRequest(const std::string& name, bool selfExtracting) {
    ViewerRequest result;
    std::string rest = name;
    std::string upper = upperCased(name);
    for (const RequestEntry& entry : kRequestSwitches) {
        std::string text = entry.text;
        if (!startsWith(upper, text)) continue;
        applyRequest(entry.request, selfExtracting, result.flags);
        rest = name.substr(text.size());
        break;
    }
    result.documentName = trimSpaces(rest);
    return result;
}

std::string selfExtractDocumentName(const std::string& name, const std::string& ownProgramPath) {
    return name + " " + ownProgramPath;
}

}  // namespace zuvo
