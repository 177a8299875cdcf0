// End-to-end cases of build mode: this program plays the building
// application. It owns a hidden top-level window whose handle the document
// header names, writes the document page by page while zuvo.exe (started
// with /BV) shows it, and exchanges data-copy messages with the viewer's
// main window. Each case is one start of the viewer.
//
//   zuvo_build_mode_e2e <path of zuvo.exe> [case ...]   (no case: all of them)
//
// What the view shows is read from the screen: pages carry a rectangle over
// most of the page, black or red, so whether the viewer drew a page's new
// bytes shows as the share of dark or red pixels in the page area.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "format/document_writer.h"
#include "render/unknown_code_message.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/engine_double.h"
#include "tests/wine/viewer_controls.h"
#include "tests/wine/viewer_process.h"
#include "tests/wine/viewer_runs.h"
#include "viewer/viewer_ids.h"
#include "viewer/win32/draw_page.h"

namespace zuvo {
namespace {

enum Code : ULONG_PTR {
    kPageFinished = 100,
    kBuildFinished = 101,
    kProgress = 102,
    kViewerReady = 103,
    kViewerClosing = 104,
};

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0x0000FF;  // COLORREF: blue, green, red from the top
// How long the view is given to show a change that must not come.
constexpr DWORD kSettleMs = 2500;
// How long a command after the build is watched for a refusal that must
// not come.
constexpr DWORD kNoBoxMs = 3000;

// One start of the viewer in build mode with the engine's side of it.
class BuildRun {
  public:
    BuildRun(const std::string& viewerProgram, const std::string& title)
        : program_(viewerProgram), title_(title) {}

    DocumentWriter& writer() { return writer_; }
    EngineDouble& engine() { return engine_; }
    ViewerProcess& viewer() { return viewer_; }
    HWND mainWindow() const { return main_; }
    Findings& findings() { return findings_; }
    const std::string& title() const { return title_; }

    // Writes the header (no pages yet), starts the viewer and waits for its
    // window to be announced (code 103) and shown.
    bool start();

    // The page the writer is on is finished: the file is rewritten with the
    // header's end of data after it, and code 100 names the page's position.
    void finishPage();
    // The file as written so far, without telling the viewer.
    void writeSoFar() { write(writer_.bytesSoFar()); }
    // The document is complete: written whole, then code 101.
    void finishDocument();
    // Bytes the engine changes inside what it has written; kept in every
    // later rewrite.
    void patch(size_t offset, std::vector<uint8_t> bytes) {
        patches_.emplace_back(offset, std::move(bytes));
    }

    void send(ULONG_PTR code, const std::string& text);
    void command(int id);
    // The command, answering the message boxes the viewer shows while it
    // runs; the boxes' texts.
    std::vector<DialogTexts> commandAnsweringBoxes(int id);
    void expectStatus(const std::string& expected);
    void expectPage(const std::function<bool(const PageColours&)>& test, const std::string& what);
    // The view must not change to pass test: checked after time to settle.
    void expectPageStays(const std::function<bool(const PageColours&)>& test,
                         const std::string& what);
    // Closes the main window and waits (pumping) for the viewer to end.
    void close();

  private:
    void write(std::vector<uint8_t> bytes);

