#include "output/win32/save_dialog.h"

#include <commdlg.h>

#include "output/core/save_rules.h"

namespace zuvo {

namespace {

constexpr size_t kFileNameBuffer = 256;
constexpr size_t kDefaultExtensionMax = 9;

}  // namespace

bool showSaveDialog(HWND owner, const std::string& title, std::string& fileName,
                    const std::string& initialDirectory, const std::string& filter,
                    const std::string& defaultExtension, DWORD& flags) {
    std::string filterText = dialogFilter(filter);
    char file[kFileNameBuffer] = {};
    fileName.copy(file, kFileNameBuffer - 1);
    char fileTitle[kFileNameBuffer] = {};
    char currentDirectory[MAX_PATH] = {};
    std::string directory = initialDirectory;
    if (directory.empty() && GetCurrentDirectoryA(MAX_PATH, currentDirectory) > 0)
        directory = currentDirectory;
    std::string extension = defaultExtension.substr(0, kDefaultExtensionMax);

    OPENFILENAMEA dialog{};
    // The short form of the record, which every version of the dialog takes.
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filterText.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = kFileNameBuffer;
    dialog.lpstrFileTitle = fileTitle;
    dialog.nMaxFileTitle = kFileNameBuffer;
    dialog.lpstrInitialDir = directory.c_str();
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.Flags = flags;
    dialog.lpstrDefExt = extension.c_str();
    if (!GetSaveFileNameA(&dialog)) return false;
    fileName.assign(file, strnlen(file, kFileNameBuffer));
    flags = dialog.Flags;
    return true;
}

}  // namespace zuvo
