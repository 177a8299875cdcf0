// End-to-end cases of e-mail and fax: zuvo.exe runs as its own process with
// the recording Simple MAPI provider in place of the system's mapi32.dll; the
// driver chooses the provider's answers, works the fax dialog from outside
// and reads back every call, message field and attached file it received.
//
//   zuvo_mail_e2e <path of zuvo.exe> <path of the recording mapi32.dll>
//                 <path of the wide recording mapi32.dll> [case ...]
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "format/document_reader.h"
#include "format/document_writer.h"
#include "format/unicode_text.h"
#include "format/viewer_package.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/file_names.h"
#include "tests/wine/main_window_driver.h"
#include "tests/wine/stored_marks.h"
#include "tests/wine/viewer_process.h"
#include "tests/wine/viewer_runs.h"
#include "tools/sample_documents.h"
#include "viewer/viewer_ids.h"
#include "win32/wide_text.h"
#include "win32/win32_file_access.h"
#include "win32/win32_file_source.h"

namespace zuvo {
namespace {

const std::string kTitle = "Mail test";

// ---- The recording provider ----

// Puts the recorder where the viewer loads mapi32.dll from (the prefix's
// system directory) and has zuvo.exe prefer it to Wine's builtin; the file
// that was there comes back at the end, and the override goes.
class InstalledRecorder {
  public:
    explicit InstalledRecorder(const std::string& recorder) {
        char directory[MAX_PATH] = {};
        UINT length = GetSystemDirectoryA(directory, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return;
        target_ = std::string(directory, length) + "\\mapi32.dll";
        original_ = readWholeFile(target_);
        if (!use(recorder)) return;
        copied_ = true;
        // Native first, for the viewer only: Wine would otherwise load its
        // builtin in place of the file. Under Wine 8 a WINEDLLOVERRIDES put
        // into this process's environment did not reach the viewer; the
        // prefix's per-program override does.
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, kOverrideKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                            &key, nullptr) != ERROR_SUCCESS) {
            error_ = "cannot create HKCU\\" + std::string(kOverrideKey);
            return;
        }
        static const char native[] = "native";
        LONG status = RegSetValueExA(key, "mapi32", 0, REG_SZ,
                                     reinterpret_cast<const BYTE*>(native), sizeof native);
        RegCloseKey(key);
        if (status != ERROR_SUCCESS) {
            error_ = "cannot set the mapi32 override";
            return;
        }
        installed_ = true;
    }
    ~InstalledRecorder() {
        RegDeleteTreeA(HKEY_CURRENT_USER, kAppKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, kAppKey);
        // Only when empty: made here as the path to the override.
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults");
        if (!copied_ || original_.empty()) return;
        HANDLE file = CreateFileA(target_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return;
        DWORD written = 0;
        WriteFile(file, original_.data(), static_cast<DWORD>(original_.size()), &written, nullptr);
        CloseHandle(file);
    }
    InstalledRecorder(const InstalledRecorder&) = delete;
    InstalledRecorder& operator=(const InstalledRecorder&) = delete;
    // Puts another provider in place, for the viewers started from now on.
    bool use(const std::string& recorder) {
        if (CopyFileA(recorder.c_str(), target_.c_str(), FALSE)) return true;
        error_ = "cannot copy " + recorder + " to " + target_ + " (error " +
                 std::to_string(GetLastError()) + ")";
        return false;
    }
    bool installed() const { return installed_; }
    const std::string& error() const { return error_; }

  private:
    static constexpr const char* kAppKey = "Software\\Wine\\AppDefaults\\zuvo.exe";
    static constexpr const char* kOverrideKey =
        "Software\\Wine\\AppDefaults\\zuvo.exe\\DllOverrides";
    std::string target_;
    std::vector<uint8_t> original_;
    bool copied_ = false;
    bool installed_ = false;
    std::string error_;
};

// One call the provider received: its "key=value" lines, texts unescaped, a
// missing text as kNoText.
using Call = std::map<std::string, std::string>;
const std::string kNoText = "(no text)";

// The provider writes a missing text as "\0" and escapes "\", CR and LF.
std::string unescaped(const std::string& value) {
    if (value == "\\0") return kNoText;
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        char next = value[++i];
        out += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return out;
}

std::string field(const Call& call, const std::string& key) {
    auto found = call.find(key);
    return found == call.end() ? "(not recorded)" : found->second;
}

// What the provider answers and where it writes, for the viewers one case
// starts; every case gets a record folder of its own.
class Recording {
  public:
    bool ready() const { return folder_.created(); }
    const TempFolder& folder() const { return folder_; }

