# shellcheck shell=bash disable=SC2034
# Shared by the scripts in this folder: one line per step, and failing with a reason.

# The repository root, whatever the caller's working directory.
ZUVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

step() { printf '==> %s\n' "$*"; }
note() { printf '    %s\n' "$*"; }
die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Prints the last lines of a log so that a failure shows its cause without the noise before it.
show_log_tail() {
    local log=$1 lines=${2:-60}
    printf -- '---- last %s lines of %s ----\n' "$lines" "$log" >&2
    tail -n "$lines" "$log" >&2
    printf -- '----\n' >&2
}

# 64 for a Windows build tree made with the x86-64 compilers, else 32.
tree_bits() {
    if grep -q '^CMAKE_AR:FILEPATH=.*x86_64-w64-mingw32' "$1/CMakeCache.txt" 2>/dev/null; then
        echo 64
    else
        echo 32
    fi
}

# The Windows toolchain file for a new tree: x86-64 when its name says 64.
toolchain_for_tree() {
    if [[ $1 == *64* ]]; then
        echo "$ZUVO_ROOT/cmake/mingw-x86_64.cmake"
    else
        echo "$ZUVO_ROOT/cmake/mingw-i686.cmake"
    fi
}
