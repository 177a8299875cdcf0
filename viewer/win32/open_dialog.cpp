#include "viewer/win32/open_dialog.h"

#include <windows.h>

#include <commdlg.h>

namespace zuvo {

namespace {
constexpr DWORD kMaxFileName = 255;
// One file type, described by its own pattern.
constexpr char kFilter[] = "*.zuv\0*.zuv\0";
}  // namespace

std::string askForDocument() {
    char fileName[kMaxFileName + 1] = "*.zuv";
    char currentDirectory[MAX_PATH + 1] = {};
    DWORD directoryLength = GetCurrentDirectoryA(sizeof currentDirectory, currentDirectory);
    if (directoryLength == 0 || directoryLength > MAX_PATH) currentDirectory[0] = '\0';

    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = nullptr;
    dialog.lpstrFilter = kFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = fileName;
    dialog.nMaxFile = sizeof fileName;
    dialog.lpstrInitialDir = currentDirectory[0] != '\0' ? currentDirectory : nullptr;
    dialog.lpstrTitle = "Open zuvo Document";
    dialog.lpstrDefExt = "zuv";
    // The path must exist, the file need not: a missing file is reported by
    // name afterwards like one given on the command line.
    dialog.Flags =
        OFN_LONGNAMES | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN;
    if (!GetOpenFileNameA(&dialog)) return {};
    return fileName;
}

}  // namespace zuvo
