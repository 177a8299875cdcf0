// The viewer's start-up: from the command line to the end of the run.
#pragma once

#include <windows.h>

#include <string>

namespace zuvo {

// The viewer's exit codes, so that a caller (the engine, a script, our
// tests) can tell an ordinary end from a request that was not carried out:
// - 0: the viewer ended as asked; for "/P " and "/PA " the document was
//   printed, or the user cancelled the print dialog (nothing to report);
// - 1: start-up stopped at one of its error messages (file missing,
//   unreadable or no document);
// - 2: "/P " or "/PA " printed nothing because printing failed: no default
//   printer, a printer that could not be opened, or a step of the job the
//   printer refused. The user was told in a message box first.
constexpr int kViewerEnded = 0;
constexpr int kViewerStoppedAtStartup = 1;
constexpr int kViewerPrintFailed = 2;

// Runs the viewer for the text after the program name on its command line.
int runViewer(HINSTANCE instance, const std::string& commandLine);

}  // namespace zuvo
