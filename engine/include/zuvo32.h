/* The document engine: what an application calls to write a document and
 * show, print, fax or e-mail it. 32-bit programs load zuvo32.dll and 64-bit
 * programs zuvo64.dll; both take this header and the same calls.
 *
 * Every argument and result occupies 32 bits. Integers (ZvInt) are 16-bit
 * values in the low half of their slot, both ways: the engine reads only the
 * low half, and its results are 16-bit values sign-extended to 32 bits.
 * Positions, sizes and widths are floats in the document's unit (inches or
 * centimetres), font sizes and line widths points, colours COLORREF values,
 * texts NUL-terminated ANSI strings (UTF-8 in a document started with
 * ZV_UTF8_TEXT; invalid UTF-8 is refused with ZV_BAD_ARGUMENT).
 *
 * Every call that takes text has a twin whose name ends in W and whose texts
 * are NUL-terminated UTF-16 (wchar_t on Windows); its arguments and results
 * are otherwise the same. Text that the system's ANSI code page holds
 * exactly is stored as ANSI text; any other text in Unicode records, which
 * viewers before this release show as a page of an unknown format. Font
 * names must have an ANSI form (zvFontW refuses others with ZV_BAD_ARGUMENT).
 * zvWrapText counts what it consumed in the caller's units: bytes, UTF-16
 * code units (zvWrapTextW), or UTF-8 bytes.
 *
 * Results: zvStartDoc gives a handle of 1 or more, or ZV_NO_FREE_HANDLE,
 * ZV_BAD_FILE_NAME, ZV_FILE_EXISTS. zvWrapText gives the characters consumed,
 * zvWrapCount the lines of the last wrap, zvMailInit 0 or a ZV_LABELS_ status.
 * Every other call gives ZV_OK, or a negative ZV_ status when it was refused
 * (the document is then left as it was).
 *
 * On x64 (zuvo64.dll) every argument travels in a 64-bit slot (the first four
 * in registers, the rest on the stack) and the rule above holds in the low 32
 * bits: integers and floats in the low 32 bits of their slots, texts and the
 * float pointers of zvLabelX and zvLabelY as full 64-bit pointers, results in
 * the low 32 bits. There is one calling convention and the exports carry
 * plain names. hParent is a window handle value: pass (ZvInt)(INT_PTR)hwnd.
 * Window handles are 32-bit values on 64-bit Windows too (sign-extended when
 * widened), so nothing is lost, and 32- and 64-bit programs share them.
 */
#ifndef ZUVO32_H
#define ZUVO32_H

#include <stdint.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

#if !defined(_WIN32)
/* The engine's portable core shares the numbers below on any platform. */
#define ZUVO_API
#define ZUVO_CALL
#elif defined(ZUVO_ENGINE_BUILD)
#define ZUVO_API __declspec(dllexport)
#define ZUVO_CALL __stdcall
#else
#define ZUVO_API __declspec(dllimport)
#define ZUVO_CALL __stdcall
#endif

typedef int32_t ZvInt;     /* 16-bit integer in a 32-bit slot (its low half on x64 too) */
typedef uint32_t ZvColour; /* COLORREF: red in the low byte */

/* zvStartDoc's iOptions: one zoom, the shrink flag, and what the viewer
 * holds back from the user. */
#define ZV_PREVIEW_WHILE_BUILDING 0x0001 /* the viewer follows the document as it is written */
#define ZV_NO_SAVE 0x0002
#define ZV_NO_EMAIL 0x0004
#define ZV_NO_FAX 0x0008
#define ZV_ZOOM_FIT_WINDOW 0x0080
#define ZV_ZOOM_75 0x0100
#define ZV_ZOOM_100 0x0200
#define ZV_ZOOM_125 0x0400 /* none of the four: fit width */
#define ZV_SHRINK_BELOW_100 0x0800
#define ZV_UTF8_TEXT 0x1000 /* every const char* of the document is UTF-8, not ANSI */

/* zvEndDoc's iOptions. */
#define ZV_END_VIEW 0
#define ZV_END_PRINT 1
#define ZV_END_CLOSE 2
#define ZV_END_DELETE 4 /* added to another: the file goes when the viewer ends */
#define ZV_END_PRINT_NO_DIALOG 8
#define ZV_END_FAX 16
#define ZV_END_EMAIL 32

/* Units. */
#define ZV_INCH 0
#define ZV_CM 1

/* Results. */
#define ZV_OK 0
#define ZV_NO_FREE_HANDLE (-1)
#define ZV_BAD_FILE_NAME (-2)
#define ZV_FILE_EXISTS (-3)
#define ZV_UNKNOWN_HANDLE (-4)
#define ZV_BAD_ARGUMENT (-5)
#define ZV_WRITE_FAILED (-6)
#define ZV_NO_LABELS (-7)          /* a label call before a successful zvMailInit */
#define ZV_VIEWER_NOT_STARTED (-8) /* the document is written; the viewer could not be started */

/* zvMailInit's statuses. */
#define ZV_LABELS_OK 0
#define ZV_LABELS_FILE_MISSING 1
#define ZV_LABELS_SECTION_MISSING 2
#define ZV_LABELS_BAD_PAGE_SIZE 3
#define ZV_LABELS_BAD_MARGINS 4
#define ZV_LABELS_BAD_COLUMNS 5
#define ZV_LABELS_BAD_ROWS 6
#define ZV_LABELS_BAD_LABEL_SIZE 7
#define ZV_LABELS_BAD_PITCH 8
#define ZV_LABELS_SHEET_OVERFLOW 9 /* the labels run past the page */
#define ZV_LABELS_BAD_ALIGNMENT 10

