/*
 * Works one save at a time in a viewer running as another process, noting what is wrong as
 * findings. Each save posts the command, checks and answers the dialog, then waits for a message
 * box or for the end of the save. The two processes share no state but the document's file: its
 * header marks are read from disk at each step, 1 and 0 with the dialog up, 0 and 1 once the save
 * is over. start() has to succeed before save(), which takes its window and process from the
 * driver.
 */
#include "tests/wine/saving_viewer.h"

#include "tests/wine/stored_marks.h"
#include "tests/wine/viewer_process.h"
#include "tests/wine/viewer_runs.h"
#include "viewer/viewer_ids.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

// The Explorer-style dialog's file-name box (cmb13); older layouts use edt1.
constexpr int kFileNameBox = 0x47C;
constexpr int kFileNameEdit = 0x480;
constexpr int kFileTypeBox = 0x470;

}  // namespace

bool startViewer(MainWindowDriver& driver, const std::string& program, const std::string& arguments,
                 const std::string& folder, std::string& error) {
    if (!driver.start(program, arguments, folder, error)) return false;
    DWORD_PTR result = 0;
    // WM_NULL asks nothing of the window, so an answer shows only that its thread takes messages.
    // SMTO_NORMAL waits out the whole step time even when the window seems hung; 0 means no answer
    // came.
    if (SendMessageTimeoutA(driver.window(), WM_NULL, 0, 0, SMTO_NORMAL, stepTimeoutMs(),
                            &result) == 0) {
        error = "the main window took no message";
        return false;
    }
    return true;
}

// The strings are copied, but f is kept by reference and has to outlive this object.
SavingViewer::SavingViewer(const std::string& folder, const std::string& document,
                           const std::string& title, int32_t pageCount, Findings& f)
    : folder_(folder),
      document_(document),
      title_(title),
      pageCount_(pageCount),
      f_(f),
      driver_(stepTimeoutMs()) {}

bool SavingViewer::start(const std::string& viewer) {
    std::string error;
    if (!startViewer(driver_, viewer, document_, folder_, error)) {
        f_.add(error);
        return false;
    }
    return true;
}

bool SavingViewer::save(int commandId, const std::string& name,
                        std::optional<DialogTexts>& message) {
    std::string what = "save " + std::to_string(commandId) + " as \"" + name + "\"";
    HWND main = driver_.window();
    // Posted: the command only returns once the dialog is closed.
    HWND from = commandId >= IDT_CLOSE ? GetDlgItem(main, IDC_TOOLBAR) : nullptr;
    // The high word 0 suits both origins: it marks a menu command, and with the toolbar's handle
    // in lParam it reads as BN_CLICKED.
    PostMessageA(main, WM_COMMAND, MAKEWPARAM(commandId, 0), reinterpret_cast<LPARAM>(from));
    HWND dialog = waitForProcessWindow(driver_.process(),
                                       [](HWND w) { return isDialogTitled(w, "Save File"); });
    if (dialog == nullptr) {
        f_.add(what + ": no \"Save File\" dialog");
        return false;
    }
    // Checked before the name is typed, because the file-name field is expected to be empty.
    checkDialog(dialog, what);
    // While the dialog is up the open document already carries the marks.
    expectMarks(what + ": open document during the dialog", 1, 0);

    if (name.empty()) {
        ViewerProcess::press(dialog, IDCANCEL);
    } else {
        int field = GetDlgItem(dialog, kFileNameBox) != nullptr ? kFileNameBox : kFileNameEdit;
        // Set as wide text, so that a name outside the ANSI code page arrives whole.
        SetDlgItemTextW(dialog, field, wideChars(wideFromUtf8(name)));
        ViewerProcess::press(dialog, IDOK);
    }
    if (!waitUntilGone(dialog)) {
        f_.add(what + ": the dialog stayed open");
        return false;
    }
    HWND box = waitForMessageBoxOrRestoredMarks();
    // message is assigned only when a box came, so the caller passes it in empty to tell the two
    // outcomes apart.
    if (box != nullptr) {
        message = ViewerProcess::messageBoxTexts(box);
        ViewerProcess::press(box, IDOK);
        waitUntilGone(box);
        // The marks return only after the box is answered. Running out of time here adds no
        // finding of its own; the check below reports the marks as they then stand.
        waitForRestoredMarks();
    }
    expectMarks(what + ": open document afterwards", 0, 1);
    return true;
}

HWND SavingViewer::messageBox() {
    return findProcessWindow(driver_.process(), ViewerProcess::isMessageBox);
}

void SavingViewer::checkDialog(HWND dialog, const std::string& what) {
    if (GetWindow(dialog, GW_OWNER) != driver_.window())
        f_.add(what + ": the dialog is not owned by the main window");
    int field = GetDlgItem(dialog, kFileNameBox) != nullptr ? kFileNameBox : kFileNameEdit;
    f_.expectText(what + ": file name at first", ViewerProcess::controlText(dialog, field), "");
    HWND types = GetDlgItem(dialog, kFileTypeBox);
    if (types == nullptr) {
        f_.add(what + ": no file-type box");
        return;
    }
    std::string entries;
    LRESULT count = SendMessageA(types, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // Asked for wide text: Wine hands the ANSI request of another
        // process the box's wide text unconverted.
        wchar_t wide[256] = {};
        SendMessageW(types, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(wide));
        char text[256] = {};
        // The size leaves out the last byte, which stays zero, so the text is terminated even if
        // the conversion runs out of room.
        WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text - 1, nullptr, nullptr);
        entries += (entries.empty() ? "" : " | ") + std::string(text);
    }
    f_.expectText(what + ": file types", entries, "zuvo Document | Executable file");
    f_.expectNumber(what + ": chosen file type", SendMessageA(types, CB_GETCURSEL, 0, 0), 0);
}

void SavingViewer::expectMarks(const std::string& what, int32_t savedCopy, int16_t deleteOnClose) {
    expectStoredMarks(f_, what, readStoredMarks(document_, false), title_, pageCount_, savedCopy,
                      deleteOnClose);
}

// Holds only for a document whose own header says delete on close: with 0 there, the polls below
// would run to their time limit.
bool SavingViewer::marksRestored() {
    return hasMarks(readStoredMarks(document_, false), 0, 1);
}

// The save is over when the open document has its own marks back, the last
// thing it does; a message box comes before that and holds it up until it is
// answered, so polling for either misses neither.
HWND SavingViewer::waitForMessageBoxOrRestoredMarks() {
    HWND box = nullptr;
    // box is still null both when the marks came back and when time ran out; save() tells these
    // apart by checking the marks.
    pollUntil([&] { return (box = messageBox()) != nullptr || marksRestored(); });
    return box;
}

void SavingViewer::waitForRestoredMarks() {
    pollUntil([&] { return marksRestored(); });
}

}  // namespace zuvo
