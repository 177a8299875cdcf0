// End-to-end cases of saving and of the file-type registration: zuvo.exe
// runs as its own process; the driver answers its save dialog from outside,
// opens what was saved in new viewers, runs the registration switches and
// reads Wine's registry (shared by every process of the prefix) itself.
//
//   zuvo_output_e2e <path of zuvo.exe> [case ...]
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "format/document_reader.h"
#include "format/document_writer.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/class_registry.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/file_names.h"
#include "tests/wine/main_window_driver.h"
#include "tests/wine/packaged_document.h"
#include "tests/wine/saving_viewer.h"
#include "tests/wine/stored_marks.h"
#include "tests/wine/viewer_process.h"
#include "tests/wine/viewer_runs.h"
#include "viewer/viewer_ids.h"
#include "win32/win32_file_access.h"
#include "win32/win32_file_source.h"

namespace zuvo {
namespace {

const std::string kTypeName = "zuvo Print Preview Document";
const std::string kOpenCommandKey = kTypeName + "\\shell\\open\\command";
const std::string kPrintCommandKey = kTypeName + "\\shell\\print\\command";
const std::string kDefaultCaption = "zuvo Print and Preview";
const std::string kTitle = "Output test";

// ---- The registry, as the shell would read it ----

std::string shown(const std::optional<std::string>& value) {
    return value ? *value : "(absent)";
}

void expectClassDefault(Findings& f, const std::string& path, const std::string& expected) {
    f.expectText("HKCR\\" + path, shown(classDefault(path)), expected);
}

// The four values a registration for program writes.
void expectRegisteredFor(Findings& f, const std::string& program) {
    expectClassDefault(f, ".zuv", kTypeName);
    expectClassDefault(f, kTypeName, kTypeName);
    expectClassDefault(f, kOpenCommandKey, "\"" + program + "\" %1");
    expectClassDefault(f, kPrintCommandKey, "\"" + program + "\" -PA %1");
}

// A run that should end showing exactly this message with the default caption.
void expectMessageRun(Findings& f, const std::string& program, const std::string& arguments,
                      const std::string& folder, const std::string& message) {
    ViewerRun run = runToEnd(program, arguments, folder, f);
    std::string what = "\"" + arguments + "\"";
    if (!run.message) {
        f.add(what + " showed no message");
        return;
    }
    f.expectText(what + " caption", run.message->caption, kDefaultCaption);
    f.expectText(what + " message", run.message->text, message);
}

void expectSilentRun(Findings& f, const std::string& program, const std::string& arguments,
                     const std::string& folder) {
    ViewerRun run = runToEnd(program, arguments, folder, f);
    if (run.message) f.add("\"" + arguments + "\" showed \"" + visible(run.message->text) + "\"");
}

// ---- Documents and what their files hold ----

std::vector<uint8_t> outputDocument() {
    DocumentWriter writer;
    writer.header().setTitle(kTitle);
    writer.header().setSaveAllowed(1);
    writer.header().setMailAllowed(1);
    writer.header().setFaxAllowed(1);
    writer.header().setDeleteOnClose(1);
    for (int page = 1; page <= 2; ++page) {
        writer.newPage();
        writer.font("Arial", 24, ZUVO_FONTBOLD, RGB(200, 0, 0));
        writer.text(0.7f, 1.0f, "Page " + std::to_string(page));
    }
    return writer.finish();
}

void expectMarks(Findings& f, const std::string& what, const StoredMarks& seen, int32_t savedCopy,
                 int16_t deleteOnClose) {
    expectStoredMarks(f, what, seen, kTitle, 2, savedCopy, deleteOnClose);
}

// ---- Saving through the viewer's dialog ----

void expectNoOutputCommands(Findings& f, const WindowSnapshot& s, const std::string& what) {
    f.expectTrue(what + ": no Print in the menu", s.menuItem(IDM_PRINT) != nullptr);
    for (UINT id : {IDM_EMAIL, IDM_FAX, IDM_SAVE}) {
        if (s.menuItem(id) != nullptr) f.add(what + ": menu offers " + std::to_string(id));
    }
    for (int id : {IDT_EMAIL, IDT_FAX, IDT_SAVE}) {
        if (s.button(id) != nullptr) f.add(what + ": toolbar offers " + std::to_string(id));
    }
}

// Opens a saved file in a viewer of its own: the document's title, no
// output commands; the file stays after the viewer ends.
void expectOpensWithoutOutput(Findings& f, const std::string& program, const std::string& arguments,
                              const std::string& folder, const std::string& savedFile,
                              const std::string& what) {
    MainWindowDriver driver(stepTimeoutMs());
    std::string error;
    if (!startViewer(driver, program, arguments, folder, error)) {
        f.add(what + ": " + error);
        return;
    }
    WindowSnapshot s;
    if (!driver.snapshot(s, error)) {
        f.add(what + ": snapshot: " + error);
    } else {
        f.expectText(what + " caption", s.caption, kTitle);
        expectNoOutputCommands(f, s, what);
    }
    if (!driver.close(error)) f.add(what + ": " + error);
    f.expectTrue(what + ": the file is gone after its viewer ended", normalFileExists(savedFile));
}

std::string savingThroughTheDialog(const std::string& viewer) {
    Findings f;
    RegistrationRemoved registry;
    TempFolder folder;
    if (!folder.created() || !folder.write("document.zuv", outputDocument()))
        return "cannot write the document";
    std::string document = folder.file("document.zuv");
    std::string copy = folder.file("Copy.ZuV");
    std::string package = folder.file("Viewer.eXe");
    {
        SavingViewer original(folder.path(), document, kTitle, 2, f);
        if (!original.start(viewer)) return f.text();
        WindowSnapshot s;
        std::string error;
        if (!original.driver().snapshot(s, error)) return "snapshot: " + error;
        if (s.menuItem(IDM_SAVE) == nullptr || s.button(IDT_SAVE) == nullptr)
            return "the original offers no Save; nothing to test";

        std::optional<DialogTexts> message;
        // Bare names: the dialog starts in the viewer's current directory.
        if (original.save(IDM_SAVE, "Copy.ZuV", message) && message)
            f.add("saving Copy.ZuV showed \"" + visible(message->text) + "\"");
        message.reset();
        if (original.save(IDT_SAVE, "Viewer.eXe", message) && message)
            f.add("saving Viewer.eXe showed \"" + visible(message->text) + "\"");
        message.reset();
        if (original.save(IDM_SAVE, "report.pdf", message)) {
            if (!message) {
                f.add("report.pdf gave no message");
            } else {
                f.expectText("report.pdf caption", message->caption, kTitle);
                f.expectText("report.pdf message", message->text,
                             "Invalid file name: " + folder.file("report.pdf") +
                                 "\rFile must have an .EXE extension");
            }
        }
        message.reset();
        if (original.save(IDT_SAVE, "", message) && message)
            f.add("cancelling showed \"" + visible(message->text) + "\"");
        if (original.messageBox() != nullptr) f.add("a message box is still open");

        f.expectText("files after saving", folderListing(folder.path()),
                     "copy.zuv document.zuv viewer.exe");
        expectMarks(f, "Copy.ZuV", readStoredMarks(copy, false), 1, 0);
        StoredMarks inside = readStoredMarks(package, true);
        f.expectTrue("Viewer.eXe has no document base", inside.base > 0);
        // The viewer packs its own program: a 64-bit viewer makes 64-bit ones.
        f.expectNumber("Viewer.eXe's machine", programMachine(package), kBuildMachine);
        f.expectNumber("the viewer's machine", programMachine(viewer), kBuildMachine);
        expectMarks(f, "Viewer.eXe's document", inside, 1, 0);

        if (!original.driver().close(error)) f.add("closing the original: " + error);
        f.expectTrue("the original (deleteOnClose 1) is still there after its viewer ended",
                     !normalFileExists(document));
    }
    expectOpensWithoutOutput(f, viewer, copy, folder.path(), copy, "Copy.ZuV");
    expectOpensWithoutOutput(f, package, "", folder.path(), package, "Viewer.eXe");
    expectMarks(f, "Viewer.eXe's document after it ran", readStoredMarks(package, true), 1, 0);
    return f.text();
}

// ---- Registration ----

std::string copyViewerInto(const std::string& viewer, const std::string& folder) {
    if (!CreateDirectoryA(folder.c_str(), nullptr)) return "";
    std::string copy = folder + "\\zuvo.exe";
    return CopyFileA(viewer.c_str(), copy.c_str(), FALSE) ? copy : "";
}

std::string report(const std::string& program, const std::string& print) {
    return "Registry Settings for the .zuv extension\r\rProgram Name: " + kTypeName + "\rOpen: \"" +
           program + "\" %1\rPrint: " + print;
}

std::string installFromAFolderWithSpaces(const std::string& viewer) {
    Findings f;
    RegistrationRemoved registry;
    TempFolder folder;
    std::string program = copyViewerInto(viewer, folder.file("zuvo viewer dir"));
    if (program.empty()) return "cannot copy the viewer";

    expectSilentRun(f, program, "-install", folder.path());
    expectRegisteredFor(f, program);
    expectMessageRun(f, program, "-SHOWREG", folder.path(),
                     report(program, "\"" + program + "\" -PA %1"));

    RegDeleteKeyA(HKEY_CLASSES_ROOT, kPrintCommandKey.c_str());
    if (classKeyExists(kPrintCommandKey)) return "cannot delete the print command key";
    expectMessageRun(f, program, "/showreg", folder.path(), report(program, "Unable to open key"));
    // The report reads; it repairs nothing.
    f.expectText("print command after the report", shown(classDefault(kPrintCommandKey)),
                 "(absent)");
    return f.text();
}

std::string switchMessages(const std::string& viewer) {
    Findings f;
    RegistrationRemoved registry;
    TempFolder folder;
    if (!setClassDefault(".zuv", "   ")) return "cannot set .zuv";

    expectMessageRun(f, viewer, "-SHOWREG", folder.path(),
                     ".zuv extension IS NOT REGISTERED. Run zuvo.exe -install to register it.");
    expectClassDefault(f, ".zuv", "   ");
    f.expectTrue("-SHOWREG made the type key", !classKeyExists(kTypeName));

    expectMessageRun(f, viewer, "-installverbose", folder.path(),
                     "zuvo documents has been registered");
    expectRegisteredFor(f, viewer);

    expectMessageRun(f, viewer, "-install foo", folder.path(),
                     "Unable to locate file: -install foo");
    return f.text();
}

void startAndClose(Findings& f, const std::string& program, const std::string& arguments,
                   const std::string& folder, const std::string& what) {
    MainWindowDriver driver(stepTimeoutMs());
    std::string error;
    if (!startViewer(driver, program, arguments, folder, error)) {
        f.add(what + ": " + error);
        return;
    }
    f.expectText(what + " caption", ViewerProcess::windowText(driver.window()), kTitle);
    if (!driver.close(error)) f.add(what + ": " + error);
}

std::string plainStartRegistersSilently(const std::string& viewer) {
    Findings f;
    RegistrationRemoved registry;
    TempFolder folder;
    std::vector<uint8_t> bytes = outputDocument();
    if (!folder.write("first.zuv", bytes) || !folder.write("second.zuv", bytes))
        return "cannot write the documents";

    startAndClose(f, viewer, folder.file("first.zuv"), folder.path(), "plain start");
    expectRegisteredFor(f, viewer);

    // Registered already (for another program): a plain start leaves it be.
    const std::string elsewhere = "\"C:\\elsewhere\\zuvo.exe\" %1";
    if (!setClassDefault(kOpenCommandKey, elsewhere)) return "cannot set the open command";
    startAndClose(f, viewer, folder.file("second.zuv"), folder.path(), "start when registered");
    expectClassDefault(f, kOpenCommandKey, elsewhere);
    return f.text();
}

std::string packageNeverRegisters(const std::string& viewer) {
    Findings f;
    RegistrationRemoved registry;
    TempFolder folder;
    const std::string package = writePackagedDocument(folder, viewer, outputDocument());
    if (package.empty()) return "cannot write the package";

    startAndClose(f, package, "", folder.path(), "package");
    f.expectText("HKCR\\.zuv after the package ran", shown(classDefault(".zuv")), "(absent)");
    f.expectTrue("the package made the type key", !classKeyExists(kTypeName));
    f.expectTrue("the package is gone", normalFileExists(package));
    return f.text();
}

const std::vector<E2eCase> kCases = {
    {"saving_through_the_dialog", savingThroughTheDialog},
    {"install_from_a_folder_with_spaces", installFromAFolderWithSpaces},
    {"switch_messages", switchMessages},
    {"plain_start_registers_silently", plainStartRegistersSilently},
    {"package_never_registers", packageNeverRegisters},
};

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    return zuvo::runE2eCases(argc, argv, zuvo::kCases);
}
