#include "engine/win32/engine_session.h"

#include "engine/core/end_options.h"
#include "engine/include/zuvo32.h"
#include "engine/win32/gdi_text_measure.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

DocumentStart withNotifyWindow(DocumentStart start, const BuildPreview* preview) {
    start.notifyWindow = preview ? preview->windowNumber() : 0;
    start.toAnsi = exactAnsi;
    return start;
}

}  // namespace

EngineSession::EngineSession(DocumentFile file, const DocumentStart& start,
                             std::unique_ptr<BuildPreview> preview)
    : file_(std::move(file)),
      document_(withNotifyWindow(start, preview.get())),
      preview_(std::move(preview)),
      measure_(gdiFontMeasures()),
      utf8_((start.options & ZV_UTF8_TEXT) != 0) {}

EngineSession::~EngineSession() {
    if (!ended_) {
        preview_.reset();
        discardFile();
    }
}

int16_t EngineSession::open(const SessionStart& start, std::unique_ptr<EngineSession>& session) {
    DocumentFile file = createDocumentFile(start.fileName);
    if (file.status != ZV_OK) return file.status;
    std::unique_ptr<BuildPreview> preview;
    if (start.document.options & ZV_PREVIEW_WHILE_BUILDING) {
        preview = std::make_unique<BuildPreview>();
        if (!preview->created()) preview.reset();
    }
    session.reset(new EngineSession(std::move(file), start.document, std::move(preview)));
    if (session->preview_) {
        // The viewer reads a valid header when it starts.
        session->writeTaken();
        session->writeGrowingHeader();
        if (session->writeFailed_ || !session->preview_->startViewer(session->file_.path))
            session->preview_.reset();
    }
    return ZV_OK;
}

void EngineSession::writeTaken() {
    if (writeFailed_) return;
    if (!appendToFile(file_.handle.get(), document_.writer().takeBytes())) writeFailed_ = true;
}

void EngineSession::writeGrowingHeader() {
    if (writeFailed_) return;
    DocumentHeader header = document_.writer().growingHeader();
    // The last page is still being written: the viewer counts it as the one
    // being built, not as one it can show.
    header.setPageCount(document_.pageCount() - 1);
    if (!writeAtStart(file_.handle.get(), header.bytes().data(), header.bytes().size()))
        writeFailed_ = true;
}

void EngineSession::pagesMayHaveFinished() {
    const int32_t finished = document_.pageCount() - 1;  // the last page is still open
    if (finished <= pagesWritten_) return;
    writeTaken();
    if (preview_) writeGrowingHeader();
    while (pagesWritten_ < finished) {
        ++pagesWritten_;
        if (preview_ && !writeFailed_) preview_->pageFinished(document_.pageStart(pagesWritten_));
    }
}

void EngineSession::discardFile() {
    file_.handle.reset();
    DeleteFileW(wideChars(file_.path));
}

int16_t EngineSession::end(int16_t options) {
    ended_ = true;
    const EndRequest request = readEndOptions(options);
    // Closing only keeps the file for later: deleting it now would leave
    // nothing, so the flag is left for the viewer that opens it then.
    std::vector<uint8_t> rest = document_.finish(request.deleteAfterwards);
    if (!writeFailed_ && !appendToFile(file_.handle.get(), rest)) writeFailed_ = true;
    const DocumentHeader& header = document_.writer().header();
    if (!writeFailed_ &&
        !writeAtStart(file_.handle.get(), header.bytes().data(), header.bytes().size()))
        writeFailed_ = true;
    if (!writeFailed_ && !FlushFileBuffers(file_.handle.get())) writeFailed_ = true;
    if (writeFailed_) {
        preview_.reset();
        discardFile();
        return ZV_WRITE_FAILED;
    }

    const bool followed = preview_ != nullptr;
    bool followerGone = false;
    if (preview_) {
        preview_->documentFinished();
        followerGone = preview_->viewerGone();
        preview_.reset();
    }
    file_.handle.reset();
    if (request.action == EndAction::CloseOnly) return ZV_OK;
    // A viewer that followed the build shows the finished document already;
    // when the user closed it before the end, nobody else will delete it.
    if (request.action == EndAction::View && followed) {
        if (followerGone && request.deleteAfterwards) DeleteFileW(wideChars(file_.path));
        return ZV_OK;
    }
    StartedViewer viewer = startViewer(request.action, file_.path);
    if (!viewer) {
        if (request.deleteAfterwards) DeleteFileW(wideChars(file_.path));
        return ZV_VIEWER_NOT_STARTED;
    }
    return ZV_OK;
}

}  // namespace zuvo
