#include "tests/wine/process_resources.h"

#include <windows.h>
// after windows.h, which they need
#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

namespace zuvo {

namespace {

// ---- GDI objects
//
// Wine 8 keeps the process's GDI handle table in memory of the process, and
// the PEB's GdiSharedHandleTable (at 0x94 in a 32-bit PEB, 0xF8 in a 64-bit
// one) points at it. Its entries are the same in both (Wine's entry is made
// of fixed-size fields). The
// entry layout was found by making and deleting objects and watching which
// bytes changed: 24 bytes an entry, indexed by the handle's low word; the
// 16-bit word at 12 holds the handle's high word, the one at 14 the object's
// type, which is 0 once the object is deleted. Objects of the system's own
// that GetObjectType does not answer for (a display DC's surface, say) are
// live entries too, and are counted.
constexpr size_t kPeb32GdiTableOffset = 0x94;
constexpr size_t kPeb64GdiTableOffset = 0xF8;
constexpr size_t kPebGdiTableOffset =
    sizeof(void*) == 8 ? kPeb64GdiTableOffset : kPeb32GdiTableOffset;
constexpr size_t kGdiEntrySize = 24;
constexpr size_t kGdiUpperWordOffset = 12;
constexpr size_t kGdiTypeOffset = 14;
constexpr size_t kHandleIndexes = 0x10000;

uint16_t wordAt(const uint8_t* entry, size_t offset) {
    return static_cast<uint16_t>(entry[offset] | (entry[offset + 1] << 8));
}

using QueryProcessInformation = LONG(WINAPI*)(HANDLE, PROCESSINFOCLASS, void*, ULONG, ULONG*);
using QuerySystemInformation = LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*);

template <typename Routine>
Routine ntdllRoutine(const char* name) {
    return reinterpret_cast<Routine>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), name)));
}

// A 32-bit process under WoW64 has a 64-bit PEB beside its own, and Wine
// sets the table only there. It is found through the 64-bit TEB: the 32-bit
// TEB's WowTebOffset (at 0xFDC) is its distance, and the 64-bit TEB holds the
// 64-bit PEB's address at 0x60. Both lie in the low 4 GiB.
const uint8_t* wow64GdiHandleTable() {
#ifdef _WIN64
    return nullptr;
#else
    constexpr size_t kWowTebOffset = 0xFDC;
    constexpr size_t kTeb64PebOffset = 0x60;
    const auto* teb = reinterpret_cast<const uint8_t*>(NtCurrentTeb());
    int32_t distance = 0;
    std::memcpy(&distance, teb + kWowTebOffset, sizeof distance);
    if (distance == 0) return nullptr;
    uint64_t peb64 = 0;
    std::memcpy(&peb64, teb + distance + kTeb64PebOffset, sizeof peb64);
    if (peb64 == 0 || peb64 > UINT32_MAX) return nullptr;
    uint64_t table = 0;
    std::memcpy(
        &table,
        reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(peb64)) + kPeb64GdiTableOffset,
        sizeof table);
    if (table > UINT32_MAX) return nullptr;
    return reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(table));
#endif
}

const uint8_t* gdiHandleTable() {
    auto query = ntdllRoutine<QueryProcessInformation>("NtQueryInformationProcess");
    PROCESS_BASIC_INFORMATION basic = {};
    ULONG length = 0;
    if (query == nullptr ||
        query(GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof basic, &length) != 0 ||
        basic.PebBaseAddress == nullptr) {
        return nullptr;
    }
    const uint8_t* table = nullptr;
    std::memcpy(&table, reinterpret_cast<const uint8_t*>(basic.PebBaseAddress) + kPebGdiTableOffset,
                sizeof table);
    return table != nullptr ? table : wow64GdiHandleTable();
}

