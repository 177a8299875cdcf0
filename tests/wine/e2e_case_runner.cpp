#include "tests/wine/e2e_case_runner.h"

#include <cstdio>
#include <cstdlib>

#include "win32/win32_file_access.h"

namespace zuvo {

void Findings::expectText(const std::string& what, const std::string& seen,
                          const std::string& expected) {
    if (seen != expected) {
        add(what + " \"" + visible(seen) + "\", expected \"" + visible(expected) + "\"");
    }
}

void Findings::expectNumber(const std::string& what, long long seen, long long expected) {
    if (seen != expected) {
        add(what + " " + std::to_string(seen) + ", expected " + std::to_string(expected));
    }
}

DWORD stepTimeoutMs() {
    const char* seconds = std::getenv("ZUVO_E2E_STEP_SECONDS");
    int value = seconds != nullptr ? std::atoi(seconds) : 0;
    return static_cast<DWORD>(value > 0 ? value : 60) * 1000;
}

std::string visible(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

std::string windowsPath(const std::string& path) {
    if (path.empty() || path[0] != '/') return path;
    using DosName = WCHAR*(CDECL*)(const char*);
    auto toDos = reinterpret_cast<DosName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name")));
    if (toDos == nullptr) return path;
    WCHAR* wide = toDos(path.c_str());
    if (wide == nullptr) return path;
    char narrow[MAX_PATH * 2] = {};
    WideCharToMultiByte(CP_ACP, 0, wide, -1, narrow, sizeof narrow, nullptr, nullptr);
    HeapFree(GetProcessHeap(), 0, wide);
    return narrow;
}

std::string programFolder() {
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string name(path, length);
    size_t slash = name.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : name.substr(0, slash);
}

namespace {

bool runOne(const E2eCase& c, const std::string& viewer) {
    DWORD started = GetTickCount();
    std::string failure = c.run(viewer);
    DWORD ms = GetTickCount() - started;
    if (failure.empty()) {
        std::printf("PASS %s (%lu ms)\n", c.name.c_str(), static_cast<unsigned long>(ms));
    } else {
        std::printf("FAIL %s: %s\n", c.name.c_str(), failure.c_str());
    }
    std::fflush(stdout);
    return failure.empty();
}

}  // namespace

int runE2eCases(int argc, char** argv, const std::vector<E2eCase>& cases) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <zuvo.exe> [case ...]\n", argv[0]);
        return 2;
    }
    std::string viewer = windowsPath(argv[1]);
    if (!normalFileExists(viewer)) {
        std::fprintf(stderr, "no viewer at %s\n", viewer.c_str());
        return 2;
    }
    int failures = 0;
    if (argc == 2) {
        for (const E2eCase& c : cases) failures += runOne(c, viewer) ? 0 : 1;
        return failures == 0 ? 0 : 1;
    }
    for (int a = 2; a < argc; ++a) {
        const E2eCase* found = nullptr;
        for (const E2eCase& c : cases) {
            if (c.name == argv[a]) found = &c;
        }
        if (found == nullptr) {
            std::printf("FAIL %s: no such case\n", argv[a]);
            ++failures;
            continue;
        }
        failures += runOne(*found, viewer) ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace zuvo
