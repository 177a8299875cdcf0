// A Simple MAPI provider for the tests: built as mapi32.dll and put where the
// viewer loads the mail library from. It sends nothing; it writes every call
// it receives, every field of the message and a copy of each attached file
// (as it is at send time) into the folder ZUVO_MAPI_RECORD_DIR names, and
// answers with what the test chose:
//   ZUVO_MAPI_SESSION       the session MAPILogon leaves (decimal, 0: none; default 4711)
//   ZUVO_MAPI_LOGON_RESULT  what MAPILogon returns (default 0)
//   ZUVO_MAPI_SEND_RESULT   what MAPISendMail returns (default 0)
// Built twice: with MAPISendMail alone, and also exporting MAPISendMailW,
// whose texts are recorded as UTF-8.
#include <windows.h>
// The Simple MAPI records need the Windows types first.
#include <mapi.h>

#include <cstdlib>
#include <string>

#include "output/win32/mapi_wide.h"
#include "win32/wide_text.h"

namespace {

constexpr ULONG kDefaultSession = 4711;

std::string environment(const char* name) {
    char value[1024] = {};
    DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    if (length == 0 || length >= sizeof value) return std::string();
    return std::string(value, length);
}

ULONG environmentNumber(const char* name, ULONG fallback) {
    std::string text = environment(name);
    if (text.empty()) return fallback;
    return static_cast<ULONG>(std::strtoul(text.c_str(), nullptr, 10));
}

// One line per value; control characters and the backslash are escaped so a
// note's line breaks stay on its line. A missing text is written as "\0".
std::string escaped(const char* text) {
    if (text == nullptr) return "\\0";
    std::string out;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\\') {
            out += "\\\\";
        } else if (*c == '\r') {
            out += "\\r";
        } else if (*c == '\n') {
            out += "\\n";
        } else {
            out += *c;
        }
    }
    return out;
}