// The handles of every live entry; false when the table is not there or its
// layout does not hold.
bool liveGdiObjects(std::vector<HGDIOBJ>& out) {
    const uint8_t* table = gdiHandleTable();
    MEMORY_BASIC_INFORMATION region = {};
    if (table == nullptr || VirtualQuery(table, &region, sizeof region) == 0 ||
        region.State != MEM_COMMIT) {
        return false;
    }
    // Read no further than the table's region reaches.
    const size_t readable =
        static_cast<const uint8_t*>(region.BaseAddress) + region.RegionSize - table;
    const size_t entries = std::min(kHandleIndexes, readable / kGdiEntrySize);

    // The layout must hold for an object known to be live: a stock brush.
    const auto stock = reinterpret_cast<uintptr_t>(GetStockObject(WHITE_BRUSH));
    const size_t stockIndex = LOWORD(stock);
    if (stockIndex >= entries) return false;
    const uint8_t* stockEntry = table + stockIndex * kGdiEntrySize;
    if (wordAt(stockEntry, kGdiUpperWordOffset) != HIWORD(stock) ||
        wordAt(stockEntry, kGdiTypeOffset) == 0) {
        return false;
    }

    out.clear();
    for (size_t i = 0; i < entries; ++i) {
        const uint8_t* entry = table + i * kGdiEntrySize;
        if (wordAt(entry, kGdiTypeOffset) == 0) continue;
        const uintptr_t handle = (uintptr_t{wordAt(entry, kGdiUpperWordOffset)} << 16) | i;
        out.push_back(reinterpret_cast<HGDIOBJ>(handle));
    }
    return true;
}

// Wine keeps the window DCs it hands out for reuse, as many as were ever out
// at once, and a kept DC answers for no window. One that answers for a window
// between two messages was never given back (or is a window's own DC).
bool isWindowDcInUse(HGDIOBJ object) {
    return GetObjectType(object) == OBJ_DC &&
           WindowFromDC(reinterpret_cast<HDC>(object)) != nullptr;
}

// ---- USER objects

struct WindowTally {
    DWORD process;
    int64_t count;
};

BOOL CALLBACK countDescendant(HWND, LPARAM tally) {
    ++reinterpret_cast<WindowTally*>(tally)->count;
    return TRUE;
}

// A window of the process, and every window below it.
void countWindowTree(HWND window, WindowTally& tally) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != tally.process) return;
    ++tally.count;
    EnumChildWindows(window, countDescendant, reinterpret_cast<LPARAM>(&tally));
}

BOOL CALLBACK countTopLevel(HWND window, LPARAM tally) {
    countWindowTree(window, *reinterpret_cast<WindowTally*>(tally));
    return TRUE;
}

int64_t countWindows() {
    WindowTally tally{GetCurrentProcessId(), 0};
    EnumWindows(countTopLevel, reinterpret_cast<LPARAM>(&tally));
    // Message-only windows are not top-level windows: they are found apart.
    HWND messageOnly = nullptr;
    while ((messageOnly = FindWindowExA(HWND_MESSAGE, messageOnly, nullptr, nullptr)) != nullptr) {
        countWindowTree(messageOnly, tally);
    }
    return tally.count;
}

// Menus, cursors and icons have no list to walk. Under Wine a USER handle
// given by its low word alone stands for whichever object holds that slot
// now (tried: menus, icons and windows made again in the same slot answered
// through the low word each time), and another process's objects do not
// answer, so every low word is asked. Handles are even; an object answers at
// the odd word after its own too (tried), so only even words are asked.
constexpr UINT_PTR kUserHandleStep = 2;

int64_t countMenus() {
    int64_t count = 0;
    for (UINT_PTR index = kUserHandleStep; index < kHandleIndexes; index += kUserHandleStep) {
        if (IsMenu(reinterpret_cast<HMENU>(index))) ++count;
    }
    return count;
}

int64_t countCursorsAndIcons() {
    int64_t count = 0;
    for (UINT_PTR index = kUserHandleStep; index < kHandleIndexes; index += kUserHandleStep) {
        ICONINFO info = {};
        if (!GetIconInfo(reinterpret_cast<HICON>(index), &info)) continue;
        ++count;
        // GetIconInfo hands out copies of the pictures.
        if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
        if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    }
    return count;
}

