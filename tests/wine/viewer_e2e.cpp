// End-to-end cases of the viewer's start-up: each starts zuvo.exe as its own
// process on files made here, answers whatever dialog it shows (or closes the
// document's main window), and checks what it showed, how it ended and which
// files are left.
//
//   zuvo_viewer_e2e <path of zuvo.exe> [case ...]   (no case: all of them)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "format/document_writer.h"
#include "format/viewer_package.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/packaged_document.h"
#include "tests/wine/viewer_process.h"
#include "viewer/viewer_ids.h"
#include "win32/unique_handle.h"
#include "win32/win32_file_access.h"
#include "win32/win32_file_source.h"

namespace zuvo {
namespace {

constexpr char kDefaultCaption[] = "zuvo Print and Preview";
constexpr char kOpenDialogTitle[] = "Open zuvo Document";
constexpr char kNotADocument[] = "\rThis file isn't a zuvo document.";
// Controls of the Explorer-style open dialog.
constexpr int kFileNameField = 0x47C;
constexpr int kReadOnlyBox = 0x410;
constexpr char kDocumentTitle[] = "End-to-end document";

// What the viewer must show first. It selects the check in run(), and with it the button or
// command that ends the viewer.
enum class Shows { Message, OpenDialog, MainWindow };

// One run of the viewer: what to start and what must come of it.
struct Scenario {
    std::string program;
    std::string arguments;
    Shows shows = Shows::Message;
    std::string message;  // the message box text, for Shows::Message
    // 0 fits a cancelled open dialog and a closed main window; expectMessage sets 1.
    DWORD exitCode = 0;
    // Both lists are looked at after the viewer has ended, so what it deletes while closing is
    // already gone by then.
    std::vector<std::string> presentAfterwards;
    std::vector<std::string> goneAfterwards;
    // A file the test keeps open, unshared, while the viewer runs.
    UniqueFileHandle heldOpen;
    // Set when preparing the files failed.
    std::string setupError;
};

// Builds a one-page document in memory. Its title is the caption closeMainWindow expects, and the
// delete mark in its header decides whether the viewer should remove the file on closing.
std::vector<uint8_t> validDocument(bool deleteOnClose) {
    DocumentWriter writer;
    writer.header().setTitle(kDocumentTitle);
    writer.header().setDeleteOnClose(deleteOnClose ? 1 : 0);
    writer.newPage();
    writer.font("Arial", 12);
    writer.text(1, 1, "Hello");
    return writer.finish();
}

// A document whose version differs from "300A" only in the case of a letter.
std::vector<uint8_t> lowerCaseVersionDocument(bool deleteMark) {
    std::vector<uint8_t> bytes = validDocument(deleteMark);
    // The version text opens the document, so index 3 is its letter and the file now begins with
    // "300a".
    bytes[3] = 'a';
    return bytes;
}

// Overwrites bytes in place and leaves the rest of the file as it was. The file object goes on
// return, before the viewer is started on the same path.
bool patchFile(const std::string& path, int64_t offset, const std::vector<uint8_t>& bytes) {
    std::unique_ptr<Win32FileSource> file = Win32FileSource::openShared(path);
    return file && file->writable() && file->writeAt(offset, bytes.data(), bytes.size());
}

// A message scenario: the box must show exactly this text, and after OK the viewer must end with
// code 1.
Scenario expectMessage(const std::string& viewer, const std::string& arguments,
                       const std::string& message) {
    Scenario s;
    s.program = viewer;
    s.arguments = arguments;
    s.shows = Shows::Message;
    s.message = message;
    s.exitCode = 1;
    return s;
}

// The check cancels the dialog, after which the viewer must end with the default code 0.
Scenario expectOpenDialog(const std::string& program, const std::string& arguments) {
    Scenario s;
    s.program = program;
    s.arguments = arguments;
    s.shows = Shows::OpenDialog;
    return s;
}

// The document's main window, closed by the test; the viewer then ends with 0.
Scenario expectMainWindow(const std::string& program, const std::string& arguments) {
    Scenario s;
    s.program = program;
    s.arguments = arguments;
    s.shows = Shows::MainWindow;
    return s;
}

// Gives 0 for a package that cannot be opened; the caller counts 0 as a failed setup, as no
// document can start there.
int64_t packageBase(const std::string& package) {
    std::unique_ptr<Win32FileSource> file = Win32FileSource::openRead(package);
    return file ? selfExtractBase(*file) : 0;
}

Scenario missingFile(const TempFolder& folder, const std::string& viewer) {
    // The file is never written, so the path is sure to be missing in the fresh folder.
    std::string name = folder.file("missing.zuv");
    return expectMessage(viewer, name, "Unable to locate file: " + name);
}

Scenario printAllLowerCaseWithSpaces(const TempFolder& folder, const std::string& viewer) {
    std::string name = folder.file("no such folder\\missing report.zuv");
    // The path goes in without quotes. The expected text has all that follows the switch, spaces
    // included, and not the switch itself.
    return expectMessage(viewer, "/pa " + name, "Unable to locate file: " + name);
}

Scenario printAllWithoutName(const TempFolder&, const std::string& viewer) {
    // With no name after it, the switch is expected to be taken as the file name, so the message
    // quotes "/PA".
    return expectMessage(viewer, "/PA", "Unable to locate file: /PA");
}

Scenario installWithExtraWord(const TempFolder&, const std::string& viewer) {
    // The extra word makes the whole argument a file name instead of a switch, and the message has
    // to repeat both words.
    return expectMessage(viewer, "-install extra", "Unable to locate file: -install extra");
}

Scenario lockedFile(const TempFolder& folder, const std::string& viewer) {
    std::string name = folder.file("locked.zuv");
    Scenario s = expectMessage(viewer, name, "Unable to open file: " + name);
    if (!folder.write("locked.zuv", validDocument(false))) s.setupError = "cannot write";
    // Share mode 0 refuses every other open, so the file exists but the viewer cannot read it;
    // this separates "Unable to open" from "Unable to locate". The write has to come first,
    // because OPEN_EXISTING does not create the file.
    s.heldOpen.reset(CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!s.heldOpen) s.setupError = "cannot hold the file open";
    return s;
}

Scenario invalidVersion(const TempFolder& folder, const std::string& viewer) {
    std::string name = folder.file("lower case version.zuv");
    Scenario s = expectMessage(viewer, name, "Invalid File: " + name + kNotADocument);
    if (!folder.write("lower case version.zuv", lowerCaseVersionDocument(false))) {
        s.setupError = "cannot write";
    }
    s.presentAfterwards.push_back(name);
    return s;
}

Scenario invalidWithDeleteMark(const TempFolder& folder, const std::string& viewer) {
    std::string name = folder.file("invalid.zuv");
    Scenario s = expectMessage(viewer, name, "Invalid File: " + name + kNotADocument);
    if (!folder.write("invalid.zuv", lowerCaseVersionDocument(true))) s.setupError = "cannot write";
    // The header asks for deletion, but a file the viewer rejects as invalid must stay on the
    // disk.
    s.presentAfterwards.push_back(name);
    return s;
}

Scenario validDocumentKept(const TempFolder& folder, const std::string& viewer) {
    std::string name = folder.file("valid.zuv");
    Scenario s = expectMainWindow(viewer, name);
    if (!folder.write("valid.zuv", validDocument(false))) s.setupError = "cannot write";
    // The counterpart of deleteOnClose: the same steps with the mark at 0, so the file must
    // survive.
    s.presentAfterwards.push_back(name);
    return s;
}

Scenario deleteOnClose(const TempFolder& folder, const std::string& viewer) {
    std::string name = folder.file("delete me.zuv");
    Scenario s = expectMainWindow(viewer, name);
    if (!folder.write("delete me.zuv", validDocument(true))) s.setupError = "cannot write";
    s.goneAfterwards.push_back(name);
    return s;
}

// Names no ANSI code page holds: the viewer takes its command line as wide
// text, so it reaches the file (and names it whole when it cannot).
const std::string kCyrillicName = "\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82";  // отчёт
// Written as UTF-8 bytes, so the encoding of the source file does not matter; these six bytes make
// two characters.
const std::string kChineseName = "\xE5\xA0\xB1\xE5\x91\x8A";                   // 報告

Scenario missingFileNamedInAnyScript(const TempFolder& folder, const std::string& viewer) {
    // The folder is never made either, so the message must carry one script from the folder and
    // the other from the file name.
    std::string name = folder.file(kChineseName + "\\" + kCyrillicName + ".zuv");
    return expectMessage(viewer, name, "Unable to locate file: " + name);
}

Scenario deleteOnCloseNamedInAnyScript(const TempFolder& folder, const std::string& viewer) {
    std::string file = kCyrillicName + " " + kChineseName + ".zuv";
    std::string name = folder.file(file);
    Scenario s = expectMainWindow(viewer, name);
    if (!folder.write(file, validDocument(true))) s.setupError = "cannot write";
    s.goneAfterwards.push_back(name);
    return s;
}

Scenario noArgument(const TempFolder&, const std::string& viewer) {
    return expectOpenDialog(viewer, "");
}

Scenario onlySpaces(const TempFolder&, const std::string& viewer) {
    // Four blanks must act like no argument at all, and not be looked up as a file.
    return expectOpenDialog(viewer, "    ");
}

Scenario packageShowsItsDocument(const TempFolder& folder, const std::string& viewer) {
    // The embedded document carries the delete mark on purpose: closing it must not remove the
    // package, which is checked below.
    std::string package = writePackagedDocument(folder, viewer, validDocument(true));
    Scenario s = expectMainWindow(package, "");
    if (package.empty()) s.setupError = "cannot write the package";
    s.presentAfterwards.push_back(package);
    return s;
}

// The package finds itself by its own name, whatever script that is in.
Scenario packageNamedInAnyScript(const TempFolder& folder, const std::string& viewer) {
    std::string package =
        writePackagedDocument(folder, viewer, validDocument(true), kChineseName + ".exe");
    Scenario s = expectMainWindow(package, "");
    if (package.empty()) s.setupError = "cannot write the package";
    s.presentAfterwards.push_back(package);
    return s;
}

Scenario packageWithDamagedHeader(const TempFolder& folder, const std::string& viewer) {
    std::string package = writePackagedDocument(folder, viewer, validDocument(false));
    Scenario s = expectMessage(package, "", "Invalid File: " + package + kNotADocument);
    int64_t base = packageBase(package);
    // Changes only the version at the start of the embedded document. The trailer stays whole, so
    // the viewer still finds the document and then refuses it, naming the package as the file.
    if (package.empty() || base == 0 || !patchFile(package, base, {'3', '0', '0', 'B'})) {
        s.setupError = "cannot damage the package";
    }
    s.presentAfterwards.push_back(package);
    return s;
}

Scenario packageWithZeroTrailer(const TempFolder& folder, const std::string& viewer) {
    std::string package = writePackagedDocument(folder, viewer, validDocument(false));
    Scenario s = expectOpenDialog(package, "");
    std::unique_ptr<Win32FileSource> file = Win32FileSource::openRead(package);
    // The trailer sits at the very end of the file. The -1 for a package that did not open, and a
    // file no longer than its trailer, are both caught by the test for trailer <= 0.
    int64_t trailer = file ? file->size() - kTrailerSize : -1;
    // Closes the reader before patchFile opens the same file for writing.
    file.reset();
    // With zeros there the package must behave like the plain viewer started without an argument,
    // hence the open dialog.
    if (package.empty() || trailer <= 0 || !patchFile(package, trailer, {0, 0, 0, 0})) {
        s.setupError = "cannot zero the trailer";
    }
    return s;
}

struct Case {
    const char* name;
    // Every preparing function has this one signature, which is why some of them leave the folder
    // unnamed.
    Scenario (*prepare)(const TempFolder& folder, const std::string& viewer);
};

// A preparing function runs only when it is entered here; the name is the one given to the runner
// for its case.
const Case kCases[] = {
    {"missing_file", missingFile},
    {"print_all_lower_case_path_with_spaces", printAllLowerCaseWithSpaces},
    {"print_all_without_name", printAllWithoutName},
    {"install_with_extra_word", installWithExtraWord},
    {"locked_file", lockedFile},
    {"invalid_version", invalidVersion},
    {"invalid_with_delete_mark", invalidWithDeleteMark},
    {"valid_document", validDocumentKept},
    {"delete_on_close", deleteOnClose},
    {"missing_file_named_in_any_script", missingFileNamedInAnyScript},
    {"delete_on_close_named_in_any_script", deleteOnCloseNamedInAnyScript},
    {"no_argument", noArgument},
    {"only_spaces", onlySpaces},
    {"package_shows_its_document", packageShowsItsDocument},
    {"package_named_in_any_script", packageNamedInAnyScript},
    {"package_with_damaged_header", packageWithDamagedHeader},
    {"package_with_zero_trailer", packageWithZeroTrailer},
};

// Compares caption and text exactly. OK is pressed even after a mismatch, so that the viewer can
// end and run() can still check its exit code and files.
void checkMessageBox(HWND dialog, const Scenario& s, Findings& findings) {
    DialogTexts seen = ViewerProcess::messageBoxTexts(dialog);
    if (seen.caption != kDefaultCaption) findings.add("caption \"" + seen.caption + "\"");
    if (seen.text != s.message) {
        findings.add("text \"" + visible(seen.text) + "\", expected \"" + visible(s.message) +
                     "\"");
    }
    ViewerProcess::press(dialog, IDOK);
}

void checkOpenDialog(HWND dialog, Findings& findings) {
    std::string caption = ViewerProcess::windowText(dialog);
    if (caption != kOpenDialogTitle) findings.add("dialog caption \"" + caption + "\"");
    std::string fileName = ViewerProcess::controlText(dialog, kFileNameField);
    if (fileName != "*.zuv") findings.add("file name field \"" + fileName + "\"");
    // When the dialog has no such control, GetDlgItem gives null and IsWindowVisible is false, so
    // a missing box passes like a hidden one.
    if (IsWindowVisible(GetDlgItem(dialog, kReadOnlyBox))) findings.add("read-only box shown");
    ViewerProcess::press(dialog, IDCANCEL);
}

void closeMainWindow(ViewerProcess& viewer, DWORD timeout, Findings& findings) {
    HWND window = viewer.waitForMainWindow(timeout);
    if (window == nullptr) {
        // The wait is already used up, so this only asks whether a dialog is there now. Its text
        // goes into the finding, as it usually tells why no main window came.
        HWND dialog = viewer.waitForDialog(0);
        if (dialog != nullptr) {
            DialogTexts seen = ViewerProcess::messageBoxTexts(dialog);
            findings.add("dialog \"" + seen.caption +
                         "\" instead of the main window: " + visible(seen.text));
            ViewerProcess::press(dialog, IDOK);
        } else {
            findings.add(viewer.waitForEnd(0) ? "ended without a main window"
                                              : "no main window within the wait");
        }
        // No close command is sent on this path; run() waits for the end and terminates a viewer
        // that is still there.
        return;
    }
    std::string caption = ViewerProcess::windowText(window);
    if (caption != kDocumentTitle) findings.add("main window caption \"" + caption + "\"");
    // Posted and not sent, so the test does not hang on the viewer's reply; the end is awaited in
    // run().
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDM_CLOSE, 0), 0);
}

