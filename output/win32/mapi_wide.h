// The wide Simple MAPI records and call (MAPISendMailW), which newer
// systems' mail libraries export and this compiler's headers do not
// declare. Laid out as the ANSI records, with UTF-16 texts.
#pragma once

#include <windows.h>
// The Simple MAPI records need the Windows types first.
#include <mapi.h>

namespace zuvo {

struct MapiRecipDescWide {
    ULONG ulReserved;
    ULONG ulRecipClass;
    PWSTR lpszName;
    PWSTR lpszAddress;
    ULONG ulEIDSize;
    PVOID lpEntryID;
};
struct MapiFileDescWide {
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    PWSTR lpszPathName;
    PWSTR lpszFileName;
    PVOID lpFileType;
};
struct MapiMessageWide {
    ULONG ulReserved;
    PWSTR lpszSubject;
    PWSTR lpszNoteText;
    PWSTR lpszMessageType;
    PWSTR lpszDateReceived;
    PWSTR lpszConversationID;
    FLAGS flFlags;
    MapiRecipDescWide* lpOriginator;
    ULONG nRecipCount;
    MapiRecipDescWide* lpRecips;
    ULONG nFileCount;
    MapiFileDescWide* lpFiles;
};
using SendMailWide = ULONG(WINAPI*)(LHANDLE, ULONG_PTR, MapiMessageWide*, FLAGS, ULONG);

}  // namespace zuvo
