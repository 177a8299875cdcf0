// What the viewer's command line asks for. The rest of the line after the
// program name is one string: it is not split into words and quotes stay, so
// a file name with spaces needs no quotes. At most one switch is recognised,
// at the start of the string.
#pragma once

#include <cstdint>
#include <string>

namespace zuvo {

enum class RegistrationSwitch { kNone, kInstallVerbose, kInstall, kShowRegistration };

// Set by the request switches; 16-bit flags, as the rest of the viewer keeps them.
struct RequestFlags {
    int16_t print = 0;
    int16_t printAll = 0;
    int16_t mail = 0;
    int16_t fax = 0;
    int16_t buildMode = 0;
};

struct ViewerRequest {
    RequestFlags flags;
    std::string documentName;
};

// Letters a to z made upper case; every other byte is kept, so the result has
// the same length and positions as the text.
std::string upperCased(const std::string& text);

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
ViewerRequest parseRequest(const std::string& name, bool selfExtracting);

// A self-extracting viewer opens its own program file: its path goes after
// whatever the command line held, so that a switch given there still applies.
std::string selfExtractDocumentName(const std::string& name, const std::string& ownProgramPath);

}  // namespace zuvo