    // Sets the answers for viewers started from now on; session 0 leaves none.
    void answer(unsigned long session, unsigned long sendResult) const {
        SetEnvironmentVariableA("ZUVO_MAPI_RECORD_DIR", folder_.path().c_str());
        SetEnvironmentVariableA("ZUVO_MAPI_SESSION", std::to_string(session).c_str());
        SetEnvironmentVariableA("ZUVO_MAPI_SEND_RESULT", std::to_string(sendResult).c_str());
    }
    // Forgets what was recorded so far (the copies too).
    void clear() const {
        DeleteFileA(folder_.file("calls.txt").c_str());
        for (int n = 1; n < 100; ++n)
            DeleteFileA(folder_.file("attachment-" + std::to_string(n) + ".bin").c_str());
    }
    std::vector<Call> calls() const {
        std::vector<uint8_t> bytes = readWholeFile(folder_.file("calls.txt"));
        std::string text(bytes.begin(), bytes.end());
        std::vector<Call> calls;
        Call current;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            start = end + 1;
            if (line == "end") {
                calls.push_back(current);
                current.clear();
                continue;
            }
            size_t equals = line.find('=');
            if (equals != std::string::npos)
                current[line.substr(0, equals)] = unescaped(line.substr(equals + 1));
        }
        return calls;
    }
    // The calls' names in order, as one text.
    std::string sequence() const {
        std::vector<std::string> names;
        for (const Call& c : calls()) names.push_back(field(c, "call"));
        return joined(names, " ");
    }
    // Waits until the provider has received that many calls.
    bool waitForCalls(size_t count) const {
        return pollUntil([&] { return calls().size() >= count; });
    }
    std::string copyPath(const Call& send, int file) const {
        return folder_.file(field(send, "file." + std::to_string(file) + ".copy"));
    }

