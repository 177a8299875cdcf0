#include "viewer/win32/open_dialog.h"

#include <windows.h>

#include <commdlg.h>

#include "win32/wide_text.h"

namespace zuvo {

namespace {
constexpr DWORD kMaxFileName = 255;
// One file type, described by its own pattern.
constexpr wchar_t kFilter[] = L"*.zuv\0*.zuv\0";
}  // namespace

std::string askForDocument() {
    wchar_t fileName[kMaxFileName + 1] = L"*.zuv";
    wchar_t currentDirectory[MAX_PATH + 1] = {};
    DWORD directoryLength = GetCurrentDirectoryW(MAX_PATH + 1, currentDirectory);
    if (directoryLength == 0 || directoryLength > MAX_PATH) currentDirectory[0] = L'\0';

    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = nullptr;
    dialog.lpstrFilter = kFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = fileName;
    dialog.nMaxFile = kMaxFileName + 1;
    dialog.lpstrInitialDir = currentDirectory[0] != L'\0' ? currentDirectory : nullptr;
    dialog.lpstrTitle = L"Open zuvo Document";
    dialog.lpstrDefExt = L"zuv";
    // The path must exist, the file need not: a missing file is reported by
    // name afterwards like one given on the command line.
    dialog.Flags =
        OFN_LONGNAMES | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN;
    if (!GetOpenFileNameW(&dialog)) return {};
    return utf8FromWide(fileName);
}

}  // namespace zuvo
