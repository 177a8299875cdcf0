#include "engine/win32/viewer_launch.h"

#include <vector>

#include "format/unicode_text.h"
#include "output/core/registration_texts.h"
#include "win32/registry_text.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

// The commands are put together in UTF-8 (the rules that build them only
// look at ASCII characters) and handed to the system as UTF-16.
constexpr char kViewerProgram[] = "zuvo.exe";
// Longest registered command read, in UTF-16 units.
constexpr size_t kRegisteredCommandMax = 1023;

// A key's default text value in UTF-8; empty when there is none.
std::string defaultValue(HKEY parent, const std::string& path) {
    HKEY opened = nullptr;
    const std::u16string widePath = wideFromUtf8(path);
    if (RegOpenKeyExW(parent, wideChars(widePath), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return {};
    UniqueRegKey key(opened);
    return readRegistryText(key.get(), nullptr, kRegisteredCommandMax).value_or(std::string());
}

std::string registeredOpenCommand() {
    const std::string typeName = defaultValue(HKEY_CLASSES_ROOT, kDocumentExtension);
    if (typeName.empty()) return {};
    return defaultValue(HKEY_CLASSES_ROOT, typeName + kOpenCommandKey);
}

// The folder of the module this code is in, with its closing backslash.
std::string engineFolder() {
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<LPCSTR>(&engineFolder), &module))
        return {};
    wchar_t path[MAX_PATH * 2];
    const DWORD size = sizeof path / sizeof path[0];
    DWORD length = GetModuleFileNameW(module, path, size);
    if (length == 0 || length >= size) return {};
    std::string folder = utf8FromWide(path, length);
    size_t slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

StartedViewer run(const std::string& command) {
    StartedViewer started;
    const std::u16string wide = wideFromUtf8(command);
    if (wide.empty()) return started;
    std::vector<wchar_t> line(wide.begin(), wide.end());
    line.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
        return started;
    UniqueKernelHandle thread(info.hThread);  // not needed: closed on the way out
    started.process.reset(info.hProcess);
    started.processId = info.dwProcessId;
    return started;
}

}  // namespace

StartedViewer startViewer(EndAction action, const std::u16string& widePath) {
    const std::string documentPath = utf8FromUtf16(widePath);
    const std::string registered = registeredOpenCommand();
    if (!registered.empty()) {
        StartedViewer viewer = run(commandFromOpenCommand(registered, action, documentPath));
        if (viewer) return viewer;
    }
    const std::string folder = engineFolder();
    if (folder.empty()) return {};
    return run(commandForProgram(folder + kViewerProgram, action, documentPath));
}

}  // namespace zuvo