    std::string program_;
    std::string title_;
    TempFolder folder_;
    std::string path_;
    DocumentWriter writer_;
    EngineDouble engine_;
    ViewerProcess viewer_;
    HWND main_ = nullptr;
    Findings findings_;
    std::vector<std::pair<size_t, std::vector<uint8_t>>> patches_;
};

void BuildRun::write(std::vector<uint8_t> bytes) {
    for (const auto& [offset, patchBytes] : patches_) {
        for (size_t i = 0; i < patchBytes.size() && offset + i < bytes.size(); ++i) {
            bytes[offset + i] = patchBytes[i];
        }
    }
    if (!rewriteSharedFile(path_, bytes)) findings_.add("cannot rewrite the document");
}

bool BuildRun::start() {
    if (!folder_.created() || !engine_.created()) {
        findings_.add("setup: no folder or no engine window");
        return false;
    }
    path_ = folder_.file("growing.zuv");
    writer_.header().setTitle(title_);
    writer_.header().setNotifyWindow(engine_.windowNumber());
    writeSoFar();
    if (!viewer_.start(program_, "/BV " + path_, folder_.path())) {
        findings_.add("cannot start the viewer");
        return false;
    }
    DWORD timeout = stepTimeoutMs();
    if (!pumpUntil([&] { return engine_.firstWithCode(kViewerReady) != nullptr; }, timeout,
                   viewer_.handle())) {
        findings_.add(viewer_.waitForEnd(0) ? "viewer ended without announcing its window"
                                            : "no code 103 within the wait");
        return false;
    }
    const ReceivedMessage& ready = *engine_.firstWithCode(kViewerReady);
    std::string number = ready.text.substr(0, ready.text.find('\0'));
    main_ = reinterpret_cast<HWND>(static_cast<intptr_t>(std::strtol(number.c_str(), nullptr, 10)));
    findings_.expectText("code 103 text", ready.text, number + '\0');
    findings_.expectNumber("code 103 byte count", ready.byteCount,
                           static_cast<long long>(number.size()) + 1);
    findings_.expectNumber("code 103 window parameter", static_cast<long long>(ready.sender), 0);
    DWORD owner = 0;
    GetWindowThreadProcessId(main_, &owner);
    if (owner != viewer_.id() || GetDlgItem(main_, IDC_PAGE_AREA) == nullptr) {
        findings_.add("code 103 names " + number + ", not the viewer's main window");
        return false;
    }
    if (!pumpUntil([&] { return IsWindowVisible(main_) != FALSE; }, timeout, viewer_.handle())) {
        findings_.add("announced window never shown");
        return false;
    }
    findings_.expectNumber("announcements", engine_.countWithCode(kViewerReady), 1);
    engine_.watchViewerWindow(main_);
    placeMainWindow(main_);
    return true;
}

void BuildRun::send(ULONG_PTR code, const std::string& text) {
    if (!engine_.send(main_, code, text)) {
        findings_.add("code " + std::to_string(code) + " \"" + text + "\" not taken");
    }
}

void BuildRun::finishPage() {
    writeSoFar();
    send(kPageFinished, std::to_string(writer_.currentPagePosition()));
}

void BuildRun::finishDocument() {
    write(writer_.finish());
    send(kBuildFinished, "done");
}

void BuildRun::command(int id) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(main_, WM_COMMAND, MAKEWPARAM(id, 0), 0, SMTO_NORMAL, stepTimeoutMs(),
                             &result)) {
        findings_.add("command " + std::to_string(id) + " not taken");
    }
}

std::vector<DialogTexts> BuildRun::commandAnsweringBoxes(int id) {
    bool taken = false;
    std::vector<DialogTexts> boxes = sendAnsweringBoxes(
        viewer_,
        [&] {
            DWORD_PTR result = 0;
            return SendMessageTimeoutA(main_, WM_COMMAND, MAKEWPARAM(id, 0), 0, SMTO_NORMAL,
                                       stepTimeoutMs(), &result) != 0;
        },
        taken);
    if (!taken) findings_.add("command " + std::to_string(id) + " not taken");
    return boxes;
}

void BuildRun::expectStatus(const std::string& expected) {
    findings_.expectText("status", statusText(main_), expected);
}

void BuildRun::expectPage(const std::function<bool(const PageColours&)>& test,
                          const std::string& what) {
    PageColours seen;
    if (!waitForPageColours(main_, test, stepTimeoutMs(), &seen)) {
        findings_.add(what + " (page area " + describe(seen) + ")");
    }
}

void BuildRun::expectPageStays(const std::function<bool(const PageColours&)>& test,
                               const std::string& what) {
    pumpFor(kSettleMs);
    expectPage(test, what);
}

