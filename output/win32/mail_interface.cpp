/*
 * Sends mail through Simple MAPI functions that are looked up by name at run time. Logging on
 * loads the library, while sending and logging off use what is already loaded and do nothing
 * without it, so the order is log on, send, log off, free. For a send, one MailMessage is built
 * first and then turned into wide or ANSI records. Those records hold bare pointers, so the
 * strings behind them have to stay in place until the call returns.
 */
#include "output/win32/mail_interface.h"

#include <mapi.h>

#include <deque>
#include <optional>
#include <vector>

#include "format/document_header.h"
#include "format/plain_text.h"
#include "format/unicode_text.h"
#include "output/core/mail_message.h"
#include "output/win32/mapi_wide.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

// The limit for the profile name and for the password, in bytes without the closing NUL.
constexpr size_t kLogonTextMax = 199;

// mapi32.dll, loaded on first need and freed at the end of each mail or fax
// operation: a cache of this module rather than program state, so that the
// output layer needs nothing from the viewer.
UniqueLibrary loadedMailLibrary;

// Looks the function up anew at each call, because an address is good only while the library stays
// loaded. Null stands both for no library and for a library without that name, so callers need one
// test. Function must be the pointer type that belongs to the name, as nothing here can check it.
template <typename Function>
Function mailFunction(const char* name) {
    if (!loadedMailLibrary) return nullptr;
    // The step through void* keeps compilers from warning about a cast between unlike function
    // types.
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(loadedMailLibrary.get(), name)));
}

std::string systemLibraryPath(const char* name) {
    char directory[MAX_PATH] = {};
    UINT length = GetSystemDirectoryA(directory, MAX_PATH);
    // On success the length leaves out the NUL; when the buffer is too small it is the size
    // needed. A failure gives an empty path and not the bare name, which LoadLibraryA would look
    // for along its search path.
    if (length == 0 || length >= MAX_PATH) return std::string();
    return std::string(directory, length) + "\\" + name;
}

// Whether a directory search finds the name: the attachment test of the
// message (a folder or a wildcard match counts too).
bool fileExists(const std::string& path) {
    const std::u16string widePath = wideFromUtf8(path);
    if (widePath.empty()) return false;
    WIN32_FIND_DATAW found;
    UniqueFindHandle search(FindFirstFileW(wideChars(widePath), &found));
    return search.valid();
}

// The path as the ANSI call can take it: itself when the code page holds it,
// else its short 8.3 form, which the system makes of plain letters.
std::string ansiPath(const std::string& path) {
    const std::u16string wide = wideFromUtf8(path);
    if (std::optional<std::string> exact = exactAnsi(wide)) return *exact;
    std::vector<wchar_t> shortPath(wide.size() + 1 + MAX_PATH);
    DWORD length =
        GetShortPathNameW(wideChars(wide), shortPath.data(), static_cast<DWORD>(shortPath.size()));
    if (length == 0 || length >= shortPath.size()) return ansiStandIn(wide);
    // A volume can have short names turned off, and the call then gives long names back, so this
    // result may still not fit the code page.
    return ansiOrStandIn(fromWide(shortPath.data(), length));
}

LocalTime localTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

// The ANSI records take pointers to non-const text. An empty string gives a pointer to its NUL,
// not null. The pointer is good until the string is changed, moved or destroyed.
char* text(std::string& s) {
    return &s[0];
}

