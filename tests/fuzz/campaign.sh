#!/usr/bin/env bash
# A fuzzing campaign over the targets of build/fuzz (scripts/build.sh fuzz), and the minimising of
# its corpus into the one this folder commits.
#
#   bash tests/fuzz/campaign.sh run [--scale F] [--only "TARGET ..."] [--out DIR]
#   bash tests/fuzz/campaign.sh merge [--only "TARGET ..."] [--out DIR]
#   bash tests/fuzz/campaign.sh summary [--out DIR]
#   bash tests/fuzz/campaign.sh speed [--seconds S] [--only "TARGET ..."]
#
# run: one target at a time, at the lowest priority (nice 19) and in one process, so that the other
# core stays free (two runs with different --only may share DIR, one per core). Each target gets its share of runs from the table below times F (F = 1: about
# 100 million runs in all). Its corpus grows in DIR/corpus/TARGET from the committed corpus and the
# seeds; findings (crash-, leak-, timeout-, oom- files) go to DIR/findings/TARGET/ and libFuzzer's
# output to DIR/logs/RUN/TARGET.log, RUN being the time the run started. A target that finds
# something is started again until its runs are used up. DIR/summary.txt gets a line per target:
# runs, executions per second of the wall clock and of the CPU time the target had, coverage
# (libFuzzer's cov:, edges), peak RSS and findings. DIR is build/fuzz-campaign unless given.
#
# merge: the smallest set of files that covers what the seeds, the committed corpus and the
# campaign's corpus cover, less what the seeds cover already, becomes tests/fuzz/corpus/TARGET.
#
# speed: each target alone for S seconds (default 30) at normal priority, from a copy of the
# committed corpus and the seeds, with the campaign's settings; prints executions per second of
# the CPU time it had, coverage and peak RSS. Run it on an otherwise quiet machine.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.." || exit 1
root=$PWD
built=$root/build/fuzz/tests/fuzz
src=$root/tests/fuzz

# target  runs (millions at F = 1)  longest input (the JSON printer's paths are reached by small
# files, as many edges at 512 bytes as at 1 KiB; the reader's target takes the large ones)  input kind (seeds, corpus, dictionary)  on a
# finding: stop (and start again) or go on (-fork=1 -ignore_crashes: for a target whose findings
# wait for a fix elsewhere, so that one known fault does not end every run)
plan=(
    "document        10 10000 document       stop"
    "page_records    10  8192 page_records   stop"
    "render          10  8192 render         stop "
    "engine_calls    12  8192 engine_calls   stop"
    "build_messages  10  4096 build_messages stop"
    "label_sheet     12  4096 label_sheet    stop"
    "command_line    15   512 command_line   stop"
    "zoom_jump       15   512 zoom_jump      stop"
    "document_json    6   512 document       stop"
)

command=${1:-}
shift || true
scale=1 only="" out=$root/build/fuzz-campaign run_id=$(date -u +%Y%m%dT%H%M%SZ) seconds=30
while (($# > 0)); do
    case $1 in
    --scale) scale=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) echo "campaign.sh: unknown option $1" >&2; exit 2 ;;
    esac
done

selected() { [[ -z $only || " $only " == *" $1 "* ]]; }

# A run works on its own copy of the targets and seeds, so that the build tree can be rebuilt
# meanwhile; merge and summary read the build tree.
bin=$built

# The folders a target reads inputs from besides its own corpus: committed corpus and seeds.
input_dirs() {
    local target=$1 kind=$2 dir
    for dir in "$src/corpus/$target" "$src/corpus/$kind" "$bin/seeds/$kind"; do
        [[ -d $dir ]] && printf '%s\n' "$dir"
    done | sort -u
}

# The dictionary option of an input kind, if it has one.
dict_of() { [[ -f $src/dictionaries/$1.dict ]] && printf '%s\n' "-dict=$src/dictionaries/$1.dict"; }

# The last value of a "stat::NAME:" line in a log segment.
stat_of() { grep -o "stat::$1: *[0-9]*" | tail -n 1 | grep -o '[0-9]*$'; }

