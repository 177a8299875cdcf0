// The engine's calls: each finds its document by handle under one lock,
// turns its argument slots into values, refuses what is missing, and hands
// the work to the document.
#include <mutex>

#include "engine/core/argument_slots.h"
#include "engine/core/handle_table.h"
#include "engine/include/zuvo32.h"
#include "engine/win32/document_file.h"
#include "engine/win32/engine_session.h"

namespace zuvo {
namespace {

// Documents open at once.
constexpr size_t kOpenDocuments = 32;

struct Engine {
    std::recursive_mutex lock;
    HandleTable<EngineSession> sessions{kOpenDocuments};
};

Engine& engine() {
    static Engine instance;
    return instance;
}

// Runs work on the document with that handle; unknown handles are refused.
template <typename Work>
ZvInt withSession(ZvInt handle, Work work) {
    Engine& e = engine();
    std::lock_guard<std::recursive_mutex> guard(e.lock);
    EngineSession* session = e.sessions.find(lowHalf(handle));
    if (!session) return resultSlot(ZV_UNKNOWN_HANDLE);
    int16_t result = work(*session);
    session->pagesMayHaveFinished();
    return resultSlot(result);
}

template <typename Work>
ZvInt withDocument(ZvInt handle, Work work) {
    return withSession(handle, [&](EngineSession& s) { return work(s.document()); });
}

}  // namespace
}  // namespace zuvo

using namespace zuvo;

