#include "engine/win32/viewer_launch.h"

#include <vector>

#include "output/core/registration_texts.h"

namespace zuvo {

namespace {

constexpr char kViewerProgram[] = "zuvo.exe";

// A key's default text value; empty when there is none.
std::string defaultValue(HKEY parent, const std::string& path) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(parent, path.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return {};
    UniqueRegKey key(opened);
    char buffer[1024];
    DWORD type = 0;
    DWORD size = sizeof buffer - 1;
    if (RegQueryValueExA(key.get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer),
                         &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    buffer[size < sizeof buffer ? size : sizeof buffer - 1] = '\0';
    return buffer;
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
    char path[MAX_PATH * 2];
    DWORD length = GetModuleFileNameA(module, path, sizeof path);
    if (length == 0 || length >= sizeof path) return {};
    std::string folder(path, length);
    size_t slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

StartedViewer run(const std::string& command) {
    StartedViewer started;
    if (command.empty()) return started;
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
        return started;
    UniqueKernelHandle thread(info.hThread);  // not needed: closed on the way out
    started.process.reset(info.hProcess);
    started.processId = info.dwProcessId;
    return started;
}

}  // namespace

StartedViewer startViewer(EndAction action, const std::string& documentPath) {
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