void BuildRun::close() {
    postCommand(main_, IDM_CLOSE);
    HANDLE process = viewer_.handle();
    if (!pumpUntil([&] { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; },
                   stepTimeoutMs(), process)) {
        findings_.add("viewer did not end after Close");
        viewer_.terminate();
        return;
    }
    findings_.expectNumber("exit code", viewer_.exitCode(), 0);
}

// A page whose rectangle covers most of the letter page; the text keeps the
// pages apart in a picture.
void coveredPage(DocumentWriter& writer, int number, uint32_t colour) {
    writer.newPage();
    writer.rect(0.25f, 0.25f, 8.25f, 10.75f, 1, colour, colour);
    writer.font("Arial", 12);
    writer.text(1, 1, "Page " + std::to_string(number));
}

void plainPage(DocumentWriter& writer, int number) {
    writer.newPage();
    writer.font("Arial", 12);
    writer.text(1, 1, "Page " + std::to_string(number));
}

// Offset of a rectangle record's fill colour from the record's first byte:
// code, four corners, border width, a reserved word.
constexpr size_t kRectFillOffset = 2 + 16 + 4 + 2;

std::vector<uint8_t> colourBytes(uint32_t colour) {
    return {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
            static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 24)};
}

void checkProgress(BuildRun& run) {
    struct ProgressCase {
        const char* text;
        int position;
    };
    // Each differs from the one before, so a message left unread shows.
    const ProgressCase cases[] = {
        {"37", 37}, {"150", 100}, {"no number", 0}, {"  64.8 pages", 64}, {"-5", 0}, {"100", 100},
    };
    HWND bar = progressBar(run.mainWindow());
    if (bar == nullptr) {
        run.findings().add("no progress bar in the status bar");
        return;
    }
    run.findings().expectTrue("progress bar shown before any progress", !IsWindowVisible(bar));
    for (const ProgressCase& c : cases) {
        run.send(kProgress, c.text);
        std::string what = std::string("progress \"") + c.text + "\"";
        run.findings().expectTrue(what + ": bar hidden", IsWindowVisible(bar) != FALSE);
        run.findings().expectNumber(what + ": bar at", SendMessageA(bar, PBM_GETPOS, 0, 0),
                                    c.position);
    }
}

struct Guard {
    int command;
    const char* message;
};
const Guard kGuards[] = {
    {IDM_PRINT, "You can't print until the document has finished building."},
    {IDM_EMAIL, "You can't e-mail until the document has finished building."},
    {IDM_FAX, "You can't fax until the document has finished building."},
    {IDM_SAVE, "You can't save this document until it has finished building."},
    {IDT_PRINT, "You can't print until the document has finished building."},
    {IDT_EMAIL, "You can't e-mail until the document has finished building."},
    {IDT_FAX, "You can't fax until the document has finished building."},
    {IDT_SAVE, "You can't save this document until it has finished building."},
};

void checkGuards(BuildRun& run) {
    DWORD timeout = stepTimeoutMs();
    std::string statusBefore = statusText(run.mainWindow());
    for (const Guard& guard : kGuards) {
        std::string what = "command " + std::to_string(guard.command);
        postCommand(run.mainWindow(), guard.command);
        HWND box = waitForProcessDialog(run.viewer().id(), run.viewer().handle(), timeout);
        if (box == nullptr) {
            run.findings().add(what + ": no message");
            continue;
        }
        DialogTexts seen = ViewerProcess::messageBoxTexts(box);
        run.findings().expectText(what + " caption", seen.caption, run.title());
        run.findings().expectText(what + " message", seen.text, guard.message);
        ViewerProcess::press(box, IDOK);
        if (!waitForWindowGone(box, timeout)) run.findings().add(what + ": box stayed after OK");
    }
    run.findings().expectText("status after the refused commands", statusText(run.mainWindow()),
                              statusBefore);
}

bool isGuardMessage(const std::string& text) {
    for (const Guard& guard : kGuards) {
        if (text == guard.message) return true;
    }
    return false;
}