  private:
    TempFolder folder_;
};

// ---- Documents ----

struct DocumentMarks {
    int32_t savedCopy = 0;
    int16_t deleteOnClose = 0;
};

std::vector<uint8_t> mailDocumentBytes(DocumentMarks marks, const std::optional<MailOptions>& mail,
                                       const std::optional<FaxOptions>& fax) {
    DocumentWriter writer;
    writer.header().setTitle(kTitle);
    writer.header().setMailAllowed(1);
    writer.header().setFaxAllowed(1);
    writer.header().setSavedCopy(marks.savedCopy);
    writer.header().setDeleteOnClose(marks.deleteOnClose);
    writer.newPage();
    writer.font("Arial", 24, ZUVO_FONTBOLD, RGB(0, 0, 160));
    writer.text(0.7f, 1.0f, "Mail me");
    if (mail) writer.mailOptions(*mail);
    if (fax) writer.faxOptions(*fax);
    return writer.finish();
}

void expectMarks(Findings& f, const std::string& what, const StoredMarks& seen, int32_t savedCopy,
                 int16_t deleteOnClose) {
    expectStoredMarks(f, what, seen, kTitle, std::nullopt, savedCopy, deleteOnClose);
}

// ---- Windows of the viewer's process ----

// The text of the message box a run ended with, or "(none)".
std::string messageText(const ViewerRun& run) {
    return run.message ? run.message->text : "(none)";
}

bool isFaxDialog(HWND window) {
    return isDialogTitled(window, "Send Fax");
}

// The names of the temporary packages ("~D*.exe") in the temporary directory.
std::vector<std::string> temporaryPackages() {
    return filesMatching(tempDirectory(), "~D*.exe");
}

// The logon every operation starts with: no parent, flags MAPI_LOGON_UI |
// MAPI_NEW_SESSION, reserved 0.
void expectLogon(Findings& f, const Call& call, const std::string& profile,
                 const std::string& password) {
    f.expectText("logon call", field(call, "call"), "MAPILogon");
    f.expectText("logon parent", field(call, "uiParam"), "0");
    f.expectText("logon profile", field(call, "profile"), profile);
    f.expectText("logon password", field(call, "password"), password);
    f.expectText("logon flags", field(call, "flags"), "3");
    f.expectText("logon reserved", field(call, "reserved"), "0");
}

void expectLogoff(Findings& f, const Call& call, const std::string& session) {
    f.expectText("logoff call", field(call, "call"), "MAPILogoff");
    f.expectText("logoff session", field(call, "session"), session);
    f.expectText("logoff flags", field(call, "flags"), "0");
}

// The fixed parts of every message the viewer sends.
void expectMessageFrame(Findings& f, const Call& send, const std::string& session,
                        const std::string& flags) {
    f.expectText("send call", field(send, "call"), "MAPISendMail");
    f.expectText("send session", field(send, "session"), session);
    f.expectText("send parent", field(send, "uiParam"), "0");
    f.expectText("send flags", field(send, "flags"), flags);
    f.expectText("send reserved", field(send, "reserved"), "0");
    f.expectText("message ulReserved", field(send, "ulReserved"), "0");
    f.expectText("message type", field(send, "messageType"), kNoText);
    f.expectText("conversation id", field(send, "conversationId"), kNoText);
    f.expectText("message flags", field(send, "flFlags"), "0");
    f.expectText("originator", field(send, "originator"), "0");
    // mm-dd-yyyy hh:mm:ss
    std::string date = field(send, "dateReceived");
    bool shaped = date.size() == 19;
    for (size_t i = 0; shaped && i < date.size(); ++i) {
        char expected = i == 2 || i == 5 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : '#';
        shaped = expected == '#' ? std::isdigit(static_cast<unsigned char>(date[i])) != 0
                                 : date[i] == expected;
    }
    f.expectTrue("date received \"" + date + "\" is not mm-dd-yyyy hh:mm:ss", shaped);
}

void expectRecipients(Findings& f, const Call& send,
                      const std::vector<std::pair<std::string, std::string>>& expected) {
    f.expectText("recipient count", field(send, "recipCount"), std::to_string(expected.size()));
    f.expectText("recipient array", field(send, "recips"), expected.empty() ? "0" : "1");
    for (size_t i = 0; i < expected.size(); ++i) {
        std::string key = "recip." + std::to_string(i);
        f.expectText(key + " class", field(send, key + ".class"), "1");
        f.expectText(key + " reserved", field(send, key + ".reserved"), "0");
        f.expectText(key + " name", field(send, key + ".name"), expected[i].first);
        f.expectText(key + " address", field(send, key + ".address"), expected[i].second);
        f.expectText(key + " entry id size", field(send, key + ".eidSize"), "0");
        f.expectText(key + " entry id", field(send, key + ".entryId"), "0");
    }
}

// One attachment: its visible name, the note's trailing space as its
// position.
void expectOneAttachment(Findings& f, const Call& send, const std::string& fileName,
                         const std::string& noteText) {
    f.expectText("note", visible(field(send, "note")), visible(noteText + "\r\n "));
    f.expectText("file count", field(send, "fileCount"), "1");
    f.expectText("file array", field(send, "files"), "1");
    f.expectText("file reserved", field(send, "file.0.reserved"), "0");
    f.expectText("file flags", field(send, "file.0.flags"), "0");
    f.expectText("file type", field(send, "file.0.fileType"), "0");
    f.expectText("visible file name", field(send, "file.0.fileName"), fileName);
    // The text is the note, CR, LF and one space: that space is its last character.
    f.expectText("attachment position", field(send, "file.0.position"),
                 std::to_string(noteText.size() + 2));
}

// ---- Cases ----

// "/E" on a document without mail options, for each answer of MAPISendMail:
// a viewer package built for the message, the mail system's dialog asked
// for, and the package gone afterwards whatever the outcome.
std::string mailsAViewerPackage(const std::string& viewer) {
    Findings f;
    Recording recording;
    TempFolder folder;
    if (!recording.ready() || !folder.write("plain.zuv", mailDocumentBytes({0, 0}, {}, {})))
        return "cannot write the document";
    std::string document = folder.file("plain.zuv");
    std::vector<std::string> packagesBefore = temporaryPackages();
    struct Outcome {
        unsigned long sendResult;
        std::optional<std::string> message;
    };
    const std::vector<Outcome> outcomes = {
        {0, std::nullopt},
        {2, std::string("Unable to send document. Mapi failure error = 2")},
        {1, std::nullopt},
    };
    for (const Outcome& outcome : outcomes) {
        Findings o;
        recording.clear();
        recording.answer(77, outcome.sendResult);
        ViewerRun run = runToEnd(viewer, "/E " + document, folder.path(), o);
        o.expectText("message", messageText(run), outcome.message.value_or("(none)"));
        std::vector<Call> calls = recording.calls();
        o.expectText("calls", recording.sequence(), "MAPILogon MAPISendMail MAPILogoff");
        if (calls.size() == 3) {
            expectLogon(o, calls[0], "", "");
            const Call& send = calls[1];
            expectMessageFrame(o, send, "77", "9");
            o.expectText("subject", field(send, "subject"), "");
            expectRecipients(o, send, {});
            expectOneAttachment(o, send, kTitle + ".exe", "");
            std::string path = field(send, "file.0.pathName");
            std::string name = path.substr(path.find_last_of('\\') + 1);
            o.expectTrue("package \"" + path + "\" is not a ~D*.exe in the temporary directory",
                         lowerCase(path).rfind(lowerCase(tempDirectory()), 0) == 0 &&
                             lowerCase(name).rfind("~d", 0) == 0 && name.size() > 6 &&
                             lowerCase(name.substr(name.size() - 4)) == ".exe");
            o.expectTrue("the package " + path + " is still there", !normalFileExists(path));
            StoredMarks sent = readStoredMarks(recording.copyPath(send, 0), true);
            o.expectTrue("the attachment is no viewer package (no document base)", sent.base > 0);
            expectMarks(o, "the attached package's document", sent, 1, 0);
            expectLogoff(o, calls[2], "77");
        }
        expectMarks(o, "the document afterwards", readStoredMarks(document, false), 0, 0);
        o.expectText("temporary packages afterwards", joined(temporaryPackages()),
                     joined(packagesBefore));
        f.addRow("send answering " + std::to_string(outcome.sendResult), o);
    }
    return f.text();
}

// A logon that leaves no session: the message, nothing sent, no logoff, and
// no package left behind.
std::string logonWithoutSession(const std::string& viewer) {
    Findings f;
    Recording recording;
    TempFolder folder;
    if (!recording.ready() || !folder.write("plain.zuv", mailDocumentBytes({0, 0}, {}, {})))
        return "cannot write the document";
    std::vector<std::string> packagesBefore = temporaryPackages();
    recording.answer(0, 0);
    ViewerRun run = runToEnd(viewer, "/E " + folder.file("plain.zuv"), folder.path(), f);
    f.expectText("message", messageText(run), "Unable to obtain mapi session handle");
    f.expectText("calls", recording.sequence(), "MAPILogon");
    f.expectText("temporary packages afterwards", joined(temporaryPackages()),
                 joined(packagesBefore));

    // Faxing stops the same way, before any dialog.
    TempFolder faxFolder;
    if (!faxFolder.write("fax.zuv", mailDocumentBytes({0, 0}, {}, sampleFaxOptions())))
        return "cannot write the fax document";
    recording.clear();
    run = runToEnd(viewer, "/F " + faxFolder.file("fax.zuv"), faxFolder.path(), f);
    f.expectText("fax message", messageText(run), "Unable to obtain mapi session handle");
    f.expectText("fax calls", recording.sequence(), "MAPILogon");
    return f.text();
}

// Mail options that attach the document itself, through the main window's
// E-Mail command: the recipient's copy carries the saved-copy marks, the
// file on disk keeps its own.
std::string mailsTheDocumentFile(const std::string& viewer) {
    Findings f;
    Recording recording;
    TempFolder folder;
    MailOptions mail;
    mail.showDialog = 0;
    mail.attachViewer = 0;
    mail.profile = "  Office  ";
    mail.password = "secret ";
    mail.recipientNames = "Ann Lee;Bob Roe";
    mail.recipientAddresses = "ann@example.com";
    mail.subject = "  Quarterly report  ";
    mail.note = " Here it is. ";
    if (!recording.ready() || !folder.write("options.zuv", mailDocumentBytes({0, 1}, mail, {})))
        return "cannot write the document";
    std::string document = folder.file("options.zuv");
    std::vector<uint8_t> before = readWholeFile(document);
    recording.answer(4242, 0);

    MainWindowDriver driver(stepTimeoutMs());
    std::string error;
    if (!driver.start(viewer, document, folder.path(), error)) return error;
    // Posted, as a menu choice comes; the command is over once the provider
    // has the logoff and the document its own marks back.
    PostMessageA(driver.window(), WM_COMMAND, MAKEWPARAM(IDM_EMAIL, 0), 0);
    if (!recording.waitForCalls(3)) f.add("E-Mail made fewer than three calls");
    pollUntil([&] { return hasMarks(readStoredMarks(document, false), 0, 1); });
    DWORD_PTR answered = 0;
    SendMessageTimeoutA(driver.window(), WM_NULL, 0, 0, SMTO_NORMAL, stepTimeoutMs(), &answered);
    if (HWND box = findProcessWindow(driver.process(), ViewerProcess::isMessageBox))
        f.add("E-Mail showed \"" + visible(ViewerProcess::messageBoxTexts(box).text) + "\"");
    std::vector<Call> calls = recording.calls();
    f.expectText("calls", recording.sequence(), "MAPILogon MAPISendMail MAPILogoff");
    if (calls.size() == 3) {
        expectLogon(f, calls[0], "Office", "secret");
        const Call& send = calls[1];
        // Both lists given: the document's own showDialog (0) counts.
        expectMessageFrame(f, send, "4242", "1");
        f.expectText("subject", field(send, "subject"), "Quarterly report");
        expectRecipients(f, send, {{"Ann Lee", "ann@example.com"}, {"Bob Roe", ""}});
        expectOneAttachment(f, send, kTitle + ".zuv", "Here it is.");
        f.expectText("attached path", lowerCase(field(send, "file.0.pathName")),
                     lowerCase(document));
        expectMarks(f, "the recipient's copy", readStoredMarks(recording.copyPath(send, 0), false),
                    1, 0);
        expectLogoff(f, calls[2], "4242");
    }
    // The open document has its own marks back at once.
    expectMarks(f, "the document after mailing", readStoredMarks(document, false), 0, 1);
    std::vector<uint8_t> after = readWholeFile(document);
    f.expectTrue("the document's bytes changed by mailing", after == before);
    if (!driver.close(error)) f.add(error);
    return f.text();
}

// "/F" with fax options that need no dialog: recipients with the prefix put
// in front where missing (a lower-case one kept), names equal to addresses,
// the document file attached unchanged; a failing send names the fax.
std::string faxesWithoutTheDialog(const std::string& viewer) {
    Findings f;
    Recording recording;
    TempFolder folder;
    FaxOptions fax;
    fax.showDialog = 0;
    fax.profile = "Fax profile";
    fax.recipients = "Ann@555;fax:Bob@7";
    fax.subject = "Fax subject";
    fax.note = "Fax note";
    if (!recording.ready() || !folder.write("fax.zuv", mailDocumentBytes({0, 0}, {}, fax)))
        return "cannot write the document";
    std::string document = folder.file("fax.zuv");
    std::vector<uint8_t> before = readWholeFile(document);

    recording.answer(91, 0);
    ViewerRun run = runToEnd(viewer, "/F " + document, folder.path(), f);
    if (run.message) f.add("/F showed \"" + run.message->text + "\"");
    std::vector<Call> calls = recording.calls();
    f.expectText("calls", recording.sequence(), "MAPILogon MAPISendMail MAPILogoff");
    if (calls.size() == 3) {
        expectLogon(f, calls[0], "Fax profile", "");
        const Call& send = calls[1];
        expectMessageFrame(f, send, "91", "1");
        f.expectText("subject", field(send, "subject"), "Fax subject");
        expectRecipients(f, send, {{"FAX:Ann@555", "FAX:Ann@555"}, {"fax:Bob@7", "fax:Bob@7"}});
        expectOneAttachment(f, send, kTitle + ".zuv", "Fax note");
        f.expectText("attached path", lowerCase(field(send, "file.0.pathName")),
                     lowerCase(document));
        f.expectTrue("the attached file differs from the document",
                     readWholeFile(recording.copyPath(send, 0)) == before);
        expectLogoff(f, calls[2], "91");
    }
    f.expectTrue("the document changed on disk", readWholeFile(document) == before);

    recording.clear();
    recording.answer(91, 3);
    run = runToEnd(viewer, "/F " + document, folder.path(), f);
    f.expectText("failure message", messageText(run),
                 "Unable to fax document. Mapi failure error = 3");
    f.expectText("calls after a failure", recording.sequence(),
                 "MAPILogon MAPISendMail MAPILogoff");
    return f.text();
}

// The list box's entries in their order; asked for wide text, which Wine
// hands across processes.
std::vector<std::string> listEntries(HWND dialog) {
    std::vector<std::string> entries;
    HWND list = GetDlgItem(dialog, IDC_FAX_LIST);
    LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t wide[512] = {};
        if (SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >= 511) continue;
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(wide));
        char text[1024] = {};
        WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text - 1, nullptr, nullptr);
        entries.push_back(text);
    }
    return entries;
}

