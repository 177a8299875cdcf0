#!/usr/bin/env bash
# Configures and builds the build trees:
#
#   scripts/build.sh [native] [win32] [win64] [fuzz]      (no argument: all four)
#
#   build/native  host g++, AddressSanitizer + UBSan: portable core, its unit tests, tools, benchmarks
#   build/win32   MinGW-w64 i686: the Windows programs and the tests that run under Wine
#   build/win64   MinGW-w64 x86-64: the same programs for 64-bit Windows (zuvo64.dll)
#   build/fuzz    clang with libFuzzer: the fuzz targets of tests/fuzz (only once it has sources)
#
# The compiler's output goes to build/logs/build-TREE.log; a failure shows its end. Exits non-zero
# when any requested tree failed to configure or build.
set -uo pipefail
# shellcheck source=scripts/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
cd "$ZUVO_ROOT" || exit 1

jobs=$(nproc)
mkdir -p build/logs

# Sets the array cmake_args to the configure options of one tree.
set_configure_args() {
    case $1 in
    native) cmake_args=(-DZUVO_SANITIZE=ON) ;;
    win32) cmake_args=(-DCMAKE_TOOLCHAIN_FILE="$ZUVO_ROOT/cmake/mingw-i686.cmake") ;;
    win64) cmake_args=(-DCMAKE_TOOLCHAIN_FILE="$ZUVO_ROOT/cmake/mingw-x86_64.cmake") ;;
    # Unix Makefiles: the fuzz targets are built from their own folder's makefile, not the whole tree.
    fuzz) cmake_args=(-G "Unix Makefiles" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
                      -DZUVO_SANITIZE=ON -DZUVO_FUZZ=ON) ;;
    esac
}

has_fuzz_sources() {
    compgen -G 'tests/fuzz/*.cpp' >/dev/null || compgen -G 'tests/fuzz/*.cc' >/dev/null
}

build_tree() {
    local tree=$1 dir=build/$1 log=build/logs/build-$1.log start=$SECONDS cmake_args
    set_configure_args "$tree"
    # CMake reads the compilers and the toolchain file only when a tree is first configured: a tree
    # made with other options or an older toolchain file is configured afresh.
    local stamp=$dir/.zuvo-configured fresh=() wanted
    wanted="${cmake_args[*]} $(sha256sum cmake/mingw-*.cmake)"
    if [[ -e $dir/CMakeCache.txt && $(cat "$stamp" 2>/dev/null) != "$wanted" ]]; then
        fresh=(--fresh)
    fi
    step "build $tree: configuring $dir${fresh:+ afresh}"
    rm -f "$stamp"
    if ! cmake "${fresh[@]}" -S . -B "$dir" "${cmake_args[@]}" >"$log" 2>&1; then
        show_log_tail "$log"
        printf 'build %s: configure FAILED\n' "$tree" >&2
        return 1
    fi
    printf '%s' "$wanted" >"$stamp"
    step "build $tree: building with $jobs jobs"
    local built
    if [[ $tree == fuzz ]]; then
        make -C "$dir/tests/fuzz" -j "$jobs" >>"$log" 2>&1
    else
        cmake --build "$dir" -j "$jobs" >>"$log" 2>&1
    fi
    built=$?
    if ((built != 0)); then
        show_log_tail "$log" 80
        printf 'build %s: FAILED\n' "$tree" >&2
        return 1
    fi
    note "built in $((SECONDS - start)) s (log: $log)"
}

trees=("$@")
((${#trees[@]} > 0)) || trees=(native win32 win64 fuzz)

failed=()
for tree in "${trees[@]}"; do
    case $tree in
    native | win32 | win64) build_tree "$tree" || failed+=("$tree") ;;
    fuzz)
        if has_fuzz_sources; then
            build_tree fuzz || failed+=(fuzz)
        else
            step "build fuzz: skipped, tests/fuzz has no sources yet"
        fi
        ;;
    *) die "unknown build tree '$tree' (native, win32, win64 or fuzz)" ;;
    esac
done

if ((${#failed[@]} > 0)); then
    printf 'build FAILED: %s\n' "${failed[*]}" >&2
    exit 1
fi
