// The viewer's start-up: from the command line to the end of the run.
#pragma once

#include <windows.h>

#include <string>

namespace zuvo {

// The viewer itself reports nothing through its exit code; we end with 0,
// and with 1 when start-up stopped at one of its error messages, so that a
// caller (and our tests) can tell the two apart.
constexpr int kViewerEnded = 0;
constexpr int kViewerStoppedAtStartup = 1;

// Runs the viewer for the text after the program name on its command line.
int runViewer(HINSTANCE instance, const std::string& commandLine);

}  // namespace zuvo