class Record {
  public:
    void add(const std::string& key, const std::string& value) {
        text_ += key + "=" + value + "\n";
    }
    void text(const std::string& key, const char* value) { add(key, escaped(value)); }
    // Wide texts are written as UTF-8.
    void text(const std::string& key, const wchar_t* value) {
        add(key, value != nullptr ? escaped(zuvo::utf8FromWide(value).c_str()) : escaped(nullptr));
    }
    void number(const std::string& key, unsigned long long value) {
        add(key, std::to_string(value));
    }
    // Appends the record to calls.txt in the record folder; without a folder
    // nothing is kept.
    void save() const {
        std::string folder = environment("ZUVO_MAPI_RECORD_DIR");
        if (folder.empty()) return;
        HANDLE file =
            CreateFileA((folder + "\\calls.txt").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ,
                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return;
        std::string block = text_ + "end\n";
        DWORD written = 0;
        WriteFile(file, block.data(), static_cast<DWORD>(block.size()), &written, nullptr);
        CloseHandle(file);
    }

  private:
    std::string text_;
};

BOOL copyFile(const char* path, const std::string& to) {
    return CopyFileA(path, to.c_str(), TRUE);
}
BOOL copyFile(const wchar_t* path, const std::string& to) {
    std::wstring target(to.begin(), to.end());  // the record folder's name is ASCII
    return CopyFileW(path, target.c_str(), TRUE);
}

// Copies an attached file into the record folder under the next free
// "attachment-<n>.bin"; returns that name, or "-" when it cannot be copied.
template <typename Char>
std::string keepCopy(const Char* path) {
    std::string folder = environment("ZUVO_MAPI_RECORD_DIR");
    if (folder.empty() || path == nullptr) return "-";
    for (int n = 1; n < 1000; ++n) {
        std::string name = "attachment-" + std::to_string(n) + ".bin";
        if (copyFile(path, folder + "\\" + name)) return name;
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
            return "-";
    }
    return "-";
}

template <typename Recipient>
void recordRecipient(Record& r, const std::string& key, const Recipient& recipient) {
    r.number(key + ".reserved", recipient.ulReserved);
    r.number(key + ".class", recipient.ulRecipClass);
    r.text(key + ".name", recipient.lpszName);
    r.text(key + ".address", recipient.lpszAddress);
    r.number(key + ".eidSize", recipient.ulEIDSize);
    r.number(key + ".entryId", recipient.lpEntryID != nullptr ? 1 : 0);
}

template <typename Message>
ULONG recordSend(const char* call, LHANDLE session, ULONG_PTR uiParam, Message* message,
                 FLAGS flags, ULONG reserved) {
    Record r;
    r.add("call", call);
    r.number("session", session);
    r.number("uiParam", uiParam);
    r.number("flags", flags);
    r.number("reserved", reserved);
    r.number("message", message != nullptr ? 1 : 0);
    if (message != nullptr) {
        r.number("ulReserved", message->ulReserved);
        r.text("subject", message->lpszSubject);
        r.text("note", message->lpszNoteText);
        r.text("messageType", message->lpszMessageType);
        r.text("dateReceived", message->lpszDateReceived);
        r.text("conversationId", message->lpszConversationID);
        r.number("flFlags", message->flFlags);
        r.number("originator", message->lpOriginator != nullptr ? 1 : 0);
        r.number("recipCount", message->nRecipCount);
        r.number("recips", message->lpRecips != nullptr ? 1 : 0);
        for (ULONG i = 0; message->lpRecips != nullptr && i < message->nRecipCount; ++i)
            recordRecipient(r, "recip." + std::to_string(i), message->lpRecips[i]);
        r.number("fileCount", message->nFileCount);
        r.number("files", message->lpFiles != nullptr ? 1 : 0);
        for (ULONG i = 0; message->lpFiles != nullptr && i < message->nFileCount; ++i) {
            const auto& file = message->lpFiles[i];
            std::string key = "file." + std::to_string(i);
            r.number(key + ".reserved", file.ulReserved);
            r.number(key + ".flags", file.flFlags);
            r.number(key + ".position", file.nPosition);
            r.text(key + ".pathName", file.lpszPathName);
            r.text(key + ".fileName", file.lpszFileName);
            r.number(key + ".fileType", file.lpFileType != nullptr ? 1 : 0);
            r.add(key + ".copy", keepCopy(file.lpszPathName));
        }
    }
    ULONG result = environmentNumber("ZUVO_MAPI_SEND_RESULT", SUCCESS_SUCCESS);
    r.number("result", result);
    r.save();
    return result;
}

}  // namespace

extern "C" {

ULONG WINAPI MAPILogon(ULONG_PTR uiParam, LPSTR profile, LPSTR password, FLAGS flags,
                       ULONG reserved, LPLHANDLE session) {
    Record r;
    r.add("call", "MAPILogon");
    r.number("uiParam", uiParam);
    r.text("profile", profile);
    r.text("password", password);
    r.number("flags", flags);
    r.number("reserved", reserved);
    ULONG left = environmentNumber("ZUVO_MAPI_SESSION", kDefaultSession);
    if (session != nullptr) *session = left;
    r.number("session", left);
    r.save();
    return environmentNumber("ZUVO_MAPI_LOGON_RESULT", SUCCESS_SUCCESS);
}

ULONG WINAPI MAPISendMail(LHANDLE session, ULONG_PTR uiParam, lpMapiMessage message, FLAGS flags,
                          ULONG reserved) {
    return recordSend("MAPISendMail", session, uiParam, message, flags, reserved);
}

// Exported by the wide recorder only (its own .def), so that one source
// stands for a mail library with and without the wide call.
ULONG WINAPI MAPISendMailW(LHANDLE session, ULONG_PTR uiParam, zuvo::MapiMessageWide* message,
                           FLAGS flags, ULONG reserved) {
    return recordSend("MAPISendMailW", session, uiParam, message, flags, reserved);
}

ULONG WINAPI MAPILogoff(LHANDLE session, ULONG_PTR uiParam, FLAGS flags, ULONG reserved) {
    Record r;
    r.add("call", "MAPILogoff");
    r.number("session", session);
    r.number("uiParam", uiParam);
    r.number("flags", flags);
    r.number("reserved", reserved);
    r.save();
    return SUCCESS_SUCCESS;
}

}  // extern "C"
