// One open document of the engine: the document being built, the file it is
// written into page by page, and, when the application asked for it, the
// viewer following it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/engine_document.h"
#include "engine/win32/build_preview.h"
#include "engine/win32/document_file.h"

namespace zuvo {

struct SessionStart {
    DocumentStart document;
    std::u16string fileName;  // empty: a new file in the temporary folder
};

class EngineSession {
  public:
    // Creates the file (and the preview); status ZV_OK or zvStartDoc's error.
    static int16_t open(const SessionStart& start, std::unique_ptr<EngineSession>& session);
    // A document never ended is incomplete: its file goes with it (at the
    // latest when the application ends and the engine is unloaded).
    ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    EngineDocument& document() { return document_; }
    const FontMeasures& measure() const { return measure_; }
    // Every const char* of the document is UTF-8 (ZV_UTF8_TEXT).
    bool utf8() const { return utf8_; }

    // After every call: pages that are finished go to the file, and to a
    // viewer following the build.
    void pagesMayHaveFinished();

    // Finishes the file and does what the options ask; ZV_OK or a status.
    int16_t end(int16_t options);

  private:
    EngineSession(DocumentFile file, const DocumentStart& start,
                  std::unique_ptr<BuildPreview> preview);
    void writeTaken();
    void writeGrowingHeader();
    void discardFile();

    DocumentFile file_;
    EngineDocument document_;
    std::unique_ptr<BuildPreview> preview_;
    FontMeasures measure_;
    bool utf8_;
    int32_t pagesWritten_ = 0;  // pages whose bytes are all in the file
    bool writeFailed_ = false;
    bool ended_ = false;
};

}  // namespace zuvo