// The control that has the focus in the viewer's thread.
HWND focusOf(HWND dialog) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
    return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

bool waitForFocus(HWND dialog, int controlId) {
    HWND control = GetDlgItem(dialog, controlId);
    return pollUntil([&] { return focusOf(dialog) == control; });
}

// A press that shows no message box: sent, so it has been handled when this
// returns.
bool pressAndWait(HWND dialog, int buttonId) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                               reinterpret_cast<LPARAM>(GetDlgItem(dialog, buttonId)),
                               SMTO_ABORTIFHUNG, stepTimeoutMs(), &result) != 0;
}

// The fax dialog from the main window's Fax command, three times in one
// viewer: cancelled, sent as listed, then worked (Add without a number,
// everything removed, Send refused, an entry added and sent).
std::string faxDialogFromTheMainWindow(const std::string& viewer) {
    Findings f;
    Recording recording;
    TempFolder folder;
    FaxOptions fax;
    fax.showDialog = 1;
    fax.recipients = "Zed@1;FAX:Bob@7;fax:Cy@9";
    fax.subject = "Stored subject";
    fax.note = "Stored note";
    if (!recording.ready() || !folder.write("fax.zuv", mailDocumentBytes({0, 0}, {}, fax)))
        return "cannot write the document";
    recording.answer(55, 0);

    MainWindowDriver driver(stepTimeoutMs());
    std::string error;
    if (!driver.start(viewer, folder.file("fax.zuv"), folder.path(), error)) return error;
    ViewerProcess& process = driver.process();
    HWND main = driver.window();
    auto openDialog = [&](const std::string& what) -> HWND {
        PostMessageA(main, WM_COMMAND, MAKEWPARAM(IDM_FAX, 0), 0);
        HWND dialog = waitForProcessWindow(process, isFaxDialog);
        if (dialog == nullptr) {
            f.add(what + ": no \"Send Fax\" dialog");
            return nullptr;
        }
        if (GetWindow(dialog, GW_OWNER) != main) f.add(what + ": not owned by the main window");
        return dialog;
    };
    const std::string storedList = "Bob@7 | fax:Cy@9 | Zed@1";

    // 1: Cancel logs off without sending.
    if (HWND dialog = openDialog("first Fax")) {
        f.expectText("listed entries", joined(listEntries(dialog)), storedList);
        f.expectText("subject field", ViewerProcess::controlText(dialog, IDC_FAX_SUBJECT),
                     "Stored subject");
        f.expectText("note field", ViewerProcess::controlText(dialog, IDC_FAX_NOTE), "Stored note");
        f.expectText("name field", ViewerProcess::controlText(dialog, IDC_FAX_NAME), "");
        ViewerProcess::press(dialog, IDC_FAX_CANCEL);
        if (!waitUntilGone(dialog)) f.add("Cancel left the dialog open");
        if (!recording.waitForCalls(2)) f.add("no logoff after Cancel");
        f.expectText("calls after Cancel", recording.sequence(), "MAPILogon MAPILogoff");
    }

    // 2: Send as listed: every entry with "FAX:" in front, in list order.
    recording.clear();
    if (HWND dialog = openDialog("second Fax")) {
        f.expectText("listed entries again", joined(listEntries(dialog)), storedList);
        ViewerProcess::press(dialog, IDC_FAX_SEND);
        if (!waitUntilGone(dialog)) f.add("Send Fax left the dialog open");
        if (!recording.waitForCalls(3)) f.add("no send and logoff after Send Fax");
        std::vector<Call> calls = recording.calls();
        f.expectText("calls after Send Fax", recording.sequence(),
                     "MAPILogon MAPISendMail MAPILogoff");
        if (calls.size() == 3) {
            const Call& send = calls[1];
            expectMessageFrame(f, send, "55", "1");
            f.expectText("subject", field(send, "subject"), "Stored subject");
            expectRecipients(f, send,
                             {{"FAX:Bob@7", "FAX:Bob@7"},
                              {"FAX:fax:Cy@9", "FAX:fax:Cy@9"},
                              {"FAX:Zed@1", "FAX:Zed@1"}});
            expectOneAttachment(f, send, kTitle + ".zuv", "Stored note");
        }
    }

    // 3: the dialog's own checks, then a new list.
    recording.clear();
    if (HWND dialog = openDialog("third Fax")) {
        HWND owner = nullptr;
        SetDlgItemTextA(dialog, IDC_FAX_NAME, "Dora");
        SetDlgItemTextA(dialog, IDC_FAX_NUMBER, "   ");
        ViewerProcess::press(dialog, IDC_FAX_ADD);
        std::optional<DialogTexts> box = answerMessageBox(process, &owner);
        f.expectText("Add with only a name", box ? box->text : "(none)",
                     "You must provide both a name and a fax number");
        if (box && owner != dialog) f.add("the Add message is not owned by the fax dialog");
        if (!waitForFocus(dialog, IDC_FAX_NUMBER)) f.add("the focus is not in the number field");

        for (int i = 0; i < 3; ++i) {
            SendDlgItemMessageW(dialog, IDC_FAX_LIST, LB_SETCURSEL, 0, 0);
            if (!pressAndWait(dialog, IDC_FAX_REMOVE)) f.add("Remove was not handled");
        }
        f.expectText("entries after removing all", joined(listEntries(dialog)), "");
        ViewerProcess::press(dialog, IDC_FAX_SEND);
        box = answerMessageBox(process);
        f.expectText("Send with an empty list", box ? box->text : "(none)",
                     "You must provide at least one fax recipient in order to continue.");
        if (!waitForFocus(dialog, IDC_FAX_NAME)) f.add("the focus is not in the name field");
        // Handled by now: a dialog that was ended is gone once it answers no more.
        DWORD_PTR answered = 0;
        SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, stepTimeoutMs(), &answered);
        f.expectTrue("the dialog closed after the empty-list message",
                     IsWindowVisible(dialog) != 0);

        SetDlgItemTextA(dialog, IDC_FAX_NUMBER, " 0123 ");
        if (!pressAndWait(dialog, IDC_FAX_ADD)) f.add("Add was not handled");
        f.expectText("entries after Add", joined(listEntries(dialog)), "Dora@0123");
        f.expectText("name field after Add", ViewerProcess::controlText(dialog, IDC_FAX_NAME),
                     "Dora");
        SetDlgItemTextA(dialog, IDC_FAX_SUBJECT, "New subject");
        ViewerProcess::press(dialog, IDC_FAX_SEND);
        if (!waitUntilGone(dialog)) f.add("Send Fax left the dialog open");
        if (!recording.waitForCalls(3)) f.add("no send and logoff after the new list");
        std::vector<Call> calls = recording.calls();
        f.expectText("calls after the new list", recording.sequence(),
                     "MAPILogon MAPISendMail MAPILogoff");
        if (calls.size() == 3) {
            f.expectText("new subject", field(calls[1], "subject"), "New subject");
            expectRecipients(f, calls[1], {{"FAX:Dora@0123", "FAX:Dora@0123"}});
        }
    }
    if (!driver.close(error)) f.add(error);
    return f.text();
}

