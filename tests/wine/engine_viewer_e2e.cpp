// End-to-end cases of the engine starting the viewer: this program calls
// zuvo32.dll as an application does and then works the viewer the engine
// started. It holds no handle of that viewer; it finds it by its window, a
// visible top-level window of another process with the page area and the
// document's title as its caption. Every case uses titles of its own and
// ends every viewer it caused.
//
//   zuvo_engine_viewer_e2e <path of zuvo.exe> [case ...]   (no case: all of them)
//
// print_without_dialog leaves the job's title (job.txt) and its pages
// (pages.txt) in the folder ZUVO_PRINT_WORK_DIR names, for
// check_printed_pdf.sh --no-ink.
//
// ZUVO_REGISTERED_VIEWER names a viewer of the other bitness (a 64-bit
// engine with the 32-bit viewer, or the other way round): that viewer
// registers .zuv with its own /INSTALL for the whole run, in its own view of
// the registry, and every viewer the engine starts must be that program.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/include/zuvo32.h"
#include "format/unicode_text.h"
#include "output/core/registration_texts.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/class_registry.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/file_names.h"
#include "tests/wine/print_job_notes.h"
#include "tests/wine/started_viewers.h"
#include "tests/wine/stored_marks.h"
#include "tests/wine/viewer_controls.h"
#include "tests/wine/viewer_process.h"
#include "tools/sample_documents.h"
#include "viewer/viewer_ids.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace zuvo {
namespace {

constexpr DWORD kPollMs = 50;
constexpr ZvInt kLetter = 1;
constexpr ZvInt kPortrait = 0;
constexpr ZvInt kAutomaticBin = 7;

// ---- Names and files ----

// One spelling of a path, so two names of the same file compare equal.
std::string canonicalPath(const std::string& path) {
    char full[MAX_PATH * 2] = {};
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    std::string result = length > 0 && length < sizeof full ? std::string(full, length) : path;
    char longer[MAX_PATH * 2] = {};
    length = GetLongPathNameA(result.c_str(), longer, sizeof longer);
    if (length > 0 && length < sizeof longer) result.assign(longer, length);
    return lowerCase(result);
}

// Titles no earlier case or run has used: viewers and print jobs are found
// by them.
std::string uniqueTitle(const std::string& what) {
    static int serial = 0;
    return "zuvo engine " + what + " " + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(GetTickCount()) + "-" + std::to_string(++serial);
}

// ---- Viewer processes ----

std::string programOf(HANDLE process) {
    char path[MAX_PATH * 2] = {};
    DWORD size = sizeof path;
    if (!QueryFullProcessImageNameA(process, 0, path, &size)) return {};
    return std::string(path, size);
}

// The viewer of the other bitness the run registers, or empty.
const std::string& registeredViewer() {
    static const std::string viewer = [] {
        const char* named = std::getenv("ZUVO_REGISTERED_VIEWER");
        return named == nullptr ? std::string() : windowsPath(named);
    }();
    return viewer;
}

// In a run with a registered viewer, a finding unless the process runs it.
void expectRegisteredViewer(HANDLE process, Findings& findings) {
    if (registeredViewer().empty()) return;
    findings.expectText("viewer program", canonicalPath(programOf(process)),
                        canonicalPath(registeredViewer()));
}

bool isViewerWindowOfOther(HWND window) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    return owner != GetCurrentProcessId() && IsWindowVisible(window) &&
           GetDlgItem(window, IDC_PAGE_AREA) != nullptr;
}

struct TitleSearch {
    const std::string* title;
    HWND found;
    std::vector<std::string> others;  // captions of other viewers' windows
};

