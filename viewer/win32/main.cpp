// zuvo.exe: the viewer.
#include <windows.h>

#include "viewer/core/command_line.h"
#include "viewer/win32/startup.h"
#include "win32/wide_text.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // The command line is taken whole from the system rather than from the
    // runtime's copy, so that it is cut after the program name the same way
    // under every compiler; it is read as wide text so that a file name in any
    // script arrives whole, and held in UTF-8 from here on.
    return zuvo::runViewer(instance, zuvo::commandLineText(zuvo::utf8FromWide(GetCommandLineW())));
}
