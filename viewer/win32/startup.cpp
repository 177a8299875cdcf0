#include "viewer/win32/startup.h"

#include "format/document_header.h"
#include "format/plain_text.h"
#include "output/core/registration_texts.h"
#include "output/win32/file_type_registry.h"
#include "viewer/core/command_line.h"
#include "viewer/core/copy_commands.h"
#include "viewer/core/delete_on_close.h"
#include "viewer/core/message_texts.h"
#include "viewer/win32/draw_page.h"
#include "viewer/win32/mail_document.h"
#include "viewer/win32/main_window.h"
#include "viewer/win32/message_box.h"
#include "viewer/win32/open_dialog.h"
#include "viewer/win32/own_program_file.h"
#include "viewer/win32/password_dialog.h"
#include "viewer/win32/print_document.h"
#include "viewer/win32/viewer_state.h"
#include "viewer/win32/window_resources.h"
#include "win32/wide_text.h"
#include "win32/win32_file_access.h"

namespace zuvo {

namespace {

// Closes the document and, when its header asks for it, deletes the file;
// a self-extracting viewer never deletes its own program file.
void closeAndMaybeDelete(ViewerState& state) {
    OpenDocument& document = state.document;
    bool deleteAtEnd =
        document.isOpen() &&
        deletesDocumentAtEnd(document.headerValid, document.reader->header().deleteOnClose(),
                             state.startup.selfExtracting());
    closeDocument(document);
    // Only now, with our handle closed, can the file go.
    if (deleteAtEnd) deleteFile(state.startup.documentName);
}

// The three registration switches do their work and end the viewer.
bool runRegistrationSwitch(const std::string& line) {
    switch (classifyRegistrationSwitch(line)) {
        case RegistrationSwitch::InstallVerbose:
            showMessage(RegisterFileType(ownProgramPath()) ? kRegisteredMessage
                                                           : kNotRegisteredAfterInstallMessage);
            return true;
        case RegistrationSwitch::Install:
            RegisterFileType(ownProgramPath());
            return true;
        case RegistrationSwitch::ShowRegistration:
            showMessage(IsFileTypeRegistered() ? registrySettingsText()
                                               : kShowRegistrationNotRegistered);
            return true;
        case RegistrationSwitch::None:
            break;
    }
    return false;
}

}  // namespace

int runViewer(HINSTANCE instance, const std::string& commandLine) {
    ViewerState& state = viewerState();
    StartupState& startup = state.startup;
    startup.instance = instance;

    startup.documentName = trimSpaces(commandLine);
    startup.documentBase = findSelfExtractBase(ownProgramPath());

    if (startup.documentName.empty() && !startup.selfExtracting()) {
        startup.documentName = askForDocument();
        if (startup.documentName.empty()) return kViewerEnded;
    }

    if (runRegistrationSwitch(startup.documentName)) return kViewerEnded;

    if (startup.selfExtracting()) {
        startup.documentName = selfExtractDocumentName(startup.documentName, ownProgramPath());
    }
    // A plain viewer registers the file type when it is missing; a
    // self-extracting one never touches the registry.
    if (!startup.selfExtracting() && !IsFileTypeRegistered()) RegisterFileType(ownProgramPath());

    CommandLineRequest request = parseRequest(startup.documentName, startup.selfExtracting());
    startup.requests = request.flags;
    startup.documentName = request.documentName;

    if (!normalFileExists(startup.documentName)) {
        showMessage(unableToLocateMessage(startup.documentName));
        return kViewerStoppedAtStartup;
    }
    if (!openDocument(state.document, startup.documentName, startup.documentBase)) {
        showMessage(unableToOpenMessage(startup.documentName));
        return kViewerStoppedAtStartup;
    }
    state.document.headerValid = state.document.reader->readHeader();
    if (!state.document.headerValid) {
        showMessage(invalidFileMessage(startup.documentName));
        closeDocument(state.document);
        return kViewerStoppedAtStartup;
    }

    DocumentReader& reader = *state.document.reader;
    if (!startup.requests.buildMode) reader.readOptionRecords();
    // The password dialog and any message before the window need them.
    reader.loadUnicodeTexts();
    state.interfaceTexts.loadHeaderTexts(reader, utf8FromAnsi);

    // A refused password ends the viewer without showing the document.
    if (reader.header().passwordLength() > 0 && !showPasswordDialog()) {
        closeAndMaybeDelete(state);
        return kViewerEnded;
    }

    withholdCopyCommands(reader.header(), startup.selfExtracting());

    startWindows(state);
    // Printing, e-mail and fax requests are carried out without the main
    // window.
    int exitCode = kViewerEnded;
    const RequestFlags& requests = startup.requests;
    if (requests.printRequest) {
        if (printDocument(requests.printAllRequest) == PrintOutcome::Failed)
            exitCode = kViewerPrintFailed;
    } else if (requests.mailRequest) {
        mailDocument();
    } else if (requests.faxRequest) {
        faxDocument();
    } else {
        runMainWindow();
    }
    releaseWindowResources(state);

    closeAndMaybeDelete(state);
    return exitCode;
}

}  // namespace zuvo
