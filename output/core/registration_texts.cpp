/*
 * Builds the two shell commands and the registration report as plain text; nothing here touches
 * the registry. Both commands pass through one helper, so quoting and length limit stay the same
 * for them.
 */
#include "output/core/registration_texts.h"

#include "format/document_header.h"
#include "format/plain_text.h"
#include "format/unicode_text.h"

namespace zuvo {

namespace {

std::string command(const std::string& programPath, const char* arguments) {
    std::string text = "\"" + programPath + "\" " + arguments;
    // The limit covers quotes and arguments too: the open command stays whole for paths up to 294
    // bytes, the print command up to 290.
    return utf8Prefix(text, kRegistryCommandMax);
}

}  // namespace

std::string openCommand(const std::string& programPath) {
    return command(programPath, "%1");
}

std::string printCommand(const std::string& programPath) {
    return command(programPath, "-PA %1");
}

bool registersExtension(const std::string& defaultValue) {
    return !trimSpaces(defaultValue).empty();
}

std::string registrationReport(const std::string& typeName, const std::string& openCommand,
                               const std::string& printCommand) {
    return "Registry Settings for the .zuv extension\r\rProgram Name: " + typeName +
           "\rOpen: " + openCommand + "\rPrint: " + printCommand;
}

}  // namespace zuvo
