/*
 * Saves the open document under a name the user chooses, either as a plain copy or as a package
 * together with the viewer program. The form follows from the name, and a finished file is opened
 * again so that the marks of a saved copy can be written into its header. Failures in copying or
 * packing are reported and end the save before the marking.
 */
#include "viewer/win32/save_document.h"

#include <windows.h>

#include <commdlg.h>

#include <memory>
#include <string>

#include "format/plain_text.h"
#include "format/viewer_package.h"
#include "output/core/save_rules.h"
#include "output/win32/save_dialog.h"
#include "viewer/core/copy_commands.h"
#include "viewer/win32/message_box.h"
#include "viewer/win32/own_program_file.h"
#include "viewer/win32/saved_copy_marks.h"
#include "viewer/win32/viewer_state.h"
#include "win32/wide_text.h"
#include "win32/win32_file_access.h"
#include "win32/win32_file_source.h"

namespace zuvo {

namespace {

constexpr DWORD kSaveDialogFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                                   OFN_NOREADONLYRETURN | OFN_EXPLORER | OFN_LONGNAMES;

// The copy carries the marks even when the open document could not take
// them (a read-only file): a copy that deletes itself or can be passed on
// again is what the marks are there to prevent.
void markCopy(const std::string& path, bool package) {
    // The source has to stay alive as long as the reader below, which works on it by reference.
    std::unique_ptr<Win32FileSource> file = Win32FileSource::openShared(path);
    if (!file || !file->writable()) return;
    // In a package the document does not start at the beginning of the file, so its base is looked
    // up first; a plain copy starts at 0.
    DocumentReader copy(*file, package ? selfExtractBase(*file) : 0);
    // The header is read whole before it is changed and written back, so the fields that the marks
    // do not touch keep their values.
    if (!copy.readHeader()) return;
    markAsSavedCopy(copy.header());
    copy.writeHeader();
}

// An empty name after conversion counts as a failure. FALSE lets CopyFileW replace an existing
// file.
bool copyFile(const std::string& from, const std::string& to) {
    const std::u16string wideFrom = wideFromUtf8(from);
    const std::u16string wideTo = wideFromUtf8(to);
    return !wideFrom.empty() && !wideTo.empty() &&
           CopyFileW(wideChars(wideFrom), wideChars(wideTo), FALSE) != 0;
}

}  // namespace

void saveDocumentAs() {
    ViewerState& state = viewerState();
    if (!state.document.isOpen()) return;
    const std::string& documentName = state.startup.documentName;
    // Lives until the function returns, and so through the dialog, the copying and the marking.
    SavedCopyMarks marks(*state.document.reader);

    std::string name;
    DWORD flags = kSaveDialogFlags;
    if (!showSaveDialog(state.windows.mainWindow, kSaveDialogTitle, name, std::string(),
                        kSaveDialogFilter, kSaveDefaultExtension, flags))
        return;
    // Trimmed before the form is decided, so spaces around the name affect neither that choice nor
    // the file written.
    name = trimSpaces(name);

    switch (saveFormOf(name)) {
        case SaveForm::DocumentCopy:
            deleteFile(name);
            if (!copyFile(documentName, name)) {
                // A copy cut short (a full disk) is no document: it goes.
                deleteFile(name);
                showMessage(kSaveFailedMessage);
                return;
            }
            markCopy(name, false);
            return;
        case SaveForm::ViewerPackage: {
            deleteFile(name);
            Win32FileAccess files;
            std::string program = ownProgramPath();
            int16_t status = writeViewerPackage(files, documentName, program, name);
            if (status != kPackageWritten) {
                showMessage(packageFailureMessage(status, documentName, name, program));
                return;
            }
            markCopy(name, true);
            return;
        }
        case SaveForm::InvalidName:
            showMessage(invalidSaveNameMessage(name));
            return;
    }
}

}  // namespace zuvo
