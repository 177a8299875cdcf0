// The engine's calls: each finds its document by handle under one lock,
// turns its argument slots into values, refuses what is missing, and hands
// the work to the document. Every call with text has a W twin that takes
// UTF-16; a document started with ZV_UTF8_TEXT reads the plain calls' texts
// as UTF-8. Both share one implementation per call.
#include <array>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/argument_slots.h"
#include "engine/core/handle_table.h"
#include "engine/include/zuvo32.h"
#include "engine/win32/document_file.h"
#include "engine/win32/engine_session.h"
#include "format/unicode_text.h"
#include "win32/wide_text.h"

namespace zuvo {
namespace {

// Documents open at once.
constexpr size_t kOpenDocuments = 32;

// One lock guards the table and the work done on its sessions, so calls from several threads run
// one after another even when they concern different documents. It is recursive because a build
// preview lets sent messages through during a call: a window procedure of the application may then
// run on this same thread and call the engine again, which would deadlock on a plain mutex.
struct Engine {
    std::recursive_mutex lock;
    HandleTable<EngineSession> sessions{kOpenDocuments};
};

Engine& engine() {
    // Built by the first call that needs it, and the language makes that initialisation happen
    // once even when threads race. Sessions still in the table at its destruction are destroyed
    // with it, which removes their unfinished files.
    static Engine instance;
    return instance;
}

// Runs work on the document with that handle; unknown handles are refused.
template <typename Work>
ZvInt withSession(ZvInt handle, Work work) {
    // The lock is held until the finished pages are written, so another thread's zvEndDoc cannot
    // destroy the session while the pointer found here is in use.
    Engine& e = engine();
    std::lock_guard<std::recursive_mutex> guard(e.lock);
    EngineSession* session = e.sessions.find(lowHalf(handle));
    if (!session) return resultSlot(ZV_UNKNOWN_HANDLE);
    int16_t result = work(*session);
    // Runs even when the work was refused. A write that fails here does not change this call's
    // result; the session remembers it, and zvEndDoc reports ZV_WRITE_FAILED.
    session->pagesMayHaveFinished();
    return resultSlot(result);
}

// For calls that need neither the text encoding nor the font measures, which belong to the session
// rather than to the document.
template <typename Work>
ZvInt withDocument(ZvInt handle, Work work) {
    return withSession(handle, [&](EngineSession& s) { return work(s.document()); });
}

// A text argument as the document takes it: ANSI bytes, or UTF-16 from a W
// call or from the UTF-8 of a ZV_UTF8_TEXT document. Nothing for UTF-8 that
// is not well-formed. Unpaired surrogates are stored as the reader would
// show them, as U+FFFD.
std::optional<CallerText> callerText(bool utf8, const char* text) {
    if (!utf8) return CallerText(text);
    std::optional<std::u16string> wide = utf16FromUtf8(text);
    if (!wide) return std::nullopt;
    return CallerText::unicode(std::move(*wide));
}
// The flag is ignored because a W text is UTF-16 in every document. Taking it anyway gives both
// overloads one shape, so the templates below can call callerText without knowing which character
// type they have.
std::optional<CallerText> callerText(bool, const wchar_t* text) {
    std::u16string units = fromWide(text);
    repairUtf16(units);
    return CallerText::unicode(std::move(units));
}

// A file name for the wide file calls; ANSI names read as the system reads them.
std::u16string pathOf(const CallerText& name) {
    // An ANSI text stays in bytes up to this point, and the file calls take UTF-16; a text that
    // came from UTF-8 or a W call is in UTF-16 already.
    return name.isUnicode() ? name.unicode() : wideFromAnsi(name.ansi());
}

// The texts of one call, converted (no call has more than two): kept on the
// stack, as a call is made thousands of times a document.
using Texts = std::array<std::optional<CallerText>, 2>;

// Runs work with the texts of the document with that handle; a missing text
// or one that is not UTF-8 where UTF-8 is due is refused.
template <typename Char, typename Work>
ZvInt withTexts(ZvInt handle, std::initializer_list<const Char*> texts, Work work) {
    // Tested before the handle is looked up: a null text with an unknown handle gives
    // ZV_BAD_ARGUMENT, not ZV_UNKNOWN_HANDLE.
    for (const Char* text : texts)
        if (!text) return resultSlot(ZV_BAD_ARGUMENT);
    // Conversion has to wait for the session, since whether a char text is ANSI or UTF-8 is a
    // property of the document. The explicit return type brings the int status macros and the
    // work's result to one type.
    return withSession(handle, [&](EngineSession& s) -> int16_t {
        Texts converted;
        size_t count = 0;
        for (const Char* text : texts) {
            // All texts are converted before the work starts, so a malformed second text refuses
            // the call while the document is still untouched. Entries past the number of texts
            // passed stay empty, and the work must not dereference them.
            converted[count] = callerText(s.utf8(), text);
            if (!converted[count++]) return ZV_BAD_ARGUMENT;
        }
        return work(s, converted);
    });
}

// Works without withTexts because no session exists yet: the encoding is read from the options
// themselves, and the texts are converted before the lock is taken. Unlike in the other calls, a
// null text is not refused here.
template <typename Char>
ZvInt startDocCall(const Char* title, const Char* file, ZvInt unit, ZvInt paper, ZvInt orientation,
                   ZvInt bin, ZvInt options) {
    const bool utf8 = (lowHalf(options) & ZV_UTF8_TEXT) != 0;
    // Stands in for a null title or file name. An empty file name in turn asks for a new file in
    // the temporary folder.
    static const Char kNone[1] = {};
    std::optional<CallerText> titleText = callerText(utf8, title ? title : kNone);
    std::optional<CallerText> fileText = callerText(utf8, file ? file : kNone);
    if (!titleText || !fileText) return resultSlot(ZV_BAD_ARGUMENT);
    SessionStart start;
    start.document.title = std::move(*titleText);
    // Every value other than ZV_CM means inches, so an unknown unit is not refused.
    start.document.unit = lowHalf(unit) == ZV_CM ? 1 : 0;
    start.document.paper = lowHalf(paper);
    start.document.orientation = lowHalf(orientation);
    start.document.bin = lowHalf(bin);
    start.document.options = lowHalf(options);
    start.fileName = pathOf(*fileText);

    Engine& e = engine();
    std::lock_guard<std::recursive_mutex> guard(e.lock);
    // Asked before open, which creates a file on disk and may start a viewer; a full table must
    // cause neither. The lock is kept until add, so no other thread can take the free place in
    // between.
    if (e.sessions.full()) return resultSlot(ZV_NO_FREE_HANDLE);
    std::unique_ptr<EngineSession> session;
    int16_t status = EngineSession::open(start, session);
    if (status != ZV_OK) return resultSlot(status);
    return resultSlot(e.sessions.add(std::move(session)));
}

template <typename Char>
ZvInt fontCall(ZvInt handle, ZvInt style, float size, ZvColour colour, const Char* name) {
    return withTexts(handle, {name}, [&](EngineSession& s, const Texts& t) {
        // Style is an integer argument and is cut to its low half, but the colour must pass whole.
        // Blue sits in bits 16 to 23 of a COLORREF, so 0x00FF0000 cut to 16 bits would turn from
        // blue to black.
        return s.document().font(lowHalf(style), size, colour, *t[0]);
    });
}

template <typename Char>
ZvInt textCall(ZvInt handle, float x, float y, ZvInt align, const Char* text) {
    return withTexts(handle, {text}, [&](EngineSession& s, const Texts& t) {
        // The positions go on in the document's unit, just as the caller gave them; no conversion
        // happens at this level.
        return s.document().text(x, y, lowHalf(align), *t[0]);
    });
}

template <typename Char>
ZvInt angleTextCall(ZvInt handle, float x, float y, ZvInt angle, const Char* text) {
    return withTexts(handle, {text}, [&](EngineSession& s, const Texts& t) {
        return s.document().angleText(x, y, lowHalf(angle), *t[0]);
    });
}

// What was consumed, counted as the caller counts its text: ANSI bytes,
// UTF-16 code units, or for a UTF-8 document the UTF-8 bytes.
template <typename Char>
ZvInt wrapTextCall(ZvInt handle, float x, float y, float x2, float y2, float leading,
                   const Char* text) {
    // The document counts in the units of the text it was given: bytes for ANSI, UTF-16 code units
    // otherwise. For the char call of a UTF-8 document the consumed part is turned back into UTF-8
    // and measured. If the text starts with é and € and two units were consumed, the result is 2 +
    // 3 = 5 bytes, which is how far the caller must advance its pointer.
    ZvInt result = withTexts(handle, {text}, [&](EngineSession& s, const Texts& t) {
        int16_t consumed = s.document().wrapText(x, y, x2, y2, leading, *t[0], s.measure());
        // Zero and negative statuses have nothing to convert, and W and ANSI callers already count
        // in the units returned.
        if (consumed <= 0 || std::is_same_v<Char, wchar_t> || !t[0]->isUnicode()) return consumed;
        const size_t bytes = utf8FromUtf16(t[0]->unicode().substr(0, consumed)).size();
        return static_cast<int16_t>(bytes > 32767 ? 32767 : bytes);
    });
    // A refused wrap consumes nothing, so a caller's loop ends.
    return result < 0 ? 0 : result;
}

template <typename Char>
ZvInt graphicCall(ZvInt handle, float x, float y, float x2, float y2, const Char* fileName) {
    return withTexts(handle, {fileName}, [&](EngineSession& s, const Texts& t) {
        std::vector<uint8_t> bitmap;
        // A bitmap that cannot be read gives the same status as a missing name. The cast is needed
        // because the macro is an int, while both returns of the lambda must deduce the same type.
        if (!readWholeFile(pathOf(*t[0]), bitmap)) return static_cast<int16_t>(ZV_BAD_ARGUMENT);
        return s.document().graphic(x, y, x2, y2, std::move(bitmap));
    });
}

template <typename Char>
ZvInt bookmarkCall(ZvInt handle, const Char* title) {
    return withTexts(handle, {title}, [&](EngineSession& s, const Texts& t) {
        return s.document().bookmark(*t[0]);
    });
}

template <typename Char>
ZvInt mailInitCall(ZvInt handle, const Char* iniFile, const Char* section, ZvInt align) {
    return withTexts(handle, {iniFile, section}, [&](EngineSession& s, const Texts& t) {
        std::vector<uint8_t> bytes;
        std::optional<std::string> text;
        // An unreadable file does not refuse the call here: text stays without a value, and the
        // document decides which status to answer. A file that is readable but empty arrives as an
        // empty string, so the two cases remain distinct. The content is passed on as raw bytes,
        // whatever encoding the document's texts use.
        if (readWholeFile(pathOf(*t[0]), bytes)) text.emplace(bytes.begin(), bytes.end());
        return s.document().mailInit(text, *t[1], lowHalf(align));
    });
}

template <typename Char>
ZvInt labelTextCall(ZvInt handle, const Char* line) {
    return withTexts(handle, {line}, [&](EngineSession& s, const Texts& t) {
        return s.document().labelText(*t[0]);
    });
}

}  // namespace
}  // namespace zuvo

