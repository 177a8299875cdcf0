/*
 * Sends the open document through the system's mail library, as a mail attachment or to fax
 * recipients. Both entry points claim the one operation mark in the viewer state, read the
 * document's stored options, log on, send, and report a failed result in a message box. The mail
 * path may first wrap the document into a temporary program file. Scope objects hold the mark, the
 * session and that file, so an early return undoes just what was set up before it.
 */
#include "viewer/win32/mail_document.h"

#include <memory>
#include <string>

#include "format/plain_text.h"
#include "format/viewer_package.h"
#include "output/core/fax_recipients.h"
#include "output/core/mail_texts.h"
#include "output/win32/mail_interface.h"
#include "render/temp_file.h"
#include "render/win32/temp_directory.h"
#include "viewer/core/shown_texts.h"
#include "viewer/win32/fax_dialog.h"
#include "viewer/win32/message_box.h"
#include "viewer/win32/own_program_file.h"
#include "viewer/win32/saved_copy_marks.h"
#include "viewer/win32/viewer_state.h"
#include "win32/wide_text.h"
#include "win32/win32_file_access.h"

namespace zuvo {

namespace {

// Marks a mail or fax operation as running for its scope, unless one runs
// already: then this one does not start.
class MailOperation {
  public:
    // started_ is set before the body runs, so it keeps what the flag said before this object
    // touched it. An operation begun while another is still running finds true and gets started_
    // false.
    explicit MailOperation(MailState& mail) : mail_(mail), started_(!mail.operationRunning) {
        mail_.operationRunning = true;
    }
    // A refused operation leaves the flag alone, or it would end the mark of the one still
    // running.
    ~MailOperation() {
        if (started_) mail_.operationRunning = false;
    }
    MailOperation(const MailOperation&) = delete;
    MailOperation& operator=(const MailOperation&) = delete;
    bool started() const { return started_; }

  private:
    MailState& mail_;
    bool started_;
};

// The package goes into a temporary file created for it alone: the writer
// is handed that file instead of making one of the same name.
class ClaimedOutput : public FileAccess {
  public:
    ClaimedOutput(CreatedTempFile claimed) : claimed_(std::move(claimed)) {}
    // The claimed path is reported as free although its file is already on disk, so that a check
    // for an existing file does not turn it down.
    bool fileExists(const std::string& path) override {
        return path != claimed_.path && files_.fileExists(path);
    }
    std::unique_ptr<ByteSource> openRead(const std::string& path) override {
        return files_.openRead(path);
    }
    // The open sink is handed out once, by move; a further request for the same path goes to the
    // ordinary file access.
    std::unique_ptr<ByteSink> createNew(const std::string& path) override {
        if (path == claimed_.path && claimed_.sink) return std::move(claimed_.sink);
        return files_.createNew(path);
    }
    bool removeFile(const std::string& path) override { return files_.removeFile(path); }

  private:
    CreatedTempFile claimed_;
    Win32FileAccess files_;
};

// A temporary package is removed when the operation ends.
struct TemporaryPackage {
    std::string path;
    // The path stays empty when the document itself is attached, so only a file made for this
    // operation is deleted.
    ~TemporaryPackage() {
        if (!path.empty()) deleteFile(path);
    }
};

struct SessionEnd {
    MailSession session = 0;
    // The log-off has to come before the library is freed. The library is freed even when no
    // session came about.
    ~SessionEnd() {
        if (session != 0) mailLogoff(session);
        freeMailLibrary();
    }
};

}  // namespace

void mailDocument() {
    ViewerState& state = viewerState();
    MailOperation operation(state.mail);
    if (!operation.started() || !state.document.isOpen()) return;
    DocumentReader& reader = *state.document.reader;
    const std::string& documentName = state.startup.documentName;
    const std::optional<MailOptions>& record = reader.mailOptions();
    const MailOptions options = record.value_or(MailOptions());
    bool showDialog = mailShowsDialog(record.has_value(), options.recipientNames,
                                      options.recipientAddresses, options.showDialog);

    SavedCopyMarks marks(reader);
    TemporaryPackage package;
    std::string attachment = documentName;
    std::string visibleName = shownTitle(reader, utf8FromAnsi);
    if (!record || options.attachViewer != 0) {
        visibleName += ".exe";
        if (!documentIsProgramFile(documentName)) {
            Win32FileAccess files;
            CreatedTempFile claimed = createTempFile(files, systemTempDirectory(), "~D", ".exe");
            if (claimed.path.empty()) {
                showMessage(kNoTempPackageNameMessage);
                return;
            }
            package.path = claimed.path;
            // package already holds the path, so a file left half written by a failure is removed
            // too. The path is copied here because claimed is moved away next.
            attachment = claimed.path;
            ClaimedOutput output(std::move(claimed));
            int16_t status = writeViewerPackage(output, documentName, ownProgramPath(), attachment);
            if (status != kPackageWritten) {
                showMessage(mailPackageFailureMessage(status));
                return;
            }
        }
    } else {
        visibleName += ".zuv";
    }

    // Declared after package, so it ends first: the session is closed before the attached file is
    // deleted.
    SessionEnd end;
    end.session = mailLogon(options.profile, options.password);
    if (end.session == 0) {
        showMessage(kNoMailSessionMessage);
        return;
    }
    ULONG result = mailSend(end.session, options.subject, options.note, options.recipientAddresses,
                            options.recipientNames, attachment, visibleName, showDialog);
    if (mailResultIsFailure(result)) showMessage(mailFailureMessage(result));
}

void faxDocument() {
    ViewerState& state = viewerState();
    MailOperation operation(state.mail);
    if (!operation.started() || !state.document.isOpen()) return;
    DocumentReader& reader = *state.document.reader;
    FaxState& fax = state.fax;
    // The options are read from the document once and then kept in the viewer state, so the
    // recipients as normalized below are still there for the next fax.
    if (!fax.loaded) {
        const FaxOptions options = reader.faxOptions().value_or(FaxOptions());
        fax.hasRecord = reader.faxOptions().has_value();
        fax.options = options;
        fax.loaded = true;
    }
    bool showDialog =
        !fax.hasRecord || trimSpaces(fax.options.recipients).empty() || fax.options.showDialog != 0;
    std::string visibleName = shownTitle(reader, utf8FromAnsi) + ".zuv";

    SessionEnd end;
    end.session = mailLogon(fax.options.profile, fax.options.password);
    if (end.session == 0) {
        showMessage(kNoMailSessionMessage);
        return;
    }
    fax.options.recipients = normalizeFaxRecipients(fax.options.recipients);
    if (showDialog && !showFaxDialog()) return;
    // The same recipient text serves as addresses and as names. The last argument is false
    // whatever showDialog says, as that decides only about the fax dialog above.
    ULONG result =
        mailSend(end.session, fax.options.subject, fax.options.note, fax.options.recipients,
                 fax.options.recipients, state.startup.documentName, visibleName, false);
    if (mailResultIsFailure(result)) showMessage(faxFailureMessage(result));
}

}  // namespace zuvo