// A document whose folder and file name no ANSI code page holds, mailed
// from the main window: a provider with MAPISendMailW gets the wide call
// with the names whole; one without it gets the ANSI call with the short
// 8.3 path, which names the same file. Either way the recipient's copy is
// the document.
std::string mailsUnderNamesInAnyScript(const std::string& viewer, InstalledRecorder& recorder,
                                       const std::string& plainRecorder,
                                       const std::string& wideRecorder) {
    Findings f;
    TempFolder base;
    // Документы\отчёт.zuv, titled "Отчёт 報告".
    const std::string folderName =
        "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B";
    const std::string title = "\xD0\x9E\xD1\x82\xD1\x87\xD1\x91\xD1\x82 \xE5\xA0\xB1\xE5\x91\x8A";
    const std::string folder = base.file(folderName);
    const std::string document = folder + "\\\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82.zuv";
    MailOptions mail;
    mail.showDialog = 0;
    mail.attachViewer = 0;
    mail.recipientNames = "Ann Lee";
    mail.recipientAddresses = "ann@example.com";
    mail.subject = "Report";
    mail.note = "Here it is.";
    DocumentWriter writer;
    writer.header().setTitle("Report");
    writer.unicodeTexts().title = utf16FromUtf8(title);
    writer.header().setMailAllowed(1);
    writer.newPage();
    writer.text(1, 1, "Mail me");
    writer.mailOptions(mail);
    const std::vector<uint8_t> bytes = writer.finish();
    if (!base.created() || !CreateDirectoryW(wideChars(wideFromUtf8(folder)), nullptr) ||
        !base.write(folderName + "\\\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82.zuv", bytes))
        return "cannot write the document";

    struct Provider {
        const std::string& library;
        const char* sendCall;
    };
    for (const Provider& provider :
         {Provider{wideRecorder, "MAPISendMailW"}, Provider{plainRecorder, "MAPISendMail"}}) {
        const std::string what = std::string(provider.sendCall) + ": ";
        Recording recording;
        if (!recording.ready() || !recorder.use(provider.library)) return recorder.error();
        recording.answer(4242, 0);
        MainWindowDriver driver(stepTimeoutMs());
        std::string error;
        if (!driver.start(viewer, document, base.path(), error)) {
            f.add(what + error);
            continue;
        }
        PostMessageA(driver.window(), WM_COMMAND, MAKEWPARAM(IDM_EMAIL, 0), 0);
        if (!recording.waitForCalls(3)) f.add(what + "E-Mail made fewer than three calls");
        std::vector<Call> calls = recording.calls();
        f.expectText(what + "calls", recording.sequence(),
                     std::string("MAPILogon ") + provider.sendCall + " MAPILogoff");
        if (calls.size() == 3) {
            const Call& send = calls[1];
            f.expectText(what + "subject", field(send, "subject"), "Report");
            expectRecipients(f, send, {{"Ann Lee", "ann@example.com"}});
            const std::string path = field(send, "file.0.pathName");
            if (std::string(provider.sendCall) == "MAPISendMailW") {
                expectOneAttachment(f, send, title + ".zuv", "Here it is.");
                f.expectText(what + "attached path", lowerCase(path), lowerCase(document));
            } else {
                // The ANSI call cannot carry the title's letters: '?' stands in.
                expectOneAttachment(f, send, "????? ??.zuv", "Here it is.");
                f.expectTrue(what + "attached path \"" + path + "\" is not plain ASCII",
                             std::all_of(path.begin(), path.end(),
                                         [](char c) { return c > 0 && c != '?'; }));
            }
            f.expectTrue(what + "the recipient's copy is no copy of the document",
                         readStoredMarks(recording.copyPath(send, 0), false).valid);
        }
        if (!driver.close(error)) f.add(what + error);
    }
    if (!recorder.use(plainRecorder)) f.add(recorder.error());
    return f.text();
}

