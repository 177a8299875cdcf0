/*
 * Works the demo through window messages and the win.ini functions. The profile guard must be made
 * before the demo starts, because the demo reads its samples folder at start-up. Once start has
 * found the form, the clicks go to its buttons as posted messages, and the waits poll until the
 * wanted state or window appears.
 */
#include "tests/wine/demo_driver.h"

#include <algorithm>

#include "demo/demo_ids.h"
#include "tests/wine/viewer_controls.h"

namespace zuvo {
namespace {

constexpr char kSamplesSection[] = "zuvo Samples";
constexpr char kSamplesKey[] = "zuvo";
constexpr DWORD kAnswerMs = 5000;
constexpr size_t kProfileValueSize = 1024;

std::optional<std::string> profileValue() {
    // A default no value can have tells "absent" from "empty".
    constexpr char kAbsent[] = "\x01";
    char value[kProfileValueSize] = {};
    GetProfileStringA(kSamplesSection, kSamplesKey, kAbsent, value, sizeof value);
    if (std::string(value) == kAbsent) return std::nullopt;
    return std::string(value);
}

void setProfileValue(const std::optional<std::string>& value) {
    // A null value deletes the entry, while an empty string is stored as an empty value;
    // profileValue keeps the two apart as well.
    WriteProfileStringA(kSamplesSection, kSamplesKey, value ? value->c_str() : nullptr);
    // Without a value left, the section goes too.
    if (!value) {
        char keys[kProfileValueSize] = {};
        // A null key name asks for the names of all keys in the section. A length of 0 means none
        // is left, and only then is the section deleted.
        if (GetProfileStringA(kSamplesSection, nullptr, "", keys, sizeof keys) == 0)
            WriteProfileStringA(kSamplesSection, nullptr, nullptr);
    }
}

std::string className(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool isDemoMessageBox(HWND window) {
    return ViewerProcess::isMessageBox(window) &&
           ViewerProcess::windowText(window) == ZUVO_DEMO_CAPTION;
}

// The form and the demo's message boxes share a caption, so the window class has to tell them
// apart.
bool isDemoForm(HWND window) {
    return className(window) == ZUVO_DEMO_CLASS &&
           ViewerProcess::windowText(window) == ZUVO_DEMO_CAPTION;
}

bool buttonChecked(HWND button) {
    DWORD_PTR state = 0;
    // A send that fails or gets no answer within 5 seconds counts as not checked, so a busy demo
    // delays the poll but cannot block it for good.
    return SendMessageTimeoutA(button, BM_GETCHECK, 0, 0, SMTO_NORMAL, kAnswerMs, &state) &&
           state == BST_CHECKED;
}

}  // namespace

// The old value is read in the initializer, before the body overwrites it.
SamplesProfile::SamplesProfile(const std::optional<std::string>& value)
    : previous_(profileValue()) {
    setProfileValue(value);
}

SamplesProfile::~SamplesProfile() {
    setProfileValue(previous_);
}

bool DemoProgram::start(const std::string& program, DWORD timeoutMs) {
    if (!process_.start(program, "", "")) return false;
    form_ = process_.waitForWindow(isDemoForm, timeoutMs);
    return form_ != nullptr;
}

bool DemoProgram::choosePrint(bool print, DWORD timeoutMs) {
    HWND button = GetDlgItem(form_, print ? IDC_OPRINT : IDC_OPREVIEW);
    if (button == nullptr) return false;
    PostMessageA(button, BM_CLICK, 0, 0);
    return pumpUntil([&] { return buttonChecked(button); }, timeoutMs, handle());
}

void DemoProgram::click(int buttonId) const {
    PostMessageA(GetDlgItem(form_, buttonId), BM_CLICK, 0, 0);
}

HWND DemoProgram::waitForMessageBox(DWORD timeoutMs) const {
    HWND found = nullptr;
    pumpUntil([&] { return (found = findWindowOfProcesses({id()}, isDemoMessageBox)) != nullptr; },
              timeoutMs, handle());
    return found;
}

bool DemoProgram::quit(DWORD timeoutMs) {
    click(IDC_BTN_QUIT);
    return waitForProcessEnd(handle(), timeoutMs);
}

}  // namespace zuvo