// Runs one scenario; returns the empty text on success, else what went wrong.
std::string run(Scenario& s, const std::string& workingDirectory) {
    if (!s.setupError.empty()) return "setup: " + s.setupError;
    ViewerProcess viewer;
    if (!viewer.start(s.program, s.arguments, workingDirectory)) {
        return "cannot start " + s.program + " (error " + std::to_string(GetLastError()) + ")";
    }
    DWORD timeout = stepTimeoutMs();
    Findings findings;
    if (s.shows == Shows::MainWindow) {
        closeMainWindow(viewer, timeout, findings);
    } else {
        HWND dialog = viewer.waitForDialog(timeout);
        // Tells a viewer that ended early from one that is still running but shows nothing.
        if (dialog == nullptr) {
            findings.add(viewer.waitForEnd(0) ? "ended without a dialog"
                                              : "no dialog within the wait");
        } else if (s.shows == Shows::Message) {
            checkMessageBox(dialog, s, findings);
        } else {
            checkOpenDialog(dialog, findings);
        }
    }
    // The exit code and the files mean something only after the viewer has ended by itself. A
    // terminated one is reported with the findings so far, and those checks are left out.
    if (!viewer.waitForEnd(timeout)) {
        viewer.terminate();
        findings.add("did not end, terminated");
        return findings.text();
    }
    if (viewer.exitCode() != s.exitCode) {
        findings.add("exit code " + std::to_string(viewer.exitCode()) + ", expected " +
                     std::to_string(s.exitCode));
    }
    // The hold had to last for the whole run; it is let go before the files are looked at.
    s.heldOpen.reset();
    for (const std::string& name : s.presentAfterwards) {
        if (!normalFileExists(name)) findings.add(name + " is gone");
    }
    for (const std::string& name : s.goneAfterwards) {
        if (normalFileExists(name)) findings.add(name + " is left");
    }
    return findings.text();
}

// Each case gets a temporary folder of its own for its files.
std::vector<E2eCase> e2eCases() {
    std::vector<E2eCase> cases;
    for (const Case& c : kCases) {
        cases.push_back({c.name, [c](const std::string& viewer) {
                             // Declared before the scenario and so destroyed after it: a file the
                             // scenario still holds open is closed before the folder is removed.
                             TempFolder folder;
                             if (!folder.created())
                                 return std::string("cannot make a temporary folder");
                             Scenario scenario = c.prepare(folder, viewer);
                             return run(scenario, folder.path());
                         }});
    }
    return cases;
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    // Building the list prepares nothing yet; each case makes its files when its function is
    // called.
    return zuvo::runE2eCases(argc, argv, zuvo::e2eCases());
}