// ---- Kernel handles
//
// GetProcessHandleCount answers 0 under Wine 8; the system's handle list,
// which Wine does give, is walked for this process's entries instead.
constexpr ULONG kSystemHandleInformation = 16;
constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);
constexpr ULONG kFirstHandleListBytes = 64 * 1024;
constexpr int kHandleListAttempts = 8;

struct SystemHandleEntry {
    USHORT processId;
    USHORT creatorBackTraceIndex;
    UCHAR objectType;
    UCHAR attributes;
    USHORT value;
    void* object;
    ULONG grantedAccess;
};

struct SystemHandleList {
    ULONG count;
    SystemHandleEntry first;
};

int64_t countKernelHandles() {
    auto query = ntdllRoutine<QuerySystemInformation>("NtQuerySystemInformation");
    if (query == nullptr) return -1;
    std::vector<uint8_t> list(kFirstHandleListBytes);
    for (int attempt = 0; attempt < kHandleListAttempts; ++attempt) {
        ULONG needed = 0;
        const LONG status =
            query(kSystemHandleInformation, list.data(), static_cast<ULONG>(list.size()), &needed);
        if (status == kInfoLengthMismatch) {
            list.resize(std::max<size_t>(list.size() * 2, needed + kFirstHandleListBytes));
            continue;
        }
        if (status != 0 || needed < offsetof(SystemHandleList, first)) return -1;
        const size_t returned = std::min<size_t>(needed, list.size());
        ULONG count = 0;
        std::memcpy(&count, list.data(), sizeof count);
        const size_t fits =
            (returned - offsetof(SystemHandleList, first)) / sizeof(SystemHandleEntry);
        const USHORT self = LOWORD(GetCurrentProcessId());
        int64_t ours = 0;
        for (size_t i = 0; i < std::min<size_t>(count, fits); ++i) {
            SystemHandleEntry entry;
            std::memcpy(
                &entry,
                list.data() + offsetof(SystemHandleList, first) + i * sizeof(SystemHandleEntry),
                sizeof entry);
            if (entry.processId == self) ++ours;
        }
        return ours;
    }
    return -1;
}

// ---- Memory

int64_t committedPrivateBytes() {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const auto* address = static_cast<const uint8_t*>(system.lpMinimumApplicationAddress);
    const auto* end = static_cast<const uint8_t*>(system.lpMaximumApplicationAddress);
    int64_t bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    while (address < end && VirtualQuery(address, &region, sizeof region) != 0 &&
           region.RegionSize != 0) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            bytes += static_cast<int64_t>(region.RegionSize);
        }
        address = static_cast<const uint8_t*>(region.BaseAddress) + region.RegionSize;
    }
    return bytes;
}

int64_t pagefileBytes() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
    return static_cast<int64_t>(counters.PagefileUsage);
}

// ---- The figures by name

struct Figure {
    const char* key;    // in the probe's lines
    const char* label;  // in the test's output
    int64_t ProcessResources::*value;
    int64_t ResourceAllowance::*allowed;
    bool memory;  // shown in KiB
};

constexpr Figure kFigures[] = {
    {"gdi", "GDI objects", &ProcessResources::gdiObjects, &ResourceAllowance::gdiObjects, false},
    {"dcs", "window DCs in use", &ProcessResources::windowDcsInUse, &ResourceAllowance::gdiObjects,
     false},
    {"windows", "windows", &ProcessResources::windows, &ResourceAllowance::userObjects, false},
    {"menus", "menus", &ProcessResources::menus, &ResourceAllowance::userObjects, false},
    {"cursors", "cursors and icons", &ProcessResources::cursorsAndIcons,
     &ResourceAllowance::userObjects, false},
    {"handles", "kernel handles", &ProcessResources::kernelHandles,
     &ResourceAllowance::kernelHandles, false},
    {"private", "private memory", &ProcessResources::privateBytes, &ResourceAllowance::privateBytes,
     true},
    {"pagefile", "pagefile usage", &ProcessResources::pagefileBytes,
     &ResourceAllowance::pagefileBytes, true},
};

