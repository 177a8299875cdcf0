// Saving's rules: which form a chosen name asks for, the save dialog's
// filter, and the messages of a save that did not work.
#pragma once

#include <cstdint>
#include <string>

namespace zuvo {

constexpr char kSaveDialogTitle[] = "Save File";
constexpr char kSaveDialogFilter[] = "zuvo Document|*.ZUV|Executable file|*.EXE";
constexpr char kSaveDefaultExtension[] = "EXE|ZUV";
constexpr char kSaveFailedMessage[] = "Unable to save file.";

enum class SaveForm {
    DocumentCopy,   // ".ZUV": a plain copy of the document file
    ViewerPackage,  // ".EXE": a self-extracting viewer
    InvalidName,    // anything else: nothing is written
};

// By the last four characters of the name (without surrounding spaces), in
// any letter case.
SaveForm saveFormOf(const std::string& name);

// A dialog filter: each "|" becomes a NUL, cut to 255 characters, with the
// closing NUL pair.
std::string dialogFilter(const std::string& filter);

// "Invalid file name: <name>", a carriage return, "File must have an .EXE extension".
std::string invalidSaveNameMessage(const std::string& name);

// The package writer's failure status with the file it concerns, a carriage
// return and "Unable to save document"; empty for success.
std::string packageFailureMessage(int16_t status, const std::string& documentName,
                                  const std::string& outputName, const std::string& programName);

}  // namespace zuvo