// The records point straight into the strings of built, which is why it is taken by non-const
// reference and must outlive the call.
ULONG sendAnsi(LPMAPISENDMAIL send, LHANDLE session, MailMessage& built, FLAGS flags) {
    std::vector<MapiRecipDesc> recipients;
    for (MailRecipient& r : built.recipients) {
        MapiRecipDesc d{};
        d.ulRecipClass = MAPI_TO;
        d.lpszName = text(r.name);
        d.lpszAddress = text(r.address);
        recipients.push_back(d);
    }
    std::vector<std::string> paths;
    std::vector<std::string> fileNames;
    for (const MailAttachment& a : built.attachments) {
        paths.push_back(ansiPath(a.path));
        fileNames.push_back(ansiOrStandIn(wideFromUtf8(a.fileName)));
    }
    // Pointers are taken only now that paths and fileNames are complete. A push_back that makes a
    // vector grow moves its strings, and a short string often keeps its text inside itself, so
    // earlier pointers could be left dangling.
    std::vector<MapiFileDesc> files;
    for (size_t i = 0; i < built.attachments.size(); ++i) {
        MapiFileDesc d{};
        d.nPosition = built.attachments[i].position;
        d.lpszPathName = text(paths[i]);
        d.lpszFileName = text(fileNames[i]);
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
    return send(session, 0, &message, flags, 0);
}

ULONG sendWide(SendMailWide send, LHANDLE session, const MailMessage& built, FLAGS flags) {
    // Every text is kept here (a deque never moves what it holds), so that
    // the records can point into it.
    std::deque<std::u16string> texts;
    auto keep = [&texts](std::u16string text) {
        texts.push_back(std::move(text));
        // Taken from the stored string after the move, since the parameter ends with this call.
        // The cast fits because char16_t and wchar_t both have 16 bits on Windows.
        return reinterpret_cast<PWSTR>(texts.back().data());
    };
    std::vector<MapiRecipDescWide> recipients;
    for (const MailRecipient& r : built.recipients) {
        MapiRecipDescWide d{};
        d.ulRecipClass = MAPI_TO;
        d.lpszName = keep(wideFromAnsi(r.name));
        d.lpszAddress = keep(wideFromAnsi(r.address));
        recipients.push_back(d);
    }
    std::vector<MapiFileDescWide> files;
    // Each position is counted anew from the start of the note: after three double-byte
    // characters, ANSI position 6 becomes wide position 3.
    for (const MailAttachment& a : built.attachments) {
        MapiFileDescWide d{};
        // The position counts characters of the wide note, not ANSI bytes.
        d.nPosition = static_cast<ULONG>(wideFromAnsi(built.note.substr(0, a.position)).size());
        d.lpszPathName = keep(wideFromUtf8(a.path));
        d.lpszFileName = keep(wideFromUtf8(a.fileName));
        files.push_back(d);
    }
    MapiMessageWide message{};
    message.lpszSubject = keep(wideFromAnsi(built.subject));
    message.lpszNoteText = keep(wideFromAnsi(built.note));
    message.lpszDateReceived = keep(wideFromAnsi(built.dateReceived));
    message.nRecipCount = static_cast<ULONG>(recipients.size());
    message.lpRecips = recipients.empty() ? nullptr : recipients.data();
    message.nFileCount = static_cast<ULONG>(files.size());
    message.lpFiles = files.empty() ? nullptr : files.data();
    return send(session, 0, &message, flags, 0);
}

}  // namespace

bool loadMailLibrary() {
    if (loadedMailLibrary) return true;
    std::string path = systemLibraryPath("mapi32.dll");
    if (path.empty()) return false;
    loadedMailLibrary.reset(LoadLibraryA(path.c_str()));
    return loadedMailLibrary.valid();
}

// Call this after mailLogoff, which needs the library to find its function. Addresses obtained
// from mailFunction are dead afterwards.
void freeMailLibrary() {
    loadedMailLibrary.reset();
}

MailSession mailLogon(const std::string& profile, const std::string& password) {
    if (!loadMailLibrary()) return 0;
    auto logon = mailFunction<LPMAPILOGON>("MAPILogon");
    if (logon == nullptr) return 0;
    // Trimming comes before the cut, so that outer spaces do not use up the limit.
    std::string profileText = trimSpaces(profile).substr(0, kLogonTextMax);
    std::string passwordText = trimSpaces(password).substr(0, kLogonTextMax);
    // The session itself tells the outcome: it stays 0 unless the logon fills it in.
    // MAPI_NEW_SESSION asks for a session of its own instead of the shared one.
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
    auto sendWideMail = mailFunction<SendMailWide>("MAPISendMailW");
    auto sendMail = mailFunction<LPMAPISENDMAIL>("MAPISendMail");
    if (sendWideMail == nullptr && sendMail == nullptr) return 0;
    // A named object, because sendAnsi leaves pointers into it in the records it sends.
    MailMessage built = buildMailMessage(subject, note, addresses, names, paths, fileNames,
                                         localTime(), fileExists);
    // MAPI_DIALOG lets the user see and edit the message before it goes. MAPI_LOGON_UI is set
    // either way, so that the mail system can ask for a logon if it needs one.
    FLAGS flags = showDialog ? MAPI_LOGON_UI | MAPI_DIALOG : MAPI_LOGON_UI;
    if (sendWideMail != nullptr) return sendWide(sendWideMail, session, built, flags);
    return sendAnsi(sendMail, session, built, flags);
}

}  // namespace zuvo
