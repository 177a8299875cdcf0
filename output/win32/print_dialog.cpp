#include "output/win32/print_dialog.h"

#include <commdlg.h>

#include <algorithm>

namespace zuvo {

namespace {

// What the dialog returned with the last OK; handed back to it each time and
// kept until the program ends.
struct PrintDialogMemory {
    HGLOBAL deviceMode = nullptr;
    HGLOBAL deviceNames = nullptr;
};
PrintDialogMemory memory;

WORD pageNumber(int32_t page) {
    return static_cast<WORD>(std::clamp<int32_t>(page, 0, 0xFFFF));
}

}  // namespace

bool showPrintDialog(HWND owner, DWORD flags, PrintChoice& choice, int32_t minPage,
                     int32_t maxPage) {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hDevMode = memory.deviceMode;
    dialog.hDevNames = memory.deviceNames;
    dialog.Flags = flags | PD_SHOWHELP;
    dialog.nFromPage = pageNumber(choice.firstPage);
    dialog.nToPage = pageNumber(choice.lastPage);
    dialog.nMinPage = pageNumber(minPage);
    dialog.nMaxPage = pageNumber(maxPage);
    dialog.nCopies = pageNumber(choice.copies);
    if (!PrintDlgA(&dialog)) return false;
    memory.deviceMode = dialog.hDevMode;
    memory.deviceNames = dialog.hDevNames;
    choice.dc = dialog.hDC;
    choice.copies = dialog.nCopies;
    choice.firstPage = dialog.nFromPage;
    choice.lastPage = dialog.nToPage;
    return true;
}

}  // namespace zuvo
