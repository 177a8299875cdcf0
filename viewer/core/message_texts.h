// The texts of the viewer's start-up messages and the rules for what its one
// message box shows.
#pragma once

#include <string>

namespace zuvo {

constexpr char kDefaultCaption[] = "zuvo Print and Preview";
constexpr char kUnableToLocateFile[] = "Unable to locate file: ";
constexpr char kUnableToOpenFile[] = "Unable to open file: ";
constexpr char kInvalidFile[] = "Invalid File: ";
constexpr char kNotADocument[] = "This file isn't a zuvo document.";

std::string unableToLocateMessage(const std::string& name);
std::string unableToOpenMessage(const std::string& name);
// The name and the explanation are separated by a carriage return alone.
std::string invalidFileMessage(const std::string& name);

// The document title up to a NUL byte and without surrounding spaces, or the
// default caption when nothing is left.
std::string messageCaption(const std::string& title);
// The text as the message box shows it: without surrounding spaces.
std::string messageText(const std::string& text);

}  // namespace zuvo