using namespace zuvo;

extern "C" {

ZUVO_API ZvInt ZUVO_CALL zvStartDoc(ZvInt /*hParent*/, const char* zTitle, const char* zFile,
                                    ZvInt iUOM, ZvInt iPaper, ZvInt iOrient, ZvInt iBin,
                                    ZvInt iOptions) {
    // The pointer type picks the template's character type, and with it the callerText overload;
    // the W twin differs in nothing else. The other pairs below work the same way.
    return startDocCall(zTitle, zFile, iUOM, iPaper, iOrient, iBin, iOptions);
}

ZUVO_API ZvInt ZUVO_CALL zvStartDocW(ZvInt /*hParent*/, const wchar_t* zTitle, const wchar_t* zFile,
                                     ZvInt iUOM, ZvInt iPaper, ZvInt iOrient, ZvInt iBin,
                                     ZvInt iOptions) {
    return startDocCall(zTitle, zFile, iUOM, iPaper, iOrient, iBin, iOptions);
}

ZUVO_API ZvInt ZUVO_CALL zvNewPage(ZvInt iHandle, ZvInt iPaper, ZvInt iOrient, ZvInt iBin) {
    // Once the new page is open, the one before it counts as finished, so withSession writes it to
    // the file, and tells a following viewer, before this call returns.
    return withDocument(iHandle, [&](EngineDocument& d) {
        return d.newPage(lowHalf(iPaper), lowHalf(iOrient), lowHalf(iBin));
    });
}

// Takes the session out of the table before ending it, so the handle is gone whatever the result:
// after ZV_WRITE_FAILED there is nothing left to retry. The session is destroyed on return, before
// the lock is released. With a build preview, end may wait up to a minute for the viewer's window,
// and calls from other threads wait as long.
ZUVO_API ZvInt ZUVO_CALL zvEndDoc(ZvInt iHandle, ZvInt iOptions) {
    Engine& e = engine();
    std::lock_guard<std::recursive_mutex> guard(e.lock);
    std::unique_ptr<EngineSession> session = e.sessions.remove(lowHalf(iHandle));
    if (!session) return resultSlot(ZV_UNKNOWN_HANDLE);
    return resultSlot(session->end(lowHalf(iOptions)));
}

ZUVO_API ZvInt ZUVO_CALL zvFont(ZvInt iHandle, ZvInt iStyle, float Size, ZvColour iColor,
                                const char* zFontName) {
    return fontCall(iHandle, iStyle, Size, iColor, zFontName);
}

ZUVO_API ZvInt ZUVO_CALL zvFontW(ZvInt iHandle, ZvInt iStyle, float Size, ZvColour iColor,
                                 const wchar_t* zFontName) {
    return fontCall(iHandle, iStyle, Size, iColor, zFontName);
}

ZUVO_API ZvInt ZUVO_CALL zvText(ZvInt iHandle, float x, float y, ZvInt iAlign, const char* zText) {
    return textCall(iHandle, x, y, iAlign, zText);
}

ZUVO_API ZvInt ZUVO_CALL zvTextW(ZvInt iHandle, float x, float y, ZvInt iAlign,
                                 const wchar_t* zText) {
    return textCall(iHandle, x, y, iAlign, zText);
}

ZUVO_API ZvInt ZUVO_CALL zvAngleText(ZvInt iHandle, float x, float y, ZvInt iAngle,
                                     const char* zText) {
    return angleTextCall(iHandle, x, y, iAngle, zText);
}

ZUVO_API ZvInt ZUVO_CALL zvAngleTextW(ZvInt iHandle, float x, float y, ZvInt iAngle,
                                      const wchar_t* zText) {
    return angleTextCall(iHandle, x, y, iAngle, zText);
}

ZUVO_API ZvInt ZUVO_CALL zvWrapText(ZvInt iHandle, float x, float y, float x2, float y2,
                                    float leading, const char* zText) {
    return wrapTextCall(iHandle, x, y, x2, y2, leading, zText);
}

ZUVO_API ZvInt ZUVO_CALL zvWrapTextW(ZvInt iHandle, float x, float y, float x2, float y2,
                                     float leading, const wchar_t* zText) {
    return wrapTextCall(iHandle, x, y, x2, y2, leading, zText);
}

ZUVO_API ZvInt ZUVO_CALL zvWrapCount(ZvInt iHandle) {
    ZvInt result = withDocument(iHandle, [&](EngineDocument& d) { return d.wrapCount(); });
    // The result is a line count, so a refusal such as an unknown handle reads as 0 lines rather
    // than as a negative number.
    return result < 0 ? 0 : result;
}

ZUVO_API ZvInt ZUVO_CALL zvPageNo(ZvInt iHandle, float x, float y, ZvInt iAlign, ZvInt iAngle) {
    return withDocument(iHandle, [&](EngineDocument& d) {
        return d.pageNumber(x, y, lowHalf(iAlign), lowHalf(iAngle));
    });
}

ZUVO_API ZvInt ZUVO_CALL zvPageCount(ZvInt iHandle, float x, float y, ZvInt iAlign, ZvInt iAngle) {
    // Takes a place but hands back no number, since the total is not settled while pages can still
    // be added.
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
        // Both colours pass as full 32-bit values, as in fontCall; lowHalf is for the integer
        // arguments.
        return d.rect(x, y, x2, y2, w, iFillColor, iBorderColor);
    });
}

