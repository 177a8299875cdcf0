// The file-type registration's words: the names and commands written to the
// registry, the report of what is registered, and the messages.
#pragma once

#include <string>

namespace zuvo {

constexpr char kDocumentExtension[] = ".zuv";
constexpr char kDocumentTypeName[] = "zuvo Print Preview Document";
constexpr char kOpenCommandKey[] = "\\shell\\open\\command";
constexpr char kPrintCommandKey[] = "\\shell\\print\\command";

// Longest command written, in bytes of UTF-8; a longer one is cut before
// the character that does not fit.
constexpr size_t kRegistryCommandMax = 299;
// Values are read back into buffers of this many characters, NUL included.
constexpr size_t kRegistryValueBuffer = 299;

constexpr char kRegisteredMessage[] = "zuvo documents has been registered";
constexpr char kNotRegisteredAfterInstallMessage[] = "Couldn't register zuvo documents.";
constexpr char kShowRegistrationNotRegistered[] =
    ".zuv extension IS NOT REGISTERED. Run zuvo.exe -install to register it.";
constexpr char kNoExtensionEntryMessage[] =
    "There is no entry in the registry for the .zuv extension.";
constexpr char kExtensionUnreadableMessage[] =
    "Unable to open registry key to check status of .zuv extension registration.";
constexpr char kCommandMissing[] = "Command Missing";
constexpr char kCommandUnreadable[] = "Unable to open key";

// The shell's commands: the program path in double quotes (it may hold
// spaces), then the document placeholder, which stays unquoted.
std::string openCommand(const std::string& programPath);
std::string printCommand(const std::string& programPath);

// A default value registers the extension when it is not blank.
bool registersExtension(const std::string& defaultValue);

// The report for a registered extension; each command is its value or the
// placeholder for a missing or unreadable one.
std::string registrationReport(const std::string& typeName, const std::string& openCommand,
                               const std::string& printCommand);

}  // namespace zuvo