BOOL CALLBACK findTitledViewer(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<TitleSearch*>(parameter);
    if (!isViewerWindowOfOther(window)) return TRUE;
    std::string caption = ViewerProcess::windowText(window);
    if (caption != *search->title) {
        search->others.push_back(caption);
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

TitleSearch searchViewerWindows(const std::string& title) {
    TitleSearch search = {&title, nullptr, {}};
    EnumWindows(findTitledViewer, reinterpret_cast<LPARAM>(&search));
    return search;
}

// Waits (pumping: a viewer in build mode sends to a window of this thread
// before it shows) for the viewer window titled so.
bool waitForStartedViewer(const std::string& title, StartedViewer& viewer, Findings& findings) {
    TitleSearch search;
    pumpUntil([&] { return (search = searchViewerWindows(title)).found != nullptr; },
              stepTimeoutMs());
    if (search.found == nullptr) {
        std::string others;
        for (const std::string& caption : search.others) others += " \"" + caption + "\"";
        findings.add("no viewer window titled \"" + title + "\"" +
                     (others.empty() ? "" : " (other viewer windows:" + others + ")"));
        return false;
    }
    viewer.window = search.found;
    GetWindowThreadProcessId(viewer.window, &viewer.id);
    viewer.process.reset(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, viewer.id));
    if (!viewer.process) {
        findings.add("cannot open the viewer's process");
        return false;
    }
    expectRegisteredViewer(viewer.process.get(), findings);
    return true;
}

bool processEnded(HANDLE process) {
    return WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
}

// Waits (pumping) for the status bar to read expected.
void expectStatus(HWND window, const std::string& expected, const std::string& when,
                  Findings& findings) {
    std::string seen;
    pumpUntil([&] { return (seen = statusText(window)) == expected; }, stepTimeoutMs());
    findings.expectText("status " + when, seen, expected);
}

std::string zoomBoxText(HWND window) {
    HWND box = toolbarControl(window, IDC_ZOOM_BOX);
    char text[256] = {};
    DWORD_PTR length = 0;
    if (box == nullptr ||
        !SendMessageTimeoutA(box, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                             SMTO_NORMAL, stepTimeoutMs(), &length))
        return "<no zoom box>";
    return text;
}

// ---- Writing documents through the engine ----

void expectOk(const std::string& call, ZvInt result, Findings& findings) {
    findings.expectNumber(call, result, ZV_OK);
}

ZvInt startDocument(const std::string& title, const std::string& file, ZvInt options,
                    Findings& findings) {
    ZvInt handle = zvStartDoc(0, title.c_str(), file.c_str(), ZV_INCH, kLetter, kPortrait,
                              kAutomaticBin, options);
    if (handle < 1) findings.add("zvStartDoc gave " + std::to_string(handle));
    return handle;
}

// Text on the page the document is on.
void writePage(ZvInt handle, int number, Findings& findings) {
    expectOk("zvFont", zvFont(handle, 0, 12.0f, 0, "Arial"), findings);
    std::string text = "Page " + std::to_string(number);
    expectOk("zvText", zvText(handle, 1.0f, 1.0f, 0, text.c_str()), findings);
}

void newPage(ZvInt handle, Findings& findings) {
    expectOk("zvNewPage", zvNewPage(handle, kLetter, kPortrait, kAutomaticBin), findings);
}

// Pages 1 to count, the first holding one bookmark.
void writePages(ZvInt handle, int count, const std::string& bookmark, Findings& findings) {
    for (int page = 1; page <= count; ++page) {
        if (page > 1) newPage(handle, findings);
        writePage(handle, page, findings);
        if (page == 1 && !bookmark.empty())
            expectOk("zvBookmark", zvBookmark(handle, bookmark.c_str()), findings);
    }
}

// ---- The registration of .zuv ----

std::string registeredOpenCommand() {
    return classDefault(std::string(kDocumentTypeName) + kOpenCommandKey).value_or("");
}

// The folder of the engine DLL this program uses, with its closing
// backslash; empty when unknown.
std::string engineFolder() {
    char path[MAX_PATH * 2] = {};
    DWORD length = GetModuleFileNameA(GetModuleHandleA(ZUVO_ENGINE_DLL), path, sizeof path);
    if (length == 0 || length >= sizeof path) return {};
    std::string engine(path, length);
    size_t slash = engine.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : engine.substr(0, slash + 1);
}

// The zuvo.exe beside the engine DLL this program uses.
std::string programBesideEngine() {
    const std::string folder = engineFolder();
    return folder.empty() ? std::string() : folder + kViewerProgram;
}

// ---- The cases ----

// A document ended with "view" shows in a viewer; "+4" makes the viewer
// delete the file when it ends.
std::string viewAndDelete(const std::string& /*viewer*/) {
    struct Row {
        const char* name;
        bool tempFile;  // "" as the file name: the engine's choice
        ZvInt endOptions;
        bool fileStays;
    };
    const Row rows[] = {
        {"temporary file, view and delete", true, ZV_END_VIEW | ZV_END_DELETE, false},
        {"named file, view", false, ZV_END_VIEW, true},
    };
    Findings findings;
    for (const Row& row : rows) {
        Findings f;
        TempFolder folder;
        ViewerWatch watch;
        const std::string title = uniqueTitle("view");
        const std::vector<std::string> before = tempDocuments();
        std::string path = row.tempFile ? std::string() : folder.file("viewed.zuv");
        ZvInt handle = startDocument(title, path, 0, f);
        if (handle < 1) {
            findings.addRow(row.name, f);
            continue;
        }
        if (row.tempFile) path = newTempDocument(before, f);
        writePages(handle, 3, "Opening", f);
        expectOk("zvEndDoc", zvEndDoc(handle, row.endOptions), f);
        StartedViewer viewer;
        if (waitForStartedViewer(title, viewer, f)) {
            expectStatus(viewer.window, "Page 1 of 3       Opening", "when shown", f);
            closeStartedViewer(viewer, f);
        }
        if (!path.empty()) {
            f.expectTrue(row.fileStays ? "file gone after the viewer ended"
                                       : "file still there after the viewer ended",
                         regularFileExists(path) == row.fileStays);
            if (row.tempFile) DeleteFileA(path.c_str());
        }
        findings.addRow(row.name, f);
    }
    return findings.text();
}

// "Close" only writes the file: no viewer comes. The file is complete, and
// "+4" is left for the viewer that opens it later.
// A document whose title, texts and bookmark no ANSI code page holds, in a
// file named so in folders named so (Łukasz\Документы\отчёт.zuv), written
// through the wide calls and through the UTF-8 option: the file is where it
// was asked to be, and the viewer the engine starts shows the title in its
// caption and the bookmark in its status bar.
std::string unicodeDocument(const std::string& /*viewer*/) {
    const std::string folderNames[] = {
        "\xC5\x81ukasz",
        "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B"};
    const std::string bookmark = "\xE6\xA6\x82\xE8\xA6\x81 \xF0\x9F\x93\x84";  // 概要 📄
    Findings findings;
    for (bool utf8Option : {false, true}) {
        const char* row = utf8Option ? "UTF-8 option" : "wide calls";
        Findings f;
        TempFolder base;
        std::string folder = base.path();
        for (const std::string& name : folderNames) {
            folder += "\\" + name;
            CreateDirectoryW(wideChars(wideFromUtf8(folder)), nullptr);
        }
        const std::string path = folder + "\\\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82.zuv";
        const std::string title =
            uniqueTitle("unicode") +
            " \xD0\x9E\xD1\x82\xD1\x87\xD1\x91\xD1\x82 \xE5\xA0\xB1\xE5\x91\x8A";
        ZvInt handle = 0;
        if (utf8Option) {
            handle = zvStartDoc(0, title.c_str(), path.c_str(), ZV_INCH, kLetter, kPortrait,
                                kAutomaticBin, ZV_UTF8_TEXT);
        } else {
            handle = zvStartDocW(0, wideChars(wideFromUtf8(title)), wideChars(wideFromUtf8(path)),
                                 ZV_INCH, kLetter, kPortrait, kAutomaticBin, 0);
        }
        if (handle < 1) {
            f.add("zvStartDoc gave " + std::to_string(handle));
            findings.addRow(row, f);
            continue;
        }
        float y = 1.0f;
        for (const ScriptLine& line : multilingualLines()) {
            const std::string text = utf8FromUtf16(line.text);
            expectOk(line.script,
                     utf8Option ? zvText(handle, 1.0f, y, 0, text.c_str())
                                : zvTextW(handle, 1.0f, y, 0, wideChars(line.text)),
                     f);
            y += 0.5f;
        }
        expectOk("bookmark",
                 utf8Option ? zvBookmark(handle, bookmark.c_str())
                            : zvBookmarkW(handle, wideChars(wideFromUtf8(bookmark))),
                 f);
        expectOk("zvEndDoc", zvEndDoc(handle, ZV_END_VIEW), f);
        f.expectTrue("no file " + path, regularFileExists(path));
        StartedViewer viewer;
        if (waitForStartedViewer(title, viewer, f)) {
            expectStatus(viewer.window, "Page 1 of 1       " + bookmark, "when shown", f);
            closeStartedViewer(viewer, f);
        }
        findings.addRow(row, f);
    }
    return findings.text();
}

std::string closeOnly(const std::string& viewerProgram) {
    struct Row {
        const char* name;
        ZvInt endOptions;
        bool goneAfterViewing;
    };
    const Row rows[] = {
        {"close", ZV_END_CLOSE, false},
        {"close and delete", ZV_END_CLOSE | ZV_END_DELETE, true},
    };
    Findings findings;
    for (const Row& row : rows) {
        Findings f;
        TempFolder folder;
        ViewerWatch watch;
        const std::string title = uniqueTitle("close");
        const std::string path = folder.file("closed.zuv");
        ZvInt handle = startDocument(title, path, 0, f);
        if (handle < 1) {
            findings.addRow(row.name, f);
            continue;
        }
        writePages(handle, 2, "", f);
        expectOk("zvEndDoc", zvEndDoc(handle, row.endOptions), f);
        pumpFor(kNoViewerMs);
        f.expectNumber("viewer processes started", static_cast<long long>(watch.started().size()),
                       0);
        f.expectTrue("a viewer window shows the document",
                     searchViewerWindows(title).found == nullptr);
        if (!regularFileExists(path)) {
            f.add("file gone after zvEndDoc");
            findings.addRow(row.name, f);
            continue;
        }
        ViewerProcess opened;
        if (!opened.start(viewerProgram, path, folder.path())) {
            f.add("cannot start the viewer on the file");
        } else if (HWND window = opened.waitForMainWindow(stepTimeoutMs())) {
            f.expectText("caption", ViewerProcess::windowText(window), title);
            expectStatus(window, "Page 1 of 2       ", "of the closed document", f);
            postCommand(window, IDM_CLOSE);
            if (!opened.waitForEnd(stepTimeoutMs())) f.add("viewer did not end after Close");
            f.expectTrue(
                row.goneAfterViewing ? "file stays after viewing" : "file gone after viewing",
                regularFileExists(path) != row.goneAfterViewing);
        } else {
            f.add("the viewer shows no window for the closed document");
        }
        findings.addRow(row.name, f);
    }
    return findings.text();
}

// The engine starts the viewer through the open command registered for
// .zuv, else the zuvo.exe beside it. A copy of zuvo.exe in another folder
// (a space in its name) registered with /INSTALL tells the two ways apart.
std::string launchesViewer(const std::string& viewerProgram) {
    enum class Registration { None, Copy, CopyGone };
    struct Row {
        const char* name;
        Registration registration;
        bool copyRuns;
    };
    const Row rows[] = {
        {"nothing registered", Registration::None, false},
        {"copy registered", Registration::Copy, true},
        {"registered copy gone", Registration::CopyGone, false},
    };
    const std::string beside = programBesideEngine();
    Findings findings;
    if (beside.empty() || !regularFileExists(beside)) return "no zuvo.exe beside " ZUVO_ENGINE_DLL;
    for (const Row& row : rows) {
        Findings f;
        RegistrationRemoved registration;
        TempFolder folder;
        ViewerWatch watch;
        const std::string copyFolder = folder.file("registered viewer");
        const std::string copy = copyFolder + "\\" + kViewerProgram;
        if (row.registration != Registration::None) {
            ViewerProcess install;
            if (!CreateDirectoryA(copyFolder.c_str(), nullptr) ||
                !CopyFileA(viewerProgram.c_str(), copy.c_str(), TRUE) ||
                !install.start(copy, "/INSTALL", copyFolder) ||
                !install.waitForEnd(stepTimeoutMs())) {
                findings.add(std::string(row.name) + ": cannot register a copy of the viewer");
                continue;
            }
            if (lowerCase(registeredOpenCommand()).find(lowerCase(copy)) == std::string::npos) {
                findings.add(std::string(row.name) + ": /INSTALL registered \"" +
                             registeredOpenCommand() + "\"");
                continue;
            }
            if (row.registration == Registration::CopyGone) DeleteFileA(copy.c_str());
        } else if (classKeyExists(kDocumentExtension)) {
            findings.add(std::string(row.name) + ": .zuv still registered after removing it");
            continue;
        }

        const std::string title = uniqueTitle("launch");
        const std::vector<std::string> before = tempDocuments();
        ZvInt handle = startDocument(title, "", 0, f);
        if (handle < 1) {
            findings.addRow(row.name, f);
            continue;
        }
        const std::string path = newTempDocument(before, f);
        writePages(handle, 1, "", f);
        expectOk("zvEndDoc", zvEndDoc(handle, ZV_END_VIEW | ZV_END_DELETE), f);
        StartedViewer viewer;
        if (waitForStartedViewer(title, viewer, f)) {
            const std::string expected = row.copyRuns ? copy : beside;
            const std::string program = programOf(viewer.process.get());
            f.expectText("viewer program", canonicalPath(program), canonicalPath(expected));
            expectStatus(viewer.window, "Page 1 of 1       ", "when shown", f);
            closeStartedViewer(viewer, f);
        }
        if (!path.empty()) {
            f.expectTrue("file still there after the viewer ended", !regularFileExists(path));
            DeleteFileA(path.c_str());
        }
        findings.addRow(row.name, f);
    }
    return findings.text();
}

// With ZV_PREVIEW_WHILE_BUILDING the viewer shows while the document is
// written and follows each finished page; zvEndDoc completes it.
std::string buildPreview(const std::string& /*viewer*/) {
    Findings f;
    ViewerWatch watch;
    const std::string title = uniqueTitle("preview");
    const std::vector<std::string> before = tempDocuments();
    ZvInt handle = startDocument(title, "", ZV_PREVIEW_WHILE_BUILDING | ZV_ZOOM_FIT_WINDOW, f);
    if (handle < 1) return f.text();
    const std::string path = newTempDocument(before, f);
    StartedViewer viewer;
    if (!waitForStartedViewer(title, viewer, f)) {
        zvEndDoc(handle, ZV_END_CLOSE);
        if (!path.empty()) DeleteFileA(path.c_str());
        return f.text();
    }
    expectStatus(viewer.window, "1 of ?  Building 1", "before any page is finished", f);
    f.expectText("zoom box", zoomBoxText(viewer.window), "Fit Window");
    HWND index = toolbarControl(viewer.window, IDC_INDEX_BOX);
    f.expectTrue("no index box", index != nullptr);
    f.expectTrue("index box shown while building", index != nullptr && !IsWindowVisible(index));

    writePage(handle, 1, f);
    expectOk("zvBookmark", zvBookmark(handle, "Alpha"), f);
    expectOk("zvBookmark", zvBookmark(handle, "Beta"), f);
    for (int page = 2; page <= 4; ++page) {
        newPage(handle, f);
        expectStatus(viewer.window, "1 of ?  Building " + std::to_string(page),
                     "after page " + std::to_string(page) + " was started", f);
        writePage(handle, page, f);
        if (page == 3) expectOk("zvBookmark", zvBookmark(handle, "Gamma"), f);
    }
    expectOk("zvEndDoc", zvEndDoc(handle, ZV_END_VIEW | ZV_END_DELETE), f);
    expectStatus(viewer.window, "Page 1 of 4       Alpha ... Beta", "after zvEndDoc", f);
    f.expectTrue("index box hidden after the build", index != nullptr && IsWindowVisible(index));
    if (index != nullptr)
        f.expectNumber("index entries", SendMessageA(index, CB_GETCOUNT, 0, 0), 4);
    HWND bar = progressBar(viewer.window);
    f.expectTrue("progress bar still shown after the build",
                 bar != nullptr && !IsWindowVisible(bar));
    f.expectNumber("viewer processes", static_cast<long long>(watch.started().size()), 1);
    closeStartedViewer(viewer, f);
    if (!path.empty()) {
        f.expectTrue("file still there after the viewer ended", !regularFileExists(path));
        DeleteFileA(path.c_str());
    }
    return f.text();
}

// The user closes the preview while the document is written. The
// application goes on without running its messages (the engine's own calls
// must take the viewer's notice of closing), and every call still succeeds.
std::string buildPreviewClosed(const std::string& /*viewer*/) {
    constexpr int kMostPages = 200;
    Findings f;
    ViewerWatch watch;
    const std::string title = uniqueTitle("closed preview");
    const std::vector<std::string> before = tempDocuments();
    ZvInt handle = startDocument(title, "", ZV_PREVIEW_WHILE_BUILDING, f);
    if (handle < 1) return f.text();
    const std::string path = newTempDocument(before, f);
    StartedViewer viewer;
    if (waitForStartedViewer(title, viewer, f)) {
        writePage(handle, 1, f);
        newPage(handle, f);
        expectStatus(viewer.window, "1 of ?  Building 2", "after page 2 was started", f);
        postCommand(viewer.window, IDM_CLOSE);
        HANDLE process = viewer.process.get();
        int page = 2;
        const DWORD started = GetTickCount();
        while (!processEnded(process) && page < kMostPages &&
               GetTickCount() - started < stepTimeoutMs()) {
            writePage(handle, page++, f);
            newPage(handle, f);
            Sleep(kPollMs);
        }
        f.expectTrue("viewer did not end while the application kept writing",
                     processEnded(process));
        writePage(handle, page, f);
        expectOk("zvBookmark after the viewer ended", zvBookmark(handle, "Late"), f);
        newPage(handle, f);
        writePage(handle, page + 1, f);
    }
    expectOk("zvEndDoc", zvEndDoc(handle, ZV_END_VIEW | ZV_END_DELETE), f);
    // The user closed the only viewer: the engine deletes the document
    // itself, since no viewer is left to do it, and starts no other.
    pumpFor(kNoViewerMs);
    const bool fileLeft = !path.empty() && regularFileExists(path);
    f.expectTrue("the document is deleted after zvEndDoc 4 when its viewer was closed", !fileLeft);
    f.expectNumber("viewer processes running after zvEndDoc",
                   static_cast<long long>(watch.started().size()), 0);
    if (fileLeft) DeleteFileA(path.c_str());
    return f.text();
}

struct ShownWindows {
    DWORD processId;
    std::vector<std::string> captions;
};

BOOL CALLBACK collectShownWindow(HWND window, LPARAM parameter) {
    auto* shown = reinterpret_cast<ShownWindows*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != shown->processId || !IsWindowVisible(window)) return TRUE;
    const std::string caption = "\"" + ViewerProcess::windowText(window) + "\"";
    if (std::find(shown->captions.begin(), shown->captions.end(), caption) == shown->captions.end())
        shown->captions.push_back(caption);
    return TRUE;
}

