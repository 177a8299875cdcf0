/*
 * Runs the system's wide save dialog for callers that use UTF-8. Each text is converted into a
 * local string or buffer that lives until the dialog returns, since the record only points to
 * them. The caller's fileName and flags change only after OK.
 */
#include "output/win32/save_dialog.h"

#include <commdlg.h>

#include "output/core/save_rules.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

// In UTF-16 units with the NUL; the dialog fails when the chosen path does not fit.
constexpr size_t kFileNameBuffer = 256;
constexpr size_t kDefaultExtensionMax = 9;

}  // namespace

bool showSaveDialog(HWND owner, const std::string& title, std::string& fileName,
                    const std::string& initialDirectory, const std::string& filter,
                    const std::string& defaultExtension, DWORD& flags) {
    const std::u16string filterText = wideFromUtf8(dialogFilter(filter));
    wchar_t file[kFileNameBuffer] = {};
    const std::u16string presetName = wideFromUtf8(fileName);
    // copy writes no NUL, so the last unit of the zeroed buffer is left alone: a preset of 300
    // units keeps its first 255.
    presetName.copy(reinterpret_cast<char16_t*>(file), kFileNameBuffer - 1);
    wchar_t fileTitle[kFileNameBuffer] = {};
    std::u16string directory = wideFromUtf8(initialDirectory);
    wchar_t currentDirectory[MAX_PATH] = {};
    if (directory.empty() && GetCurrentDirectoryW(MAX_PATH, currentDirectory) > 0)
        directory = fromWide(currentDirectory);
    const std::u16string extension = wideFromUtf8(defaultExtension.substr(0, kDefaultExtensionMax));
    const std::u16string titleText = wideFromUtf8(title);

    OPENFILENAMEW dialog{};
    // The short form of the record, which every version of the dialog takes.
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = wideChars(filterText);
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = kFileNameBuffer;
    dialog.lpstrFileTitle = fileTitle;
    dialog.nMaxFileTitle = kFileNameBuffer;
    dialog.lpstrInitialDir = wideChars(directory);
    // With a null title the dialog shows the system's own caption.
    dialog.lpstrTitle = titleText.empty() ? nullptr : wideChars(titleText);
    dialog.Flags = flags;
    dialog.lpstrDefExt = wideChars(extension);
    if (!GetSaveFileNameW(&dialog)) return false;
    fileName = utf8FromWide(file, wcsnlen(file, kFileNameBuffer));
    flags = dialog.Flags;
    return true;
}

}  // namespace zuvo
