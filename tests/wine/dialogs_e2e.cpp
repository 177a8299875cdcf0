// End-to-end cases of the password and the jump dialogs: zuvo.exe started
// on documents written here, its dialogs filled in from outside (the entry
// field's text set, then Ok or Cancel pressed) and what follows read back:
// message boxes, the main window or the end of the viewer, the status text
// and the page area on the screen.
//
//   zuvo_dialogs_e2e <path of zuvo.exe> [case ...]   (no case: all of them)
#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "format/document_writer.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/viewer_controls.h"
#include "tests/wine/viewer_process.h"
#include "viewer/viewer_ids.h"
#include "win32/unique_handle.h"

namespace zuvo {
namespace {

constexpr char kInvalidPassword[] = "Invalid Password.";
constexpr char kUnableToDisplay[] = "Invalid Password.\rUnable to display document.";
// How long a dialog that must stay is watched for closing.
constexpr DWORD kSettleMs = 2000;

// Types text into the dialog's entry field and presses a button.
void enter(HWND dialog, const std::string& text, int button) {
    SetDlgItemTextA(dialog, IDC_DIALOG_ENTRY, text.c_str());
    ViewerProcess::press(dialog, button);
}

void closeViewer(ViewerProcess& viewer, HWND mainWindow, Findings& findings) {
    postCommand(mainWindow, IDM_CLOSE);
    if (!viewer.waitForEnd(stepTimeoutMs())) {
        findings.add("viewer did not end after Close");
        viewer.terminate();
    }
}

// ---- Password dialog ----

constexpr char kProtectedTitle[] = "Protected report";

struct PasswordCase {
    const char* name;
    const char* password;
    std::vector<std::string> tries;  // typed, then Ok
    bool cancelAfterwards;           // Cancel after the tries
    bool opens;
    std::vector<std::string> messages;  // the message boxes, in order
};

const PasswordCase kPasswordCases[] = {
    {"right", "Tiger7", {"Tiger7"}, false, true, {}},
    {"spaces_after", "Tiger7", {"Tiger7     "}, false, true, {}},
    {"spaces_before_then_right", "Tiger7", {"  Tiger7", "Tiger7"}, false, true, {kInvalidPassword}},
    {"three_wrong",
     "Tiger7",
     {"tiger7", "Tiger", "Tiger77"},
     false,
     false,
     {kInvalidPassword, kInvalidPassword, kUnableToDisplay}},
    {"right_on_third",
     "Tiger7",
     {"Tigger7", " Tiger7", "Tiger7"},
     false,
     true,
     {kInvalidPassword, kInvalidPassword}},
    // Only 19 typed characters count: twenty never match.
    {"twenty_characters",
     "ABCDEFGHIJKLMNOPQRST",
     {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRST  "},
     false,
     false,
     {kInvalidPassword, kInvalidPassword, kUnableToDisplay}},
    {"cancel", "Tiger7", {}, true, false, {}},
    {"cancel_after_a_wrong_try", "Tiger7", {"Lion"}, true, false, {kInvalidPassword}},
};

std::vector<uint8_t> protectedDocument(const std::string& password) {
    DocumentWriter writer;
    writer.header().setTitle(kProtectedTitle);
    writer.password(password);
    writer.newPage();
    writer.font("Arial", 12);
    writer.text(1, 1, "Secret");
    return writer.finish();
}

void checkPasswordDialog(HWND dialog, Findings& findings) {
    findings.expectText("password dialog caption", ViewerProcess::windowText(dialog),
                        "Password Required");
    findings.expectText("Ok button", ViewerProcess::controlText(dialog, IDC_DIALOG_OK), "&Ok");
    findings.expectText("Cancel button", ViewerProcess::controlText(dialog, IDC_DIALOG_CANCEL),
                        "&Cancel");
    LONG style = GetWindowLongA(GetDlgItem(dialog, IDC_DIALOG_ENTRY), GWL_STYLE);
    findings.expectTrue("entry field shows what is typed", (style & ES_PASSWORD) != 0);
}

// One start: the password dialog, the tries and what follows each.
std::string runPasswordCase(const PasswordCase& c, const std::string& program) {
    TempFolder folder;
    std::string path = folder.file("protected.zuv");
    if (!folder.created() || !folder.write("protected.zuv", protectedDocument(c.password))) {
        return "setup: cannot write the document";
    }
    ViewerProcess viewer;
    if (!viewer.start(program, path, folder.path())) return "cannot start the viewer";
    DWORD timeout = stepTimeoutMs();
    Findings findings;
    HWND dialog = waitForProcessDialog(viewer.id(), viewer.handle(), timeout, isEntryDialog);
    if (dialog == nullptr) {
        HWND other = findProcessDialog(viewer.id());
        return other != nullptr
                   ? "\"" + ViewerProcess::windowText(other) + "\" instead of the password dialog"
                   : "no password dialog";
    }
    checkPasswordDialog(dialog, findings);

    size_t messagesSeen = 0;
    for (const std::string& typed : c.tries) {
        enter(dialog, typed, IDC_DIALOG_OK);
        // A wrong try shows a message; a right one the main window.
        HWND next = nullptr;
        pumpUntil(
            [&] {
                next = waitForProcessDialog(viewer.id(), nullptr, 0, ViewerProcess::isMessageBox);
                return next != nullptr || findMainWindow(viewer.id()) != nullptr ||
                       !IsWindow(dialog);
            },
            timeout, viewer.handle());
        if (next == nullptr) break;
        DialogTexts seen = ViewerProcess::messageBoxTexts(next);
        std::string what = "message after \"" + typed + "\"";
        findings.expectText(what + " caption", seen.caption, kProtectedTitle);
        if (messagesSeen < c.messages.size()) {
            findings.expectText(what, seen.text, c.messages[messagesSeen]);
        } else {
            findings.add("unexpected " + what + ": \"" + visible(seen.text) + "\"");
        }
        ++messagesSeen;
        ViewerProcess::press(next, IDOK);
        waitForWindowGone(next, timeout);
    }
    findings.expectNumber("messages", static_cast<long long>(messagesSeen),
                          static_cast<long long>(c.messages.size()));
    if (c.cancelAfterwards) {
        if (IsWindow(dialog) && IsWindowVisible(dialog)) {
            ViewerProcess::press(dialog, IDC_DIALOG_CANCEL);
        } else {
            findings.add("password dialog gone before Cancel");
        }
    }

    if (c.opens) {
        HWND main = viewer.waitForMainWindow(timeout);
        if (main == nullptr) {
            findings.add("no main window after the right password");
        } else {
            findings.expectText("main window caption", ViewerProcess::windowText(main),
                                kProtectedTitle);
            closeViewer(viewer, main, findings);
        }
    } else {
        // The viewer ends; the main window must not show on the way.
        bool mainShown = false;
        bool ended = pumpUntil(
            [&] {
                mainShown = mainShown || findMainWindow(viewer.id()) != nullptr;
                return viewer.waitForEnd(0);
            },
            timeout, viewer.handle());
        findings.expectTrue("main window shown", !mainShown);
        if (!ended) {
            findings.add("viewer did not end");
            viewer.terminate();
        }
    }
    if (viewer.waitForEnd(0)) findings.expectNumber("exit code", viewer.exitCode(), 0);
    return findings.text();
}

// ---- Jump dialog ----

constexpr int kJumpPages = 47;
constexpr char kJumpTitle[] = "Forty-seven pages";
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;

// A 24-bit bitmap file of one colour (a COLORREF).
bool writeSolidBitmap(const std::string& path, uint32_t colour) {
    constexpr int32_t kWidth = 16, kHeight = 20;
    constexpr uint32_t kRowBytes = (kWidth * 3 + 3) & ~3u;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + kRowBytes * kHeight;
    info.biSize = sizeof info;
    info.biWidth = kWidth;
    info.biHeight = kHeight;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    std::vector<uint8_t> bytes(file.bfSize, 0);
    std::memcpy(bytes.data(), &file, sizeof file);
    std::memcpy(bytes.data() + sizeof file, &info, sizeof info);
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            uint8_t* pixel = bytes.data() + file.bfOffBits + y * kRowBytes + x * 3;
            pixel[0] = static_cast<uint8_t>(colour >> 16);  // blue
            pixel[1] = static_cast<uint8_t>(colour >> 8);
            pixel[2] = static_cast<uint8_t>(colour);  // red
        }
    }
    UniqueFileHandle out(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return out &&
           WriteFile(out.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
           written == bytes.size();
}

// Every page shows the picture file over most of the page, so a page drawn
// again after the file changed shows the new colour.
std::vector<uint8_t> jumpDocument(const std::string& picture) {
    DocumentWriter writer;
    writer.header().setTitle(kJumpTitle);
    for (int page = 1; page <= kJumpPages; ++page) {
        writer.newPage();
        writer.add({REC_GRAPHIC, GraphicRecord{0.25f, 0.25f, 8.25f, 10.75f, picture}});
        writer.font("Arial", 12);
        writer.text(1, 1, "Page " + std::to_string(page));
    }
    return writer.finish();
}

std::string pageStatus(int page) {
    return "Page " + std::to_string(page) + " of " + std::to_string(kJumpPages) + "       ";
}

class JumpRun {
  public:
    JumpRun(ViewerProcess& viewer, HWND main, Findings& findings)
        : viewer_(viewer), main_(main), findings_(findings) {}

    // Opens the jump dialog with the menu or the toolbar command.
    HWND open(int command) {
        postCommand(main_, command);
        HWND dialog =
            waitForProcessDialog(viewer_.id(), viewer_.handle(), stepTimeoutMs(), isEntryDialog);
        if (dialog == nullptr)
            findings_.add("no jump dialog after command " + std::to_string(command));
        return dialog;
    }

    // An entry the dialog must refuse: it stays, as typed, with no message.
    void refuse(HWND dialog, const std::string& typed) {
        enter(dialog, typed, IDC_DIALOG_OK);
        pumpFor(kSettleMs);
        std::string what = "entry \"" + typed + "\"";
        if (!IsWindow(dialog) || !IsWindowVisible(dialog)) {
            findings_.add(what + " closed the dialog");
            return;
        }
        HWND box =
            waitForProcessDialog(viewer_.id(), viewer_.handle(), 0, ViewerProcess::isMessageBox);
        if (box != nullptr) {
            findings_.add(what + " showed \"" + ViewerProcess::windowText(box) + "\"");
            ViewerProcess::press(box, IDOK);
        }
        findings_.expectText(what + " left in the field as",
                             ViewerProcess::controlText(dialog, IDC_DIALOG_ENTRY), typed);
    }

    // Presses a button and waits for the dialog to close.
    void finish(HWND dialog, const std::string& typed, int button) {
        enter(dialog, typed, button);
        if (!waitForWindowGone(dialog, stepTimeoutMs())) {
            findings_.add("dialog stayed after \"" + typed + "\"");
            ViewerProcess::press(dialog, IDC_DIALOG_CANCEL);
            waitForWindowGone(dialog, stepTimeoutMs());
        }
    }

    void expectStatus(const std::string& expected, const std::string& when) {
        findings_.expectText("status " + when, statusText(main_), expected);
    }

    void expectView(const std::function<bool(const PageColours&)>& test, const std::string& what,
                    DWORD settleMs = 0) {
        pumpFor(settleMs);
        PageColours seen;
        if (!waitForPageColours(main_, test, stepTimeoutMs(), &seen)) {
            findings_.add(what + " (page area " + describe(seen) + ")");
        }
    }

  private:
    ViewerProcess& viewer_;
    HWND main_;
    Findings& findings_;
};

std::string jumpDialog(const std::string& program) {
    TempFolder folder;
    std::string picture = folder.file("picture.bmp");
    if (!folder.created() || !writeSolidBitmap(picture, kRed) ||
        !folder.write("pages.zuv", jumpDocument(picture))) {
        return "setup: cannot write the document";
    }
    ViewerProcess viewer;
    if (!viewer.start(program, folder.file("pages.zuv"), folder.path())) {
        return "cannot start the viewer";
    }
    DWORD timeout = stepTimeoutMs();
    HWND main = viewer.waitForMainWindow(timeout);
    if (main == nullptr) return "no main window";
    placeMainWindow(main);
    Findings findings;
    JumpRun run(viewer, main, findings);
    run.expectStatus(pageStatus(1), "at the start");
    run.expectView(mostlyRed, "page 1 does not show its picture");

    if (HWND dialog = run.open(IDM_JUMP_TO_PAGE)) {
        findings.expectText("jump dialog caption", ViewerProcess::windowText(dialog),
                            "Jump to a page");
        findings.expectText("entry field", ViewerProcess::controlText(dialog, IDC_DIALOG_ENTRY),
                            "1");
        // Text 17, then the range of pages.
        findings.expectText("prompt", ViewerProcess::controlText(dialog, IDC_DIALOG_PROMPT),
                            "To which page would you like to jump? ( 1 - 47 )");
        findings.expectText("Ok button", ViewerProcess::controlText(dialog, IDC_DIALOG_OK), "&Ok");
        findings.expectText("Cancel button", ViewerProcess::controlText(dialog, IDC_DIALOG_CANCEL),
                            "&Cancel");
        for (const char* refused : {"48", "0", "-3", "abc", "", "   ", "-0.5"}) {
            run.refuse(dialog, refused);
        }
        run.finish(dialog, "12.7", IDC_DIALOG_OK);
    }
    run.expectStatus(pageStatus(12), "after \"12.7\"");

    // From here on each page drawn anew shows blue.
    if (!writeSolidBitmap(picture, kBlue)) findings.add("cannot rewrite the picture");
    if (HWND dialog = run.open(IDT_JUMP_TO_PAGE)) run.finish(dialog, " 5abc", IDC_DIALOG_OK);
    run.expectStatus(pageStatus(5), "after \" 5abc\"");
    run.expectView(mostlyBlue, "page 5 not drawn after the jump");

    // Red again on disk: a page drawn now would turn red.
    if (!writeSolidBitmap(picture, kRed)) findings.add("cannot rewrite the picture");
    if (HWND dialog = run.open(IDM_JUMP_TO_PAGE)) run.finish(dialog, "30", IDC_DIALOG_CANCEL);
    run.expectStatus(pageStatus(5), "after Cancel");
    run.expectView(mostlyBlue, "page drawn again after Cancel", kSettleMs);
    if (HWND dialog = run.open(IDM_JUMP_TO_PAGE)) run.finish(dialog, "5", IDC_DIALOG_OK);
    run.expectStatus(pageStatus(5), "after a jump to the page shown");
    run.expectView(mostlyBlue, "page drawn again after a jump to the page shown", kSettleMs);
    // A change of size draws the page: the picture on disk was red all along.
    SetWindowPos(main, HWND_TOP, 0, 0, 820, 640, SWP_SHOWWINDOW);
    run.expectView(mostlyRed,
                   "a resize does not draw the page again, so the checks above "
                   "prove nothing");

    closeViewer(viewer, main, findings);
    return findings.text();
}

// One start per password case, named after it, then the jump dialog.
std::vector<E2eCase> allCases() {
    std::vector<E2eCase> cases;
    for (const PasswordCase& c : kPasswordCases) {
        cases.push_back({std::string("password_") + c.name,
                         [&c](const std::string& program) { return runPasswordCase(c, program); }});
    }
    cases.push_back({"jump_dialog", jumpDialog});
    return cases;
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    return zuvo::runE2eCases(argc, argv, zuvo::allCases());
}
