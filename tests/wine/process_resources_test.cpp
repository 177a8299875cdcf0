// The counting of what a process holds (process_resources.h), against objects
// this test makes and lets go: each kind is seen when made, by the number
// made, and not any more once let go; and the comparison the soaks assert.
#include "tests/wine/process_resources.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace zuvo {
namespace {

constexpr int64_t kKiB = 1024;
constexpr int64_t kMiB = 1024 * kKiB;
constexpr SIZE_T kMemoryMade = 4 * kMiB;
// What other code of the process may take or give back meanwhile.
constexpr int64_t kMemorySlack = 512 * kKiB;

using LetGo = std::function<void()>;

// Objects of one kind made by the test, and the figure that must count them.
struct Holding {
    const char* what;
    int64_t ProcessResources::*figure;
    int64_t made;  // memory: bytes, counted within kMemorySlack
    bool memory;
    std::function<LetGo()> take;
};

LetGo gdiObjects() {
    std::vector<HGDIOBJ> made = {
        CreateSolidBrush(RGB(1, 2, 3)), CreatePen(PS_SOLID, 2, 0),
        CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"),
        CreateRectRgn(0, 0, 10, 10), CreateBitmap(8, 8, 1, 1, nullptr)};
    HDC dc = CreateCompatibleDC(nullptr);
    return [made, dc] {
        DeleteDC(dc);
        for (HGDIOBJ object : made) DeleteObject(object);
    };
}

LetGo windows() {
    HWND top = CreateWindowExA(0, "STATIC", "top", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
    CreateWindowExA(0, "STATIC", "a", WS_CHILD, 0, 0, 5, 5, top, nullptr, nullptr, nullptr);
    CreateWindowExA(0, "STATIC", "b", WS_CHILD, 5, 0, 5, 5, top, nullptr, nullptr, nullptr);
    HWND messages = CreateWindowExA(0, "STATIC", "messages", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    nullptr, nullptr);
    return [top, messages] {
        DestroyWindow(messages);
        DestroyWindow(top);  // and its children
    };
}

LetGo windowDcs() {
    HWND top = CreateWindowExA(0, "STATIC", "top", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
    HDC mine = GetDC(top);
    HDC screen = GetDC(nullptr);
    return [top, mine, screen] {
        ReleaseDC(nullptr, screen);
        ReleaseDC(top, mine);
        DestroyWindow(top);
    };
}

LetGo menus() {
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "File");
    return [bar] { DestroyMenu(bar); };  // and its popup
}

LetGo icons() {
    const std::vector<BYTE> and_(32, 0xFF), xor_(32, 0);
    std::vector<HICON> made = {CreateIcon(nullptr, 16, 16, 1, 1, and_.data(), xor_.data()),
                               CreateIcon(nullptr, 16, 16, 1, 1, and_.data(), xor_.data())};
    return [made] {
        for (HICON icon : made) DestroyIcon(icon);
    };
}

LetGo kernelHandles() {
    std::vector<HANDLE> made = {CreateEventA(nullptr, FALSE, FALSE, nullptr),
                                CreateEventA(nullptr, TRUE, FALSE, nullptr),
                                CreateMutexA(nullptr, FALSE, nullptr)};
    return [made] {
        for (HANDLE handle : made) CloseHandle(handle);
    };
}

LetGo committedMemory() {
    void* block = VirtualAlloc(nullptr, kMemoryMade, MEM_COMMIT, PAGE_READWRITE);
    return [block] { VirtualFree(block, 0, MEM_RELEASE); };
}

LetGo usedMemory() {
    void* block = VirtualAlloc(nullptr, kMemoryMade, MEM_COMMIT, PAGE_READWRITE);
    if (block != nullptr) std::memset(block, 1, kMemoryMade);
    return [block] { VirtualFree(block, 0, MEM_RELEASE); };
}

const Holding kHoldings[] = {
    {"GDI objects", &ProcessResources::gdiObjects, 6, false, gdiObjects},
    {"windows", &ProcessResources::windows, 4, false, windows},
    {"window DCs in use", &ProcessResources::windowDcsInUse, 2, false, windowDcs},
    {"menus", &ProcessResources::menus, 2, false, menus},
    {"cursors and icons", &ProcessResources::cursorsAndIcons, 2, false, icons},
    {"kernel handles", &ProcessResources::kernelHandles, 3, false, kernelHandles},
    {"committed private memory", &ProcessResources::privateBytes, kMemoryMade, true,
     committedMemory},
    // Wine's PagefileUsage counts the pages in use: only touched ones.
    {"used private memory", &ProcessResources::pagefileBytes, kMemoryMade, true, usedMemory},
};

TEST(ProcessResources, CountsEachKindMadeAndLetGo) {
    // A thread's first window brings its input method window, which goes
    // with its last one: a window kept for the whole test keeps that apart.
    HWND kept = CreateWindowExA(0, "STATIC", "kept", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(kept, nullptr);
    // Made once before: what the system makes on first use stays out of it.
    for (const Holding& holding : kHoldings) holding.take()();

    for (const Holding& holding : kHoldings) {
        SCOPED_TRACE(holding.what);
        const int64_t before = measureThisProcess().*holding.figure;
        LetGo letGo = holding.take();
        const int64_t held = measureThisProcess().*holding.figure;
        letGo();
        const int64_t after = measureThisProcess().*holding.figure;
        ASSERT_GE(before, 0) << "not counted";
        if (holding.memory) {
            EXPECT_NEAR(held - before, holding.made, kMemorySlack);
            EXPECT_NEAR(after, before, kMemorySlack);
        } else {
            EXPECT_EQ(held - before, holding.made);
            EXPECT_EQ(after, before);
        }
    }
    DestroyWindow(kept);
}

TEST(ProcessResources, LinesCarryEveryFigureAndRefuseWhatIsNot) {
    ProcessResources measured = measureThisProcess();
    ProcessResources read;
    std::string error;
    const std::string lines = resourceLines(measured);
    ASSERT_TRUE(parseResourceLines(lines, read, error)) << error;
    EXPECT_EQ(resourceChanges(measured, read, {}), "");

    const std::string withoutGdi = lines.substr(lines.find('\n') + 1);
    EXPECT_FALSE(parseResourceLines(withoutGdi, read, error));
    EXPECT_NE(error.find("resource.gdi"), std::string::npos) << error;
    std::string garbled = lines;
    garbled.replace(garbled.find('=') + 1, 1, "x");
    EXPECT_FALSE(parseResourceLines(garbled, read, error));
}

TEST(ProcessResources, ChangesBeyondTheAllowanceAreNamedEitherWay) {
    ProcessResources first;
    first.gdiObjects = 100;
    first.windowDcsInUse = 0;
    first.windows = 10;
    first.menus = 2;
    first.cursorsAndIcons = 3;
    first.kernelHandles = 40;
    first.privateBytes = 8 * kMiB;
    first.pagefileBytes = 4 * kMiB;
    const ResourceAllowance allowance = {1, 1, 1, 256 * kKiB, 256 * kKiB};

    struct Case {
        const char* name;
        std::function<void(ProcessResources&)> change;
        const char* named;  // "" when the change is within the allowance
    };
    const Case cases[] = {
        {"nothing", [](ProcessResources&) {}, ""},
        {"one GDI object more", [](ProcessResources& r) { r.gdiObjects += 1; }, ""},
        {"two GDI objects more", [](ProcessResources& r) { r.gdiObjects += 2; }, "GDI objects"},
        {"two window DCs held", [](ProcessResources& r) { r.windowDcsInUse += 2; },
         "window DCs in use"},
        {"two windows fewer", [](ProcessResources& r) { r.windows -= 2; }, "windows"},
        {"two menus more", [](ProcessResources& r) { r.menus += 2; }, "menus"},
        {"two icons more", [](ProcessResources& r) { r.cursorsAndIcons += 2; },
         "cursors and icons"},
        {"two handles more", [](ProcessResources& r) { r.kernelHandles += 2; }, "kernel handles"},
        {"256 KiB more", [](ProcessResources& r) { r.privateBytes += 256 * kKiB; }, ""},
        {"260 KiB more", [](ProcessResources& r) { r.privateBytes += 260 * kKiB; },
         "private memory"},
        {"1 MiB more in use", [](ProcessResources& r) { r.pagefileBytes += kMiB; },
         "pagefile usage"},
        {"handles not counted", [](ProcessResources& r) { r.kernelHandles = -1; },
         "kernel handles could not be counted"},
    };
    for (const Case& c : cases) {
        ProcessResources last = first;
        c.change(last);
        const std::string changes = resourceChanges(first, last, allowance);
        if (std::string(c.named).empty()) {
            EXPECT_EQ(changes, "") << c.name;
        } else {
            EXPECT_EQ(changes.rfind(c.named, 0), 0u) << c.name << ": " << changes;
            EXPECT_EQ(changes.find(';'), std::string::npos) << c.name << ": " << changes;
        }
    }
}

}  // namespace
}  // namespace zuvo