ZUVO_API ZvInt ZUVO_CALL zvStartDoc(ZvInt hParent, const char* zTitle, const char* zFile,
                                    ZvInt iUOM, ZvInt iPaper, ZvInt iOrient, ZvInt iBin,
                                    ZvInt iOptions);
ZUVO_API ZvInt ZUVO_CALL zvNewPage(ZvInt iHandle, ZvInt iPaper, ZvInt iOrient, ZvInt iBin);
ZUVO_API ZvInt ZUVO_CALL zvEndDoc(ZvInt iHandle, ZvInt iOptions);
ZUVO_API ZvInt ZUVO_CALL zvFont(ZvInt iHandle, ZvInt iStyle, float Size, ZvColour iColor,
                                const char* zFontName);
ZUVO_API ZvInt ZUVO_CALL zvText(ZvInt iHandle, float x, float y, ZvInt iAlign, const char* zText);
ZUVO_API ZvInt ZUVO_CALL zvAngleText(ZvInt iHandle, float x, float y, ZvInt iAngle,
                                     const char* zText);
ZUVO_API ZvInt ZUVO_CALL zvWrapText(ZvInt iHandle, float x, float y, float x2, float y2,
                                    float leading, const char* zText);
ZUVO_API ZvInt ZUVO_CALL zvWrapCount(ZvInt iHandle);
ZUVO_API ZvInt ZUVO_CALL zvPageNo(ZvInt iHandle, float x, float y, ZvInt iAlign, ZvInt iAngle);
ZUVO_API ZvInt ZUVO_CALL zvPageCount(ZvInt iHandle, float x, float y, ZvInt iAlign, ZvInt iAngle);
ZUVO_API ZvInt ZUVO_CALL zvLine(ZvInt iHandle, float x, float y, float x2, float y2, float w,
                                ZvColour c);
ZUVO_API ZvInt ZUVO_CALL zvRect(ZvInt iHandle, float x, float y, float x2, float y2, float w,
                                ZvColour iFillColor, ZvColour iBorderColor);
ZUVO_API ZvInt ZUVO_CALL zvGraphic(ZvInt iHandle, float x, float y, float x2, float y2,
                                   const char* zFileName);
ZUVO_API ZvInt ZUVO_CALL zvBookmark(ZvInt iHandle, const char* zBookmark);
ZUVO_API ZvInt ZUVO_CALL zvMailInit(ZvInt iHandle, const char* szIniFile, const char* szIniSection,
                                    ZvInt nAlign);
ZUVO_API ZvInt ZUVO_CALL zvPrintTemplate(ZvInt iHandle, ZvInt LabAlign);
ZUVO_API ZvInt ZUVO_CALL zvSetLabel(ZvInt iHandle, ZvInt nLabelNumber);
ZUVO_API ZvInt ZUVO_CALL zvLabelText(ZvInt iHandle, const char* szLabelLine);
ZUVO_API ZvInt ZUVO_CALL zvNextLabel(ZvInt iHandle);
ZUVO_API ZvInt ZUVO_CALL zvLabelX(ZvInt iHandle, float* x);
ZUVO_API ZvInt ZUVO_CALL zvLabelY(ZvInt iHandle, float* y);

/* The UTF-16 twins. */
ZUVO_API ZvInt ZUVO_CALL zvStartDocW(ZvInt hParent, const wchar_t* zTitle, const wchar_t* zFile,
                                     ZvInt iUOM, ZvInt iPaper, ZvInt iOrient, ZvInt iBin,
                                     ZvInt iOptions);
ZUVO_API ZvInt ZUVO_CALL zvFontW(ZvInt iHandle, ZvInt iStyle, float Size, ZvColour iColor,
                                 const wchar_t* zFontName);
ZUVO_API ZvInt ZUVO_CALL zvTextW(ZvInt iHandle, float x, float y, ZvInt iAlign,
                                 const wchar_t* zText);
ZUVO_API ZvInt ZUVO_CALL zvAngleTextW(ZvInt iHandle, float x, float y, ZvInt iAngle,
                                      const wchar_t* zText);
ZUVO_API ZvInt ZUVO_CALL zvWrapTextW(ZvInt iHandle, float x, float y, float x2, float y2,
                                     float leading, const wchar_t* zText);
ZUVO_API ZvInt ZUVO_CALL zvGraphicW(ZvInt iHandle, float x, float y, float x2, float y2,
                                    const wchar_t* zFileName);
ZUVO_API ZvInt ZUVO_CALL zvBookmarkW(ZvInt iHandle, const wchar_t* zBookmark);
ZUVO_API ZvInt ZUVO_CALL zvMailInitW(ZvInt iHandle, const wchar_t* szIniFile,
                                     const wchar_t* szIniSection, ZvInt nAlign);
ZUVO_API ZvInt ZUVO_CALL zvLabelTextW(ZvInt iHandle, const wchar_t* szLabelLine);

#ifdef __cplusplus
}
#endif

#endif /* ZUVO32_H */
