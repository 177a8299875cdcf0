// What the viewer's command line asks for. The rest of the line after the
// program name is one string: it is not split into words and quotes stay, so
// a file name with spaces needs no quotes. At most one switch is recognised,
// at the start of the string.
#pragma once

#include <cstdint>
#include <string>

namespace zuvo {

enum class RegistrationSwitch { None, InstallVerbose, Install, ShowRegistration };

// Set by the request switches.
struct RequestFlags {
    bool printRequest = false;
    bool printAllRequest = false;  // comes with printRequest
    bool mailRequest = false;
    bool faxRequest = false;
    bool buildMode = false;
};

struct CommandLineRequest {
    RequestFlags flags;
    std::string documentName;
};

// The text after the program name of a full process command line, without
// spaces at either end. The program name ends at its closing quote when it
// starts with one, else at the first space or tab; the spaces and tabs after
// it are dropped.
std::string commandLineText(const std::string& fullCommandLine);

// A registration switch only counts when it is the whole line ("-install x"
// is a document name).
RegistrationSwitch classifyRegistrationSwitch(const std::string& line);

// Tests the request switches in order on the upper-cased name; the first that
// matches sets its flag and is cut off. The switch includes its trailing
// space, so "/PA x" is print-all and a bare "/PA" is no switch. A
// self-extracting viewer takes no fax or e-mail request, but the switch is
// still cut off. The name comes back without surrounding spaces.
CommandLineRequest parseRequest(const std::string& name, bool selfExtracting);

// A self-extracting viewer opens its own program file: its path goes after
// whatever the command line held, so that a switch given there still applies.
std::string selfExtractDocumentName(const std::string& name, const std::string& ownProgramPath);

}  // namespace zuvo