ZUVO_API ZvInt ZUVO_CALL zvGraphic(ZvInt iHandle, float x, float y, float x2, float y2,
                                   const char* zFileName) {
    return graphicCall(iHandle, x, y, x2, y2, zFileName);
}

ZUVO_API ZvInt ZUVO_CALL zvGraphicW(ZvInt iHandle, float x, float y, float x2, float y2,
                                    const wchar_t* zFileName) {
    return graphicCall(iHandle, x, y, x2, y2, zFileName);
}

ZUVO_API ZvInt ZUVO_CALL zvBookmark(ZvInt iHandle, const char* zBookmark) {
    return bookmarkCall(iHandle, zBookmark);
}

ZUVO_API ZvInt ZUVO_CALL zvBookmarkW(ZvInt iHandle, const wchar_t* zBookmark) {
    return bookmarkCall(iHandle, zBookmark);
}

ZUVO_API ZvInt ZUVO_CALL zvMailInit(ZvInt iHandle, const char* szIniFile, const char* szIniSection,
                                    ZvInt nAlign) {
    // The label statuses are positive and the refusals negative, so a caller can tell a faulty
    // definition from an unknown handle: 1 to 10 against ZV_UNKNOWN_HANDLE, which is -4.
    return mailInitCall(iHandle, szIniFile, szIniSection, nAlign);
}