// "Print without dialog, then delete": the viewer prints on the default
// printer (the cups-pdf queue) showing nothing, and deletes the file.
std::string printWithoutDialog(const std::string& /*viewer*/) {
    std::string error;
    const std::string work = printWorkFolder(error);
    if (work.empty()) return error;

    Findings f;
    const std::string title = uniqueTitle("print");
    // Written before anything prints: whatever happens, the clean-up finds the job.
    if (!writePrintJobNotes(work, title, "1 1 2550 3300 300\n2 1 2550 3300 300\n"))
        return "cannot write job.txt or pages.txt in " + work;

    ViewerWatch watch;
    const std::vector<std::string> before = tempDocuments();
    ZvInt handle = startDocument(title, "", 0, f);
    if (handle < 1) return f.text();
    const std::string path = newTempDocument(before, f);
    writePages(handle, 2, "", f);
    expectOk("zvEndDoc", zvEndDoc(handle, ZV_END_PRINT_NO_DIALOG | ZV_END_DELETE), f);

    std::vector<DWORD> started;
    pumpUntil([&] { return !(started = watch.started()).empty(); }, stepTimeoutMs());
    if (started.empty()) {
        f.add("no viewer process started");
    } else {
        UniqueKernelHandle process(
            OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, started.front()));
        if (!process) {
            f.add("cannot open the viewer's process");
        } else {
            expectRegisteredViewer(process.get(), f);
            ShownWindows shown = {started.front(), {}};
            const DWORD begun = GetTickCount();
            do {
                EnumWindows(collectShownWindow, reinterpret_cast<LPARAM>(&shown));
            } while (WaitForSingleObject(process.get(), kPollMs) == WAIT_TIMEOUT &&
                     GetTickCount() - begun < kPrintWaitMs);
            if (!processEnded(process.get())) {
                f.add("viewer did not end within " + std::to_string(kPrintWaitMs / 1000) + " s");
            } else {
                expectCleanExit(process.get(), f);
            }
            std::string captions;
            for (const std::string& caption : shown.captions) captions += " " + caption;
            f.expectTrue("the viewer showed windows:" + captions, shown.captions.empty());
        }
    }
    if (!path.empty()) {
        f.expectTrue("file still there after the viewer ended", !regularFileExists(path));
        DeleteFileA(path.c_str());
    }
    return f.text();
}