extern "C" {

ZUVO_API ZvInt ZUVO_CALL zvStartDoc(ZvInt /*hParent*/, const char* zTitle, const char* zFile,
                                    ZvInt iUOM, ZvInt iPaper, ZvInt iOrient, ZvInt iBin,
                                    ZvInt iOptions) {
    SessionStart start;
    start.document.title = zTitle ? zTitle : "";
    start.document.unit = lowHalf(iUOM) == ZV_CM ? 1 : 0;
    start.document.paper = lowHalf(iPaper);
    start.document.orientation = lowHalf(iOrient);
    start.document.bin = lowHalf(iBin);
    start.document.options = lowHalf(iOptions);
    start.fileName = zFile ? zFile : "";

    Engine& e = engine();
    std::lock_guard<std::recursive_mutex> guard(e.lock);
    if (e.sessions.full()) return resultSlot(ZV_NO_FREE_HANDLE);
    std::unique_ptr<EngineSession> session;
    int16_t status = EngineSession::open(start, session);
    if (status != ZV_OK) return resultSlot(status);
    return resultSlot(e.sessions.add(std::move(session)));
}

ZUVO_API ZvInt ZUVO_CALL zvNewPage(ZvInt iHandle, ZvInt iPaper, ZvInt iOrient, ZvInt iBin) {
    return withDocument(iHandle, [&](EngineDocument& d) {
        return d.newPage(lowHalf(iPaper), lowHalf(iOrient), lowHalf(iBin));
    });
}

ZUVO_API ZvInt ZUVO_CALL zvEndDoc(ZvInt iHandle, ZvInt iOptions) {
    Engine& e = engine();
    std::lock_guard<std::recursive_mutex> guard(e.lock);
    std::unique_ptr<EngineSession> session = e.sessions.remove(lowHalf(iHandle));
    if (!session) return resultSlot(ZV_UNKNOWN_HANDLE);
    return resultSlot(session->end(lowHalf(iOptions)));
}

ZUVO_API ZvInt ZUVO_CALL zvFont(ZvInt iHandle, ZvInt iStyle, float Size, ZvColour iColor,
                                const char* zFontName) {
    if (!zFontName) return resultSlot(ZV_BAD_ARGUMENT);
    return withDocument(iHandle, [&](EngineDocument& d) {
        return d.font(lowHalf(iStyle), Size, iColor, zFontName);
    });
}

ZUVO_API ZvInt ZUVO_CALL zvText(ZvInt iHandle, float x, float y, ZvInt iAlign, const char* zText) {
    if (!zText) return resultSlot(ZV_BAD_ARGUMENT);
    return withDocument(iHandle,
                        [&](EngineDocument& d) { return d.text(x, y, lowHalf(iAlign), zText); });
}

ZUVO_API ZvInt ZUVO_CALL zvAngleText(ZvInt iHandle, float x, float y, ZvInt iAngle,
                                     const char* zText) {
    if (!zText) return resultSlot(ZV_BAD_ARGUMENT);
    return withDocument(
        iHandle, [&](EngineDocument& d) { return d.angleText(x, y, lowHalf(iAngle), zText); });
}

ZUVO_API ZvInt ZUVO_CALL zvWrapText(ZvInt iHandle, float x, float y, float x2, float y2,
                                    float leading, const char* zText) {
    // A refused wrap consumes nothing, so a caller's loop ends.
    if (!zText) return 0;
    ZvInt result = withSession(iHandle, [&](EngineSession& s) {
        return s.document().wrapText(x, y, x2, y2, leading, zText, s.measure());
    });
    return result < 0 ? 0 : result;
}

ZUVO_API ZvInt ZUVO_CALL zvWrapCount(ZvInt iHandle) {
    ZvInt result = withDocument(iHandle, [&](EngineDocument& d) { return d.wrapCount(); });
    return result < 0 ? 0 : result;
}

ZUVO_API ZvInt ZUVO_CALL zvPageNo(ZvInt iHandle, float x, float y, ZvInt iAlign, ZvInt iAngle) {
    return withDocument(iHandle, [&](EngineDocument& d) {
        return d.pageNumber(x, y, lowHalf(iAlign), lowHalf(iAngle));
    });
}

ZUVO_API ZvInt ZUVO_CALL zvPageCount(ZvInt iHandle, float x, float y, ZvInt iAlign, ZvInt iAngle) {
    return withDocument(iHandle, [&](EngineDocument& d) {
        return d.pageTotal(x, y, lowHalf(iAlign), lowHalf(iAngle));
    });
}

ZUVO_API ZvInt ZUVO_CALL zvLine(ZvInt iHandle, float x, float y, float x2, float y2, float w,
                                ZvColour c) {
    return withDocument(iHandle, [&](EngineDocument& d) { return d.line(x, y, x2, y2, w, c); });
}

ZUVO_API ZvInt ZUVO_CALL zvRect(ZvInt iHandle, float x, float y, float x2, float y2, float w,
                                ZvColour iFillColor, ZvColour iBorderColor) {
    return withDocument(iHandle, [&](EngineDocument& d) {
        return d.rect(x, y, x2, y2, w, iFillColor, iBorderColor);
    });
}

ZUVO_API ZvInt ZUVO_CALL zvGraphic(ZvInt iHandle, float x, float y, float x2, float y2,
                                   const char* zFileName) {
    if (!zFileName) return resultSlot(ZV_BAD_ARGUMENT);
    return withDocument(iHandle, [&](EngineDocument& d) {
        std::vector<uint8_t> bitmap;
        if (!readWholeFile(zFileName, bitmap)) return static_cast<int16_t>(ZV_BAD_ARGUMENT);
        return d.graphic(x, y, x2, y2, std::move(bitmap));
    });
}

ZUVO_API ZvInt ZUVO_CALL zvBookmark(ZvInt iHandle, const char* zBookmark) {
    if (!zBookmark) return resultSlot(ZV_BAD_ARGUMENT);
    return withDocument(iHandle, [&](EngineDocument& d) { return d.bookmark(zBookmark); });
}

ZUVO_API ZvInt ZUVO_CALL zvMailInit(ZvInt iHandle, const char* szIniFile, const char* szIniSection,
                                    ZvInt nAlign) {
    if (!szIniFile || !szIniSection) return resultSlot(ZV_BAD_ARGUMENT);
    return withDocument(iHandle, [&](EngineDocument& d) {
        std::vector<uint8_t> bytes;
        std::optional<std::string> text;
        if (readWholeFile(szIniFile, bytes)) text.emplace(bytes.begin(), bytes.end());
        return d.mailInit(text, szIniSection, lowHalf(nAlign));
    });
}

ZUVO_API ZvInt ZUVO_CALL zvPrintTemplate(ZvInt iHandle, ZvInt LabAlign) {
    return withDocument(iHandle,
                        [&](EngineDocument& d) { return d.printTemplate(lowHalf(LabAlign)); });
}

ZUVO_API ZvInt ZUVO_CALL zvSetLabel(ZvInt iHandle, ZvInt nLabelNumber) {
    return withDocument(iHandle,
                        [&](EngineDocument& d) { return d.setLabel(lowHalf(nLabelNumber)); });
}

ZUVO_API ZvInt ZUVO_CALL zvLabelText(ZvInt iHandle, const char* szLabelLine) {
    if (!szLabelLine) return resultSlot(ZV_BAD_ARGUMENT);
    return withDocument(iHandle, [&](EngineDocument& d) { return d.labelText(szLabelLine); });
}

ZUVO_API ZvInt ZUVO_CALL zvNextLabel(ZvInt iHandle) {
    return withDocument(iHandle, [&](EngineDocument& d) { return d.nextLabel(); });
}

ZUVO_API ZvInt ZUVO_CALL zvLabelX(ZvInt iHandle, float* x) {
    if (!x) return resultSlot(ZV_BAD_ARGUMENT);
    return withDocument(iHandle, [&](EngineDocument& d) { return d.labelX(*x); });
}

ZUVO_API ZvInt ZUVO_CALL zvLabelY(ZvInt iHandle, float* y) {
    if (!y) return resultSlot(ZV_BAD_ARGUMENT);
    return withDocument(iHandle, [&](EngineDocument& d) { return d.labelY(*y); });
}

}  // extern "C"