ZUVO_API ZvInt ZUVO_CALL zvMailInitW(ZvInt iHandle, const wchar_t* szIniFile,
                                     const wchar_t* szIniSection, ZvInt nAlign) {
    return mailInitCall(iHandle, szIniFile, szIniSection, nAlign);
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
    return labelTextCall(iHandle, szLabelLine);
}

ZUVO_API ZvInt ZUVO_CALL zvLabelTextW(ZvInt iHandle, const wchar_t* szLabelLine) {
    return labelTextCall(iHandle, szLabelLine);
}

ZUVO_API ZvInt ZUVO_CALL zvNextLabel(ZvInt iHandle) {
    return withDocument(iHandle, [&](EngineDocument& d) { return d.nextLabel(); });
}

ZUVO_API ZvInt ZUVO_CALL zvLabelX(ZvInt iHandle, float* x) {
    // Has to come before the lambda, which dereferences the pointer. With an unknown handle the
    // lambda does not run, and the caller's float keeps its old value.
    if (!x) return resultSlot(ZV_BAD_ARGUMENT);
    return withDocument(iHandle, [&](EngineDocument& d) { return d.labelX(*x); });
}

ZUVO_API ZvInt ZUVO_CALL zvLabelY(ZvInt iHandle, float* y) {
    // Same order as in zvLabelX: a null pointer is refused before the handle is looked at.
    if (!y) return resultSlot(ZV_BAD_ARGUMENT);
    return withDocument(iHandle, [&](EngineDocument& d) { return d.labelY(*y); });
}

}  // extern "C"