run_target() {
    local target=$1 millions=$2 max_len=$3 kind=$4 on_finding=$5
    local fuzzer=$bin/${target}_fuzz log=$out/logs/$run_id/$target.log
    local corpus=$out/corpus/$target findings=$out/findings/$target
    [[ -x $fuzzer ]] || { echo "campaign.sh: $fuzzer is missing (scripts/build.sh fuzz)" >&2; return 1; }
    mkdir -p "$corpus" "$findings" "$out/logs/$run_id"
    local dict=() inputs mode=()
    [[ $on_finding == go-on ]] && mode=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    mapfile -t dict < <(dict_of "$kind")
    mapfile -t inputs < <(input_dirs "$target" "$kind")
    local remaining total=0 rss=0 cov=0 cpu=0 segments=0 start=$SECONDS segment
    remaining=$(awk -v m="$millions" -v f="$scale" 'BEGIN { printf "%d", m * f * 1000000 }')
    echo "== $target: $remaining runs from $(date -u +%FT%TZ)" >>"$log"
    while ((remaining > 0 && segments < 50)); do
        segments=$((segments + 1))
        segment=$(mktemp)
        # time: the CPU time and peak RSS (KB) of the target and its workers; on a shared machine
        # the target's share of the wall clock varies.
        /usr/bin/time -f '%U %S %M' -o "$segment.cpu" nice -n 19 "$fuzzer" -runs="$remaining" \
            -max_len="$max_len" -timeout=10 -rss_limit_mb=512 -malloc_limit_mb=256 \
            -print_final_stats=1 -artifact_prefix="$findings/" "${mode[@]}" "${dict[@]}" \
            "$corpus" "${inputs[@]}" >"$segment" 2>&1
        local status=$? executed peak
        cat "$segment" >>"$log"
        cpu=$(awk -v c="$cpu" 'NF == 3 { c += $1 + $2 } END { printf "%.2f", c }' "$segment.cpu")
        peak=$(awk 'NF == 3 { printf "%d", $3 / 1024 }' "$segment.cpu")
        # A forked run reports its count in lines "#N: cov: ...", not in final stats.
        executed=$(stat_of number_of_executed_units <"$segment")
        [[ ${executed:-0} == 0 ]] && executed=$(grep -o '^#[0-9]*:' "$segment" | tail -n 1 | tr -dc 0-9)
        cov=$(grep -o 'cov: [0-9]*' "$segment" | tail -n 1 | grep -o '[0-9]*$' || echo "$cov")
        rm -f "$segment" "$segment.cpu"
        total=$((total + ${executed:-0}))
        remaining=$((remaining - ${executed:-0}))
        ((${peak:-0} > rss)) && rss=$peak
        ((status == 0)) && break
        # Nothing ran: the target cannot start; do not loop on it.
        ((${executed:-0} == 0)) && break
    done
    local seconds=$((SECONDS - start)) found
    found=$(find "$findings" -type f | wc -l)
    local per_cpu
    per_cpu=$(awk -v n="$total" -v c="$cpu" 'BEGIN { printf "%d", (c > 0 ? n / c : 0) }')
    printf '%-15s runs %10d  exec/s %6d (per CPU s %6d)  cov %5s  peak RSS %4s MB  findings %d  (%d s, %s s CPU)\n' \
        "$target" "$total" "$((total / (seconds > 0 ? seconds : 1)))" "$per_cpu" "$cov" "$rss" \
        "$found" "$seconds" "$cpu" | tee -a "$out/summary.txt"
}

