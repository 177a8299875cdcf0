#!/usr/bin/env bash
# The renderer's speed beside MuPDF's: pages per second drawing one dense invoice page (about 60
# text records, shaded bands, rules, an embedded bitmap) into a 24-bit memory device context at 96
# and 300 dpi with renderPage through GDI under Wine, and `mutool draw` rendering the same page, at
# the same resolutions and in RGB, from the PDF cups-pdf made of it when the benchmark printed it.
#
#   bash scripts/bench-render.sh [SECONDS_PER_RESOLUTION]      (default 5)
#
# Then the pages that ask most of the renderer, drawn the same way at 96 and 300 dpi: one page of
# 100,000 ordinary records and every page of the hostile documents (tools/hostile_documents.cpp),
# each with its milliseconds a page and the CPU time the drawing took.
#
# Prints figures; nothing here passes or fails on speed. Needs what scripts/install-deps.sh sets up
# (Wine, the cups-pdf queue, mupdf-tools); builds build/win32 when it is not there yet. The print
# job, its kept files and the PDF are removed afterwards.
set -uo pipefail
# shellcheck source=scripts/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=tests/print/cups_job.sh
. "$ZUVO_ROOT/tests/print/cups_job.sh"
cd "$ZUVO_ROOT" || exit 1

budget=${1:-5}
if ! [[ $budget =~ ^[0-9]+$ ]] || ((budget == 0)); then
    die "usage: scripts/bench-render.sh [SECONDS_PER_RESOLUTION]"
fi
command -v mutool >/dev/null || die "mutool is missing: run scripts/install-deps.sh (mupdf-tools)"

mkdir -p build/logs
log=build/logs/bench-render-build.log
if [[ -e build/win32/CMakeCache.txt ]]; then
    step "building zuvo_render_bench in build/win32"
    cmake --build build/win32 --target zuvo_render_bench -j "$(nproc)" >"$log" 2>&1 ||
        { show_log_tail "$log"; die "the benchmark did not build"; }
else
    bash scripts/build.sh win32 || die "build/win32 did not build"
fi

work=$(mktemp -d "$ZUVO_ROOT/build/win32/bench-render.XXXXXX")
title=
clean_up() {
    local uri
    if [[ -n $title ]] && uri=$(cups_queue_uri); then
        cups_remove_print "$uri" "$title" 60 ||
            printf 'warning: the print job or PDF titled "%s" could not be removed\n' "$title" >&2
    fi
    rm -rf "$work"
}
trap clean_up EXIT

if [[ -r /proc/sys/fs/binfmt_misc/zuvo-i386 ]] &&
    grep -qx enabled /proc/sys/fs/binfmt_misc/zuvo-i386; then
    cpu="32-bit code (Wine and the benchmark) runs through qemu-i386, a CPU emulator, on this machine"
else
    cpu="32-bit code runs natively on this machine"
fi

step "zuvo: renderPage through GDI under Wine"
bash scripts/with-wine.sh build/win32 -- wine build/win32/bench/zuvo_render_bench.exe "$work" \
    "$budget" || die "the benchmark program failed"
[[ -s $work/job.txt ]] && title=$(head -n 1 "$work/job.txt")
declare -A zuvo_rate
while read -r dpi rate; do zuvo_rate[$dpi]=$rate; done <"$work/rates.txt"

step "mutool draw on the PDF of the same page"
declare -A mutool_rate
if [[ -z $title ]]; then
    note "the page was not printed, so there is no PDF to time mutool on"
elif ! uri=$(cups_queue_uri); then
    note "CUPS has no default queue"
elif ! read -r job state < <(cups_wait_for_job "$uri" "$title" 60) || [[ $state != completed ]]; then
    note "the print job did not complete within 60 s"
elif ! pdf=$(cups_wait_for_pdf "$(cups_pdf_out_dir)" "$title" 30); then
    note "cups-pdf wrote no PDF for job $job"
else
    note "$(mutool -v 2>&1 | head -n 1); PDF of job $job: $pdf"
    note "$(pdfinfo "$pdf" | grep -E '^Page size')"
    # mutool's own timing of N renderings of page 1 in one process (start-up not counted).
    mutool_ms() {
        local dpi=$1 pages=$2 list
        list=$(printf '1,%.0s' $(seq "$pages"))
        mutool draw -q -s t -c rgb -r "$dpi" "$pdf" "${list%,}" 2>&1 |
            sed -n 's/^total \([0-9]*\)ms.*/\1/p'
    }
    for dpi in 96 300; do
        # Enough pages to fill the time budget: grown from a short first run until they do.
        pages=10
        for ((round = 0; round < 4; round++)); do
            ms=$(mutool_ms "$dpi" "$pages")
            if [[ -z $ms ]] || ((ms >= budget * 900 || pages >= 20000)); then break; fi
            pages=$((ms > 0 ? budget * 1100 * pages / ms : pages * 10))
            ((pages > 20000)) && pages=20000
        done
        if [[ -z $ms ]] || ((ms <= 0)); then
            note "$dpi dpi: mutool gave no timing"
            continue
        fi
        mutool_rate[$dpi]=$(awk -v p="$pages" -v ms="$ms" 'BEGIN { printf "%.2f", p * 1000 / ms }')
        note "$(printf '%3d dpi: %d pages in %.2f s = %s pages/s' "$dpi" "$pages" \
            "$(awk -v ms="$ms" 'BEGIN { print ms / 1000 }')" "${mutool_rate[$dpi]}")"
    done
fi

printf '\n==== rendering one dense invoice page, pages per second ====\n'
printf '%-8s %16s %16s %14s\n' resolution "zuvo (Wine)" "mutool" "zuvo / mutool"
for dpi in 96 300; do
    z=${zuvo_rate[$dpi]:-} m=${mutool_rate[$dpi]:-}
    ratio=-
    [[ -n $z && -n $m ]] && ratio=$(awk -v z="$z" -v m="$m" 'BEGIN { printf "%.2f", z / m }')
    printf '%-8s %16s %16s %14s\n' "$dpi dpi" "$(printf '%.2f' "${z:-0}")" "${m:--}" "$ratio"
done

printf '\n==== pages that ask much of the renderer, renderPage under Wine ====\n'
printf '%-26s %8s %12s %16s\n' page resolution "ms a page" "CPU ms a page"
if [[ -s $work/limits.txt ]]; then
    while read -r page dpi ms cpu_ms; do
        printf '%-26s %8s %12s %16s\n' "$page" "$dpi dpi" "$ms" "$cpu_ms"
    done <"$work/limits.txt"
fi
printf '%s.\n' "$cpu"
