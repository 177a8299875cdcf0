#include "output/win32/mail_interface.h"

#include <mapi.h>

#include <vector>

#include "format/document_header.h"
#include "format/plain_text.h"
#include "output/core/mail_message.h"
#include "win32/unique_handle.h"

namespace zuvo {

namespace {

constexpr size_t kLogonTextMax = 199;

// mapi32.dll, loaded on first need and freed at the end of each mail or fax
// operation: a cache of this module rather than program state, so that the
// output layer needs nothing from the viewer.
UniqueLibrary loadedMailLibrary;

template <typename Function>
Function mailFunction(const char* name) {
    if (!loadedMailLibrary) return nullptr;
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(loadedMailLibrary.get(), name)));
}

std::string systemLibraryPath(const char* name) {
    char directory[MAX_PATH] = {};
    UINT length = GetSystemDirectoryA(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::string();
    return std::string(directory, length) + "\\" + name;
}

// Whether a directory search finds the name: the attachment test of the
// message (a folder or a wildcard match counts too).
bool fileExists(const std::string& path) {
    WIN32_FIND_DATAA found;
    UniqueFindHandle search(FindFirstFileA(path.c_str(), &found));
    return search.valid();
}

LocalTime localTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

char* text(std::string& s) {
    return &s[0];
}

}  // namespace

bool loadMailLibrary() {
    if (loadedMailLibrary) return true;
    std::string path = systemLibraryPath("mapi32.dll");
    if (path.empty()) return false;
    loadedMailLibrary.reset(LoadLibraryA(path.c_str()));
    return loadedMailLibrary.valid();
}

void freeMailLibrary() {
    loadedMailLibrary.reset();
}

MailSession mailLogon(const std::string& profile, const std::string& password) {
    if (!loadMailLibrary()) return 0;
    auto logon = mailFunction<LPMAPILOGON>("MAPILogon");
    if (logon == nullptr) return 0;
    std::string profileText = trimSpaces(profile).substr(0, kLogonTextMax);
    std::string passwordText = trimSpaces(password).substr(0, kLogonTextMax);
    LHANDLE session = 0;
    logon(0, text(profileText), text(passwordText), MAPI_LOGON_UI | MAPI_NEW_SESSION, 0, &session);
    return session;
}

void mailLogoff(MailSession session) {
    auto logoff = mailFunction<LPMAPILOGOFF>("MAPILogoff");
    if (logoff != nullptr) logoff(session, 0, 0, 0);
}

ULONG mailSend(MailSession session, const std::string& subject, const std::string& note,
               const std::string& addresses, const std::string& names, const std::string& paths,
               const std::string& fileNames, bool showDialog) {
    auto send = mailFunction<LPMAPISENDMAIL>("MAPISendMail");
    if (send == nullptr) return 0;
    MailMessage built = buildMailMessage(subject, note, addresses, names, paths, fileNames,
                                         localTime(), fileExists);

    std::vector<MapiRecipDesc> recipients;
    for (MailRecipient& r : built.recipients) {
        MapiRecipDesc d{};
        d.ulRecipClass = MAPI_TO;
        d.lpszName = text(r.name);
        d.lpszAddress = text(r.address);
        recipients.push_back(d);
    }
    std::vector<MapiFileDesc> files;
    for (MailAttachment& a : built.attachments) {
        MapiFileDesc d{};
        d.nPosition = a.position;
        d.lpszPathName = text(a.path);
        d.lpszFileName = text(a.fileName);
        files.push_back(d);
    }
    MapiMessage message{};
    message.lpszSubject = text(built.subject);
    message.lpszNoteText = text(built.note);
    message.lpszDateReceived = text(built.dateReceived);
    message.nRecipCount = static_cast<ULONG>(recipients.size());
    message.lpRecips = recipients.empty() ? nullptr : recipients.data();
    message.nFileCount = static_cast<ULONG>(files.size());
    message.lpFiles = files.empty() ? nullptr : files.data();
    FLAGS flags = showDialog ? MAPI_LOGON_UI | MAPI_DIALOG : MAPI_LOGON_UI;
    return send(session, 0, &message, flags, 0);
}

}  // namespace zuvo