// After the build the commands are no longer refused. Whatever they open
// instead (a dialog of their own, a message of their own) is closed again;
// only a refusal counts against the viewer. E-mail and fax are left out here:
// they go to the system's mail interface, which this prefix does not have
// (mail_e2e runs them against a recording one).
void checkNoGuards(BuildRun& run) {
    for (int command : {IDM_PRINT, IDM_SAVE}) {
        postCommand(run.mainWindow(), command);
        HWND box = nullptr;
        pumpUntil([&] { return (box = findProcessDialog(run.viewer().id())) != nullptr; },
                  kNoBoxMs);
        if (box == nullptr) continue;
        std::string text = ViewerProcess::messageBoxTexts(box).text;
        if (ViewerProcess::isMessageBox(box) && isGuardMessage(text)) {
            run.findings().add("command " + std::to_string(command) + " after the build shows \"" +
                               text + "\"");
        }
        ViewerProcess::press(box, ViewerProcess::isMessageBox(box) ? IDOK : IDCANCEL);
        waitForWindowGone(box, stepTimeoutMs());
    }
}

// A nine-page build followed to the end: status texts, progress, the
// refused commands, which finished pages reload the page shown, and what
// the complete document brings.
std::string followsPages(const std::string& viewer) {
    BuildRun run(viewer, "Growing report");
    if (!run.start()) return run.findings().text();
    Findings& findings = run.findings();
    DocumentWriter& writer = run.writer();
    HWND main = run.mainWindow();

    run.expectStatus("1 of ?  Building 1");
    HWND index = toolbarControl(main, IDC_INDEX_BOX);
    findings.expectTrue("no index box in the toolbar", index != nullptr);
    findings.expectTrue("index box shown while building", !IsWindowVisible(index));
    run.expectPage(hardlyDark, "something drawn before any page was finished");

    // The first finished page is drawn at once.
    coveredPage(writer, 1, kBlack);
    run.finishPage();
    run.expectStatus("1 of ?  Building 2");
    run.expectPage(mostlyDark, "page 1 not drawn when finished");

    checkProgress(run);
    checkGuards(run);

    for (int page = 2; page <= 7; ++page) {
        plainPage(writer, page);
        run.finishPage();
        run.expectStatus("1 of ?  Building " + std::to_string(page + 1));
    }
    run.expectPage(mostlyDark, "page 1 no longer shown while later pages came");
    for (int step = 0; step < 6; ++step) run.command(IDM_NEXT_PAGE);
    run.expectStatus("7 of ?  Building 8");
    run.expectPage(hardlyDark, "page 7 (white so far) not shown");

    // Page 7 grows after it was announced: a black rectangle. Nothing polls
    // the file, so the view stays until the engine says more.
    size_t rectangle = writer.bytesSoFar().size();
    writer.rect(0.25f, 0.25f, 8.25f, 10.75f, 1, kBlack, kBlack);
    run.writeSoFar();
    run.expectPageStays(hardlyDark, "page 7 redrawn without a message");

    // Page 8 finished: page 7 is now the last but one, its end has moved,
    // so it is read again and its rectangle shows.
    plainPage(writer, 8);
    run.finishPage();
    run.expectStatus("7 of ?  Building 9");
    run.expectPage(mostlyDark, "page 7 not reloaded when page 8 was finished");

    // Page 7's rectangle turns red on disk; page 9 finished leaves page 7
    // as it was drawn.
    run.patch(rectangle + kRectFillOffset, colourBytes(kRed));
    plainPage(writer, 9);
    run.finishPage();
    run.expectStatus("7 of ?  Building 10");
    run.expectPageStays([](const PageColours& c) { return mostlyDark(c) && c.red < 0.01; },
                        "page 7 not kept as drawn when page 9 was finished");
    // Going there again reads the file: the red was on disk all along.
    run.command(IDM_PREVIOUS_PAGE);
    run.expectStatus("6 of ?  Building 10");
    run.command(IDM_NEXT_PAGE);
    run.expectStatus("7 of ?  Building 10");
    run.expectPage(mostlyRed, "page 7 read again does not show its changed bytes");

    writer.bookmark(2, "Second");
    writer.bookmark(7, "Seventh A");
    writer.bookmark(7, "Seventh B");
    run.finishDocument();
    run.expectStatus("Page 7 of 9       Seventh A ... Seventh B");
    findings.expectTrue("index box hidden after the build", IsWindowVisible(index) != FALSE);
    findings.expectNumber("index entries", SendMessageA(index, CB_GETCOUNT, 0, 0), 4);
    HWND bar = progressBar(main);
    findings.expectTrue("progress bar still shown after the build",
                        bar != nullptr && !IsWindowVisible(bar));
    checkNoGuards(run);

    run.close();
    findings.expectNumber("code 104 after the build", run.engine().countWithCode(kViewerClosing),
                          0);
    return findings.text();
}