constexpr char kKeyPrefix[] = "resource.";

std::string shown(const Figure& figure, int64_t value) {
    if (value < 0) return "-";
    return figure.memory ? std::to_string(value / 1024) + " KiB" : std::to_string(value);
}

}  // namespace

ProcessResources measureThisProcess() {
    ProcessResources r;
    // Memory first, before the counting below takes any of its own.
    r.privateBytes = committedPrivateBytes();
    r.pagefileBytes = pagefileBytes();
    // GDI objects before the icons, whose pictures are copied to be asked.
    std::vector<HGDIOBJ> objects;
    if (liveGdiObjects(objects)) {
        r.gdiObjects = static_cast<int64_t>(objects.size());
        r.windowDcsInUse = std::count_if(objects.begin(), objects.end(), isWindowDcInUse);
    }
    r.kernelHandles = countKernelHandles();
    r.windows = countWindows();
    r.menus = countMenus();
    r.cursorsAndIcons = countCursorsAndIcons();
    return r;
}

std::string resourceLines(const ProcessResources& resources) {
    std::string text;
    for (const Figure& figure : kFigures) {
        text += kKeyPrefix + std::string(figure.key) + "=" +
                std::to_string(resources.*figure.value) + "\n";
    }
    return text;
}

bool parseResourceLines(const std::string& text, ProcessResources& out, std::string& error) {
    std::map<std::string, std::string> fields;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) fields[line.substr(0, equals)] = line.substr(equals + 1);
    }
    out = ProcessResources();
    for (const Figure& figure : kFigures) {
        const std::string key = kKeyPrefix + std::string(figure.key);
        const auto found = fields.find(key);
        if (found == fields.end()) {
            error = "no " + key + " in the measurement";
            return false;
        }
        char* end = nullptr;
        const long long value = std::strtoll(found->second.c_str(), &end, 10);
        if (found->second.empty() || *end != '\0') {
            error = key + " is not a number: " + found->second;
            return false;
        }
        out.*figure.value = value;
    }
    return true;
}

std::string describeResources(const std::string& when, const ProcessResources& resources) {
    std::string text = when + ":";
    for (const Figure& figure : kFigures) {
        text += std::string(" ") + figure.label + " " + shown(figure, resources.*figure.value) +
                (&figure == &kFigures[std::size(kFigures) - 1] ? "" : ",");
    }
    return text;
}

ProcessResources measureAndShow(const std::string& when) {
    ProcessResources resources = measureThisProcess();
    std::printf("%s\n", describeResources(when, resources).c_str());
    std::fflush(stdout);
    return resources;
}

std::string describeAllowance(const ResourceAllowance& allowance) {
    return "GDI objects and window DCs in use " + std::to_string(allowance.gdiObjects) +
           ", USER objects " + std::to_string(allowance.userObjects) + " a kind, kernel handles " +
           std::to_string(allowance.kernelHandles) + ", private memory " +
           std::to_string(allowance.privateBytes / 1024) + " KiB, pagefile usage " +
           std::to_string(allowance.pagefileBytes / 1024) + " KiB";
}

std::string resourceChanges(const ProcessResources& first, const ProcessResources& last,
                            const ResourceAllowance& allowance) {
    std::string changes;
    auto add = [&changes](const std::string& change) {
        changes += (changes.empty() ? "" : "; ") + change;
    };
    for (const Figure& figure : kFigures) {
        const int64_t before = first.*figure.value;
        const int64_t after = last.*figure.value;
        if (before < 0 || after < 0) {
            add(std::string(figure.label) + " could not be counted");
            continue;
        }
        const int64_t allowed = allowance.*figure.allowed;
        if (std::llabs(after - before) > allowed) {
            add(std::string(figure.label) + " went from " + shown(figure, before) + " to " +
                shown(figure, after) + " (allowed: a change of " + shown(figure, allowed) + ")");
        }
    }
    return changes;
}

}  // namespace zuvo
