// libFuzzer target: any bytes as the command line the system hands the
// viewer, through the start-up's rules in their order: the text after the
// program name, the registration switches, the self-extracting viewer's own
// path, and the request switches. The checks are what start-up relies on: a
// document name without surrounding spaces, at most one request, a print-all
// request that is also a print request, and no e-mail or fax request for a
// self-extracting viewer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "format/plain_text.h"
#include "tests/fuzz/fuzz_support.h"
#include "viewer/core/command_line.h"

namespace {

using zuvo::fuzz::require;

constexpr char kOwnProgram[] = "C:\\Program Files\\zuvo\\invoice.exe";

bool trimmed(const std::string& text) {
    return text.empty() || (text.front() != ' ' && text.back() != ' ');
}

int requestsSet(const zuvo::RequestFlags& flags) {
    return (flags.printRequest ? 1 : 0) + (flags.mailRequest ? 1 : 0) + (flags.faxRequest ? 1 : 0) +
           (flags.buildMode ? 1 : 0);
}

zuvo::CommandLineRequest checkedRequest(const std::string& name, bool selfExtracting) {
    zuvo::CommandLineRequest request = zuvo::parseRequest(name, selfExtracting);
    const zuvo::RequestFlags& flags = request.flags;
    require(trimmed(request.documentName));
    require(requestsSet(flags) <= 1);
    require(!flags.printAllRequest || flags.printRequest);
    require(!selfExtracting || (!flags.mailRequest && !flags.faxRequest));
    // A switch is cut off with its space; without one the name is the line.
    if (!selfExtracting && requestsSet(flags) == 0)
        require(request.documentName == zuvo::trimSpaces(name));
    require(request.documentName.size() + (requestsSet(flags) > 0 ? 3 : 0) <= name.size());
    return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string full(reinterpret_cast<const char*>(data), size);
    std::string line = zuvo::commandLineText(full);
    require(line.size() <= full.size() && full.find(line) != std::string::npos);
    require(trimmed(line) && (line.empty() || line.front() != '\t'));

    std::string name = zuvo::trimSpaces(line);
    if (zuvo::classifyRegistrationSwitch(name) != zuvo::RegistrationSwitch::None) {
        // Only the whole line makes a registration switch, in any letter case.
        require(name.size() == 8 || name.size() == 15);
        require(zuvo::classifyRegistrationSwitch(zuvo::upperCased(name)) ==
                zuvo::classifyRegistrationSwitch(name));
        return 0;
    }

    zuvo::CommandLineRequest plain = checkedRequest(name, false);
    std::string packaged = zuvo::selfExtractDocumentName(name, kOwnProgram);
    require(packaged.size() >= sizeof kOwnProgram - 1 &&
            packaged.compare(packaged.size() - (sizeof kOwnProgram - 1), std::string::npos,
                             kOwnProgram) == 0);
    zuvo::CommandLineRequest own = checkedRequest(packaged, true);
    // A switch given on a self-extracting viewer's line still applies.
    require(!plain.flags.printRequest || own.flags.printRequest);
    require(!plain.flags.printAllRequest || own.flags.printAllRequest);
    require(!plain.flags.buildMode || own.flags.buildMode);
    return 0;
}