// zvEndDoc with nowhere to find a viewer: nothing registered for .zuv and no
// zuvo.exe beside the engine (an application of its own with a copy of
// zuvo32.dll in a folder of their own). The document is written, the answer
// says that no viewer started, and "+4" deletes the file, since no viewer will.
std::string noViewerToStart(const std::string& /*viewer*/) {
    struct Row {
        const char* name;
        ZvInt endOptions;
        bool fileStays;
    };
    const Row rows[] = {
        {"view", ZV_END_VIEW, true},
        {"view and delete", ZV_END_VIEW | ZV_END_DELETE, false},
        {"print without dialog and delete", ZV_END_PRINT_NO_DIALOG | ZV_END_DELETE, false},
    };
    const std::string engine = engineFolder();
    if (engine.empty()) return "cannot find " ZUVO_ENGINE_DLL;
    Findings findings;
    RegistrationRemoved registration;
    TempFolder folder;
    const std::string application = folder.file("engine_end_doc.exe");
    if (!CopyFileA((engine + "zuvo_engine_end_doc.exe").c_str(), application.c_str(), TRUE) ||
        !CopyFileA((engine + ZUVO_ENGINE_DLL).c_str(), folder.file(ZUVO_ENGINE_DLL).c_str(), TRUE))
        return "cannot copy the application and " ZUVO_ENGINE_DLL " into " + folder.path();
    for (const Row& row : rows) {
        Findings f;
        ViewerWatch watch;
        const std::string document = folder.file("unseen.zuv");
        ViewerProcess run;
        if (!run.start(application, "\"" + document + "\" " + std::to_string(row.endOptions),
                       folder.path()) ||
            !run.waitForEnd(stepTimeoutMs())) {
            findings.add(std::string(row.name) + ": the application did not run to its end");
            continue;
        }
        f.expectNumber("zvEndDoc", static_cast<int32_t>(run.exitCode()), ZV_VIEWER_NOT_STARTED);
        pumpFor(kNoViewerMs);
        f.expectNumber("viewer processes started", static_cast<long long>(watch.started().size()),
                       0);
        f.expectTrue(row.fileStays ? "the document is gone" : "the document is still there",
                     regularFileExists(document) == row.fileStays);
        if (row.fileStays)
            expectStoredMarks(f, "the document kept", readStoredMarks(document, false),
                              "No viewer here", 1, 0, 0);
        DeleteFileA(document.c_str());
        findings.addRow(row.name, f);
    }
    return findings.text();
}