speed_target() {
    local target=$1 max_len=$2 kind=$3 fuzzer=$bin/${1}_fuzz
    [[ -x $fuzzer ]] || { echo "campaign.sh: $fuzzer is missing (scripts/build.sh fuzz)" >&2; return 1; }
    local work dict=() inputs=() dir
    work=$(mktemp -d)
    # Its own copy of the committed corpus: what it adds in these seconds is thrown away.
    [[ -d $src/corpus/$target ]] && cp -r "$src/corpus/$target"/. "$work"/
    mapfile -t dict < <(dict_of "$kind")
    for dir in "$src/corpus/$kind" "$bin/seeds/$kind"; do
        [[ -d $dir && $dir != "$src/corpus/$target" ]] && inputs+=("$dir")
    done
    /usr/bin/time -f '%U %S %M' -o "$work.time" "$fuzzer" -max_total_time="$seconds" \
        -max_len="$max_len" -timeout=10 -rss_limit_mb=512 -print_final_stats=1 \
        -artifact_prefix="$work/" "${dict[@]}" "$work" "${inputs[@]}" >"$work.log" 2>&1
    local executed cov
    executed=$(stat_of number_of_executed_units <"$work.log")
    cov=$(grep -o 'cov: [0-9]*' "$work.log" | tail -n 1 | grep -o '[0-9]*$')
    awk -v t="$target" -v n="${executed:-0}" -v cov="${cov:-?}" 'NF == 3 {
        printf "%-15s runs %8d  per CPU s %6d  cov %5s  peak RSS %4d MB  (%.1f s CPU)\n",
            t, n, n / ($1 + $2), cov, $3 / 1024, $1 + $2 }' "$work.time"
    rm -rf "$work" "$work.time" "$work.log"
}

merge_target() {
    local target=$1 kind=$2 fuzzer=$bin/${1}_fuzz
    local work=$out/merge/$target seeds=$bin/seeds/$kind committed=$src/corpus/$target
    rm -rf "$work" && mkdir -p "$work"
    # The seeds go in first, so that the merge keeps only what adds to them; they are left out
    # of the result, since the tests read them from the build.
    [[ -d $seeds ]] && cp "$seeds"/* "$work"/
    local sources=()
    [[ -d $committed ]] && sources+=("$committed")
    [[ -d $out/corpus/$target ]] && sources+=("$out/corpus/$target")
    # Edges only (no hit counts): a corpus of a few dozen files per target is enough for CI, and
    # the campaign keeps its own fuller one.
    "$fuzzer" -merge=1 -use_counters=0 -max_len=65536 "$work" "${sources[@]}" >"$out/logs/$target.merge.log" 2>&1 ||
        { echo "campaign.sh: merging $target failed, see $out/logs/$target.merge.log" >&2; return 1; }
    if [[ -d $seeds ]]; then
        local seed
        for seed in "$seeds"/*; do rm -f "$work/$(basename "$seed")"; done
    fi
    rm -rf "$committed" && mkdir -p "$committed"
    cp "$work"/* "$committed"/ 2>/dev/null
    echo "$target: $(find "$committed" -type f | wc -l) files in tests/fuzz/corpus/$target"
}

case $command in
run)
    mkdir -p "$out"
    # A copy of its own for each run, so that two runs over different targets can share DIR.
    bin=$out/bin/$run_id
    rm -rf "$bin" && mkdir -p "$bin" && cp "$built"/*_fuzz "$bin"/ && cp -r "$built/seeds" "$bin"/ ||
        { echo "campaign.sh: no fuzz targets in $built (scripts/build.sh fuzz)" >&2; exit 1; }
    echo "campaign $run_id at scale $scale (logs/$run_id)" >>"$out/summary.txt"
    for entry in "${plan[@]}"; do
        read -r target millions max_len kind on_finding <<<"$entry"
        selected "$target" && run_target "$target" "$millions" "$max_len" "$kind" "$on_finding"
    done
    ;;
merge)
    mkdir -p "$out/logs"
    for entry in "${plan[@]}"; do
        read -r target _ _ kind _ <<<"$entry"
        selected "$target" && merge_target "$target" "$kind"
    done
    ;;
summary)
    cat "$out/summary.txt"
    ;;
speed)
    echo "each target alone for $seconds s on $(nproc) CPUs ($(date -u +%FT%TZ))"
    for entry in "${plan[@]}"; do
        read -r target _ max_len kind _ <<<"$entry"
        selected "$target" && speed_target "$target" "$max_len" "$kind"
    done
    ;;
*)
    awk 'NR > 1 && !/^#/ { exit } NR > 1' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
