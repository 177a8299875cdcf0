#!/usr/bin/env bash
# Builds the benchmarks in an optimised tree without sanitizers and runs them.
# They print figures; nothing here passes or fails on speed.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
cd "$ZUVO_ROOT"

step "configuring build/release"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZUVO_SANITIZE=OFF >/dev/null
step "building zuvo_bench"
cmake --build build/release --target zuvo_bench -j "$(nproc)" >/dev/null
build/release/bench/zuvo_bench "$@"