const std::vector<E2eCase> kCases = {
    {"view_and_delete", viewAndDelete},
    {"close_only", closeOnly},
    {"unicode_document", unicodeDocument},
    {"viewer_beside_engine", launchesViewer},
    {"build_preview", buildPreview},
    {"build_preview_closed", buildPreviewClosed},
    {"print_without_dialog", printWithoutDialog},
    {"no_viewer_to_start", noViewerToStart},
};

// Registers the run's viewer of the other bitness through its own /INSTALL,
// and checks that this side of the registry sees its command; an error text
// when not.
std::string registerOtherViewer() {
    const std::string& viewer = registeredViewer();
    if (!regularFileExists(viewer)) return "no viewer at " + viewer + " (ZUVO_REGISTERED_VIEWER)";
    ViewerProcess install;
    if (!install.start(viewer, "/INSTALL", engineFolder()) || !install.waitForEnd(stepTimeoutMs()))
        return "cannot register " + viewer;
    const std::string command = registeredOpenCommand();
    if (lowerCase(command).find(lowerCase(viewer)) == std::string::npos)
        return "after /INSTALL of " + viewer + " this side reads the open command \"" + command +
               "\"";
    return {};
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    // Every run starts and ends with nothing registered: a viewer registered
    // by an earlier run (of the other bitness, say) would be started instead.
    zuvo::RegistrationRemoved registration;
    if (!zuvo::registeredViewer().empty()) {
        const std::string error = zuvo::registerOtherViewer();
        if (!error.empty()) {
            std::printf("FAIL registered viewer: %s\n", error.c_str());
            return 1;
        }
    }
    return zuvo::runE2eCases(argc, argv, zuvo::kCases);
}
