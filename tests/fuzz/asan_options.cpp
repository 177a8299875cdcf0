// AddressSanitizer's settings for the fuzz targets, built into each of them.
// A small quarantine: a freed block is still held back long enough to catch
// a use after free within one input's run, but a campaign of millions of runs
// no longer keeps the default 256 MB of freed blocks resident. Allocation and
// free stacks of 10 frames rather than 30: recording them on every allocation
// was a tenth of a run, and ten frames name the code that made a block (the
// faulting access itself keeps its whole stack).
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16:malloc_context_size=10";
}
