// zuvo.exe: the viewer.
#include <windows.h>

#include "viewer/core/command_line.h"
#include "viewer/win32/startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // The command line is taken whole from the system rather than from the
    // runtime's copy, so that it is cut after the program name the same way
    // under every compiler.
    return zuvo::runViewer(instance, zuvo::commandLineText(GetCommandLineA()));
}