// Closing while the document is being built tells the engine, while the
// window is still there.
std::string closedWhileBuilding(const std::string& viewer) {
    BuildRun run(viewer, "Closing report");
    if (!run.start()) return run.findings().text();
    Findings& findings = run.findings();
    for (int page = 1; page <= 2; ++page) {
        plainPage(run.writer(), page);
        run.finishPage();
    }
    run.send(kProgress, "40");
    run.expectStatus("1 of ?  Building 3");
    run.close();
    findings.expectNumber("code 104 messages", run.engine().countWithCode(kViewerClosing), 1);
    if (const ReceivedMessage* closing = run.engine().firstWithCode(kViewerClosing)) {
        findings.expectText("code 104 text", closing->text, std::string("Dummy Info") + '\0');
        findings.expectNumber("code 104 byte count", closing->byteCount, 11);
        findings.expectNumber("code 104 window parameter", static_cast<long long>(closing->sender),
                              0);
        findings.expectTrue("code 104 came after the window was gone", closing->viewerWindowAlive);
    }
    return findings.text();
}

// A complete document without bookmarks keeps the index box hidden.
std::string finishedWithoutBookmarks(const std::string& viewer) {
    BuildRun run(viewer, "Plain report");
    if (!run.start()) return run.findings().text();
    Findings& findings = run.findings();
    for (int page = 1; page <= 3; ++page) {
        plainPage(run.writer(), page);
        run.finishPage();
    }
    run.send(kProgress, "80");
    run.expectStatus("1 of ?  Building 4");
    run.finishDocument();
    run.expectStatus("Page 1 of 3       ");
    HWND index = toolbarControl(run.mainWindow(), IDC_INDEX_BOX);
    findings.expectTrue("index box shown without bookmarks",
                        index != nullptr && !IsWindowVisible(index));
    HWND bar = progressBar(run.mainWindow());
    findings.expectTrue("progress bar still shown after the build",
                        bar != nullptr && !IsWindowVisible(bar));
    run.command(IDM_LAST_PAGE);
    run.expectStatus("Page 3 of 3       ");
    run.close();
    findings.expectNumber("code 104 after the build", run.engine().countWithCode(kViewerClosing),
                          0);
    return findings.text();
}

// Random data-copy messages, build codes among them with texts that are no
// numbers, huge numbers and positions before the file or past its end.
class RandomMessages {
  public:
    RandomMessages(uint32_t seed, int64_t fileSize) : random_(seed), fileSize_(fileSize) {}

    ULONG_PTR code() {
        int pick = below(100);
        if (pick < 40) return kPageFinished;
        if (pick < 45) return kBuildFinished;
        if (pick < 70) return kProgress;
        const ULONG_PTR others[] = {0, 1, 99, 103, 104, 105, 0x7FFFFFFF, 0xFFFFFFFF};
        return pick < 85 ? others[below(8)] : static_cast<ULONG_PTR>(random_());
    }

