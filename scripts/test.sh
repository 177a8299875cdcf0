#!/usr/bin/env bash
# The whole test run, from a bare Debian 12 machine (as root) or an up-to-date one:
#
#   bash scripts/test.sh
#
# Installs what is missing, builds every tree, then runs
#   tier 1       the native unit tests of the portable core (ASan + UBSan)      build/native
#   fuzz         the fuzz target over its seeds and saved findings, no fuzzing   build/fuzz
#   tiers 2, 3   the Wine tests, in process and end to end, of the 32- and the  build/win32
#                64-bit programs, in one list on a fresh prefix                 build/win64
# A tree that fails to build is reported and its tests are not run; the others still are.
# Ends with a summary and exits non-zero when anything failed.
set -uo pipefail
# shellcheck source=scripts/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
cd "$ZUVO_ROOT" || exit 1

start=$SECONDS
jobs=$(nproc)
summary=()
failures=0

record() {
    summary+=("$(printf '%-30s %s' "$1:" "$2")")
    [[ $2 == passed* ]] || failures=$((failures + 1))
}

# Runs one ctest command, its output shown and kept in a log, and records the outcome.
run_tier() {
    local name=$1 log=$2
    shift 2
    step "$name"
    "$@" 2>&1 | tee "$log"
    local status=${PIPESTATUS[0]} counts
    counts=$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\)$/\1 of \2/p' \
        "$log" | tail -n 1)
    if ((status == 0)); then
        record "$name" "passed${counts:+, ${counts#* of } tests}"
    else
        record "$name" "FAILED${counts:+, $counts tests failed} (exit $status, log $log)"
    fi
}

step "dependencies"
if ! bash scripts/install-deps.sh; then
    die "installing the dependencies failed; nothing was built or tested"
fi

mkdir -p build/logs

if bash scripts/build.sh native; then
    run_tier "native unit tests (tier 1)" build/logs/test-native.log \
        ctest --test-dir build/native --output-on-failure --no-tests=error --timeout 300 -j "$jobs"
else
    record "native unit tests (tier 1)" "NOT RUN, build/native failed to build"
fi

if bash scripts/build.sh fuzz; then
    if [[ -f build/fuzz/tests/fuzz/CTestTestfile.cmake ]]; then
        run_tier "fuzz regressions" build/logs/test-fuzz.log \
            ctest --test-dir build/fuzz/tests/fuzz --output-on-failure --no-tests=error --timeout 300
    fi
else
    record "fuzz regressions" "NOT RUN, build/fuzz failed to build"
fi

# Both Windows trees' tests run as one ctest list (each name ends in .x86 or .x64) on one display
# and one 64-bit prefix, where the 32-bit programs run through WoW64 as on Windows; one at a time.
# A tree that fails to build leaves its tests out of the list.
windows_trees=()
for tree in win32 win64; do
    if bash scripts/build.sh "$tree"; then
        windows_trees+=("$ZUVO_ROOT/build/$tree")
    else
        record "wine tests of build/$tree" "NOT RUN, build/$tree failed to build"
    fi
done
if ((${#windows_trees[@]} > 0)); then
    mkdir -p build/wine-tests
    printf 'subdirs(%s)\n' "$(printf '"%s" ' "${windows_trees[@]}")" \
        >build/wine-tests/CTestTestfile.cmake
    run_tier "wine tests (tiers 2 and 3)" build/logs/test-wine.log \
        bash scripts/with-wine.sh --fresh build/wine-tests -- \
        ctest --test-dir build/wine-tests --output-on-failure --no-tests=error --timeout 600
fi

printf '\n==== zuvo test summary (%d s) ====\n' "$((SECONDS - start))"
printf '%s\n' "${summary[@]}"
if ((failures > 0)); then
    printf 'RESULT: FAILED (%d of %d parts)\n' "$failures" "${#summary[@]}"
    exit 1
fi
printf 'RESULT: all passed\n'
