#!/usr/bin/env bash
# The viewer's own figures under Wine, zuvo.exe started as its own process the way the shell
# starts it: the time to the main window and to the first page painted on a 32,767-page document
# beside two programs of ours that do next to nothing (one ends at once, one shows a plain
# window); Next Page on dense invoice pages; the viewer's memory on a 100-page and a 32,767-page
# document (and with 10,000 bookmarks); and on the hostile pages the renderer limits (start-up on
# each of their documents, Next Page through them all).
#
#   bash scripts/bench-viewer.sh [--tree BUILD_DIR] [RUNS]
#
# Without --tree: the 32-bit viewer of build/win32, then the 64-bit one of build/win64; 5 runs.
#
# Prints figures; nothing here passes or fails on speed. Needs Wine and Xvfb (scripts/install-deps.sh);
# builds what it needs in the tree (configured with the MinGW toolchain when it is not there yet).
# The documents go into a temporary folder that is removed afterwards.
set -uo pipefail
# shellcheck source=scripts/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
cd "$ZUVO_ROOT" || exit 1

usage() { die "usage: scripts/bench-viewer.sh [--tree BUILD_DIR] [RUNS]"; }

# The 32- and the 64-bit viewer one after the other in one run, unless --tree names one tree.
trees=(build/win32 build/win64)
if [[ ${1:-} == --tree ]]; then
    (($# >= 2)) || usage
    trees=("$2")
    shift 2
fi
runs=${1:-5}
if (($# > 1)) || ! [[ $runs =~ ^[0-9]+$ ]] || ((runs == 0)); then usage; fi

mkdir -p build/logs
log=build/logs/bench-viewer-build.log
: >"$log"
for tree in "${trees[@]}"; do
    if [[ ! -e $tree/CMakeCache.txt ]]; then
        step "configuring $tree"
        cmake -S . -B "$tree" -DCMAKE_TOOLCHAIN_FILE="$(toolchain_for_tree "$tree")" >>"$log" 2>&1 ||
            { show_log_tail "$log"; die "$tree could not be configured"; }
    fi
    step "building zuvo.exe and the viewer benchmark in $tree"
    cmake --build "$tree" --target zuvo_viewer_bench -j "$(nproc)" >>"$log" 2>&1 ||
        { show_log_tail "$log"; die "the benchmark did not build in $tree"; }
done

if [[ -r /proc/sys/fs/binfmt_misc/zuvo-i386 ]] &&
    grep -qx enabled /proc/sys/fs/binfmt_misc/zuvo-i386; then
    cpu="32-bit code (Wine, the viewer, the benchmark) runs through qemu-i386, a CPU emulator, on"
    cpu+=" this machine; 64-bit code runs natively"
else
    cpu="32-bit code runs natively on this machine, as does 64-bit code"
fi

for tree in "${trees[@]}"; do
    bits=$(tree_bits "$tree")
    step "the $bits-bit zuvo.exe of $tree under Wine"
    # Other work on the machine shows in the start-up figures.
    note "load average before the run: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) processors"
    bash scripts/with-wine.sh "$tree" -- wine "$tree/bench/zuvo_viewer_bench.exe" \
        "$tree/viewer/win32/zuvo.exe" "$tree/bench/zuvo_trivial_exit.exe" \
        "$tree/bench/zuvo_trivial_window.exe" "$runs" || die "the benchmark program failed in $tree"
done
printf '%s.\n' "$cpu"
