// AddressSanitizer's settings for the fuzz targets, built into each of them.
// A small quarantine: a freed block is still held back long enough to catch
// a use after free within one input's run, but a campaign of millions of runs
// no longer keeps the default 256 MB of freed blocks resident.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
