#include "output/win32/print_dialog.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>

namespace zuvo {

namespace {

// This module's cache of the dialog's last choice: the device-mode and
// device-names blocks it returned with the last OK, handed back to it each
// time so that it opens on them, and kept until the program ends.
struct PrintDialogMemory {
    HGLOBAL deviceMode = nullptr;
    HGLOBAL deviceNames = nullptr;
};
PrintDialogMemory printDialogMemory;

WORD pageNumber(int32_t page) {
    return static_cast<WORD>(std::clamp<int32_t>(page, 0, 0xFFFF));
}

// A movable memory block locked for reading for as long as this lives.
class LockedBlock {
  public:
    explicit LockedBlock(HGLOBAL block)
        : block_(block),
          bytes_(block == nullptr ? nullptr : static_cast<const char*>(GlobalLock(block))),
          size_(bytes_ == nullptr ? 0 : GlobalSize(block)) {}
    ~LockedBlock() {
        if (bytes_ != nullptr) GlobalUnlock(block_);
    }
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;

    const char* bytes() const { return bytes_; }
    size_t size() const { return size_; }

  private:
    HGLOBAL block_;
    const char* bytes_;
    size_t size_;
};

// The printer name in the dialog's device-names block, read within the block.
std::string printerNameOf(HGLOBAL deviceNames) {
    LockedBlock block(deviceNames);
    if (block.size() < sizeof(DEVNAMES)) return std::string();
    DEVNAMES names;
    std::memcpy(&names, block.bytes(), sizeof names);
    const size_t offset = names.wDeviceOffset;
    if (offset >= block.size()) return std::string();
    const char* name = block.bytes() + offset;
    return std::string(name, strnlen(name, block.size() - offset));
}

}  // namespace

PrintDialogResult showPrintDialog(HWND owner, DWORD flags, PrintChoice& choice, int32_t minPage,
                                  int32_t maxPage) {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hDevMode = printDialogMemory.deviceMode;
    dialog.hDevNames = printDialogMemory.deviceNames;
    dialog.Flags = flags | PD_SHOWHELP;
    dialog.nFromPage = pageNumber(choice.firstPage);
    dialog.nToPage = pageNumber(choice.lastPage);
    dialog.nMinPage = pageNumber(minPage);
    dialog.nMaxPage = pageNumber(maxPage);
    dialog.nCopies = pageNumber(choice.copies);
    if (!PrintDlgA(&dialog)) {
        // No extended error: the user closed the dialog.
        return CommDlgExtendedError() == 0 ? PrintDialogResult::Cancelled
                                           : PrintDialogResult::Failed;
    }
    printDialogMemory.deviceMode = dialog.hDevMode;
    printDialogMemory.deviceNames = dialog.hDevNames;
    choice.dc.reset(dialog.hDC);
    choice.printerName = printerNameOf(dialog.hDevNames);
    choice.copies = dialog.nCopies;
    choice.firstPage = dialog.nFromPage;
    choice.lastPage = dialog.nToPage;
    return PrintDialogResult::Chosen;
}

}  // namespace zuvo