const std::vector<E2eCase> kCases = {
    {"mails_a_viewer_package", mailsAViewerPackage},
    {"logon_without_session", logonWithoutSession},
    {"mails_the_document_file", mailsTheDocumentFile},
    {"faxes_without_the_dialog", faxesWithoutTheDialog},
    {"fax_dialog_from_the_main_window", faxDialogFromTheMainWindow},
};

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <zuvo.exe> <mapi32.dll> <wide mapi32.dll> [case ...]\n",
                     argv[0]);
        return 2;
    }
    const std::string plainRecorder = zuvo::windowsPath(argv[2]);
    const std::string wideRecorder = zuvo::windowsPath(argv[3]);
    zuvo::InstalledRecorder recorder(plainRecorder);
    if (!recorder.installed()) {
        std::fprintf(stderr, "%s\n", recorder.error().c_str());
        return 2;
    }
    std::vector<zuvo::E2eCase> cases = zuvo::kCases;
    cases.push_back({"mails_under_names_in_any_script", [&](const std::string& viewer) {
                         return zuvo::mailsUnderNamesInAnyScript(viewer, recorder, plainRecorder,
                                                                 wideRecorder);
                     }});
    std::vector<char*> rest = {argv[0], argv[1]};
    for (int a = 4; a < argc; ++a) rest.push_back(argv[a]);
    return zuvo::runE2eCases(static_cast<int>(rest.size()), rest.data(), cases);
}
