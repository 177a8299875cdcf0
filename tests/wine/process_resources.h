// What a process holds of the system's objects, counted from inside itself:
// GDI objects, USER objects, kernel handles and private memory. A soak test
// measures after its first round and after its last and holds them to be the
// same within an allowance; the window probe measures the viewer this way
// from inside its process.
//
// Wine 8 counts none of these for us: GetGuiResources answers 0,
// GetProcessHandleCount 0, and GetProcessMemoryInfo's PrivateUsage 0 (for
// another process its every figure). So the counts come from what the process
// can see of itself; how each one is taken is said in the source.
#pragma once

#include <cstdint>
#include <string>

namespace zuvo {

// Every figure is -1 when it could not be taken.
struct ProcessResources {
    // Live entries of the process's GDI handle table: stock objects and the
    // system's own objects made on the process's behalf included, the window
    // DCs Wine keeps for reuse among them.
    int64_t gdiObjects = -1;
    // Window DCs handed out (GetDC) and not given back, and windows' own DCs.
    int64_t windowDcsInUse = -1;
    // USER objects of the process: windows (top-level, their descendants and
    // message-only ones), menus, and cursors and icons.
    int64_t windows = -1;
    int64_t menus = -1;
    int64_t cursorsAndIcons = -1;
    int64_t kernelHandles = -1;
    // Committed private pages of the address space, region by region.
    int64_t privateBytes = -1;
    // GetProcessMemoryInfo's PagefileUsage for this process. Under Wine it
    // grows with pages the process writes to (4 MiB committed moved it not at
    // all, the same written by 4 MiB) and is larger than the committed
    // private memory: it counts more than the process's own pages.
    int64_t pagefileBytes = -1;
};

ProcessResources measureThisProcess();

// One "key=value" line a figure, for the probe's exchange, and back; false
// with the reason when a figure is missing or not a number.
std::string resourceLines(const ProcessResources& resources);
bool parseResourceLines(const std::string& text, ProcessResources& out, std::string& error);

// The figures on one line for a test's output, memory in KiB, headed by
// what they were taken after.
std::string describeResources(const std::string& when, const ProcessResources& resources);

// Measures this process and prints the figures (as above) on a line of
// standard output at once, so that a soak's progress shows while it runs.
ProcessResources measureAndShow(const std::string& when);

// How much each figure may differ between two measurements of a process that
// holds nothing more: the allowance of a soak.
struct ResourceAllowance {
    int64_t gdiObjects = 0;   // and window DCs in use
    int64_t userObjects = 0;  // each of windows, menus, cursors and icons
    int64_t kernelHandles = 0;
    int64_t privateBytes = 0;
    int64_t pagefileBytes = 0;
};

// "GDI objects 1, USER objects 1, ..." for a test's output.
std::string describeAllowance(const ResourceAllowance& allowance);

// The figures that differ by more than the allowance from first to last (or
// could not be taken), as text; empty when everything held.
std::string resourceChanges(const ProcessResources& first, const ProcessResources& last,
                            const ResourceAllowance& allowance);

}  // namespace zuvo