    // The block's bytes, without a NUL.
    std::vector<uint8_t> text() {
        switch (below(6)) {
            case 0:
            case 1:
                return randomBytes();
            case 2:
                return bytesOf(std::to_string(fileSize_ + below(1000000)));  // past the end
            case 3:
                return bytesOf("-" + std::to_string(below(100000)));
            case 4: {
                const char* huge[] = {"2147483647",
                                      "2147483648",
                                      "-2147483649",
                                      "4294967296",
                                      "99999999999999999999999999999999",
                                      "1e400",
                                      " 12.5",
                                      "+7",
                                      ".",
                                      "-",
                                      "   "};
                return bytesOf(huge[below(11)]);
            }
            default:
                return bytesOf(std::to_string(below(static_cast<int>(fileSize_) + 50)));
        }
    }

    int below(int limit) { return static_cast<int>(random_() % static_cast<uint32_t>(limit)); }

  private:
    std::vector<uint8_t> randomBytes() {
        std::vector<uint8_t> bytes(static_cast<size_t>(below(301)));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(1 + below(255));
        return bytes;
    }
    static std::vector<uint8_t> bytesOf(const std::string& text) {
        return std::vector<uint8_t>(text.begin(), text.end());
    }

    std::mt19937 random_;
    int64_t fileSize_;
};

std::string survivesRandomMessages(const std::string& viewer) {
    constexpr int kMessages = 1000;
    constexpr uint32_t kSeed = 20261215;
    BuildRun run(viewer, "Random report");
    if (!run.start()) return run.findings().text();
    Findings& findings = run.findings();
    for (int page = 1; page <= 3; ++page) {
        coveredPage(run.writer(), page, kBlack);
        run.finishPage();
    }
    RandomMessages messages(kSeed, static_cast<int64_t>(run.writer().bytesSoFar().size()));
    for (int i = 0; i < kMessages; ++i) {
        // Now and then a move, so pages at strange positions get drawn. The
        // bytes there may hold codes the viewer does not know, which it says
        // in a message box; no other box may come.
        if (i % 25 == 24) {
            for (const DialogTexts& box :
                 run.commandAnsweringBoxes(IDM_FIRST_PAGE + messages.below(4)))
                findings.expectText("message after a move", box.text,
                                    unknownCodeMessage(kDownloadPageAddress));
        }
        ULONG_PTR code = messages.code();
        std::vector<uint8_t> block = messages.text();
        // Half the blocks end in a NUL the byte count includes; an empty
        // block sometimes has no data at all.
        if (messages.below(2) == 0) block.push_back('\0');
        const void* data = block.empty() && messages.below(2) == 0 ? nullptr : block.data();
        if (!run.engine().sendBlock(run.mainWindow(), code, data,
                                    static_cast<DWORD>(block.size()))) {
            findings.add("message " + std::to_string(i) + " (code " + std::to_string(code) +
                         ") not taken");
            break;
        }
    }
    findings.expectTrue("viewer not answering after the messages",
                        answers(run.mainWindow(), stepTimeoutMs()));
    findings.expectTrue("viewer ended during the messages",
                        WaitForSingleObject(run.viewer().handle(), 0) == WAIT_TIMEOUT);
    if (!findings.empty()) {
        findings.add("seed " + std::to_string(kSeed));
        return findings.text();
    }
    // Afterwards the viewer still shows what the file holds: the complete
    // document, its first page with the black rectangle.
    run.finishDocument();
    run.command(IDM_FIRST_PAGE);
    run.expectStatus("Page 1 of 3       ");
    run.expectPage(mostlyDark, "page 1 not shown after the messages");
    run.close();
    return findings.text();
}

const std::vector<E2eCase> kCases = {
    {"follows_pages", followsPages},
    {"closed_while_building", closedWhileBuilding},
    {"finished_without_bookmarks", finishedWithoutBookmarks},
    {"survives_random_messages", survivesRandomMessages},
};

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    return zuvo::runE2eCases(argc, argv, zuvo::kCases);
}
