#!/usr/bin/env bash
# The document engine's own figures under Wine, zuvo32.dll and zuvo64.dll side by side: an
# invoice-like document of 10,000 pages written through its calls and closed (zvEndDoc 2, no
# viewer), in pages and MB per second, beside a plain WriteFile of a file of the same size in chunks
# of one page's size (medians of several runs), and the time of the first zvStartDoc; then the
# document's size beside the PDF cups-pdf makes of the same pages when the 32-bit zuvo.exe prints
# them with "/PA".
#
#   bash scripts/bench-engine.sh [--tree BUILD_DIR] [RUNS]
#
# Without --tree: build/win32-bench and build/win64-bench; 5 runs.
#
# Printing goes through Wine's PostScript driver and may be slow on an emulated CPU: 100 pages are
# printed first, and the full 10,000 only when that rate says they take at most ten minutes; else
# the first 1,000 or 200 pages of the same document, and the 10,000-page figures are extrapolated
# (and said to be). Prints figures; nothing here passes or fails on speed. Needs what
# scripts/install-deps.sh sets up (Wine, Xvfb, the cups-pdf queue, poppler-utils). The documents,
# the print jobs, their kept files and the PDFs are removed afterwards.
set -uo pipefail
# shellcheck source=scripts/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=tests/print/cups_job.sh
. "$ZUVO_ROOT/tests/print/cups_job.sh"
cd "$ZUVO_ROOT" || exit 1

usage() { die "usage: scripts/bench-engine.sh [--tree BUILD_DIR] [RUNS]"; }

# The writing is measured for both engines, zuvo32.dll and zuvo64.dll, each in a tree of its own;
# printing with the first tree's zuvo.exe. --tree measures that one tree only.
trees=(build/win32-bench build/win64-bench)
if [[ ${1:-} == --tree ]]; then
    (($# >= 2)) || usage
    trees=("$2")
    shift 2
fi
runs=${1:-5}
if (($# > 1)) || ! [[ $runs =~ ^[0-9]+$ ]] || ((runs == 0)); then usage; fi

pages=10000
first_print=100
# Longest print run that is still made in full, in seconds (estimated from the first one).
print_budget=600
# Wine reads the printers from CUPS once a session, and finds none while the scheduler is down
# or its queue is being set up again (by another run on the machine): a print is tried again,
# after waiting (at most cups_wait seconds) for the scheduler and its default queue.
print_attempts=3
cups_wait=300
for tool in pdfinfo ipptool lpstat; do
    command -v "$tool" >/dev/null || die "$tool is missing: run scripts/install-deps.sh"
done

mkdir -p build/logs
log=build/logs/bench-engine-build.log
: >"$log"
# Configured again every time: a tree made before this benchmark existed lacks its target. A new
# tree is 64-bit when its name says so.
for tree in "${trees[@]}"; do
    step "configuring and building the engine, zuvo.exe and the engine benchmark in $tree"
    toolchain=()
    [[ -e $tree/CMakeCache.txt ]] ||
        toolchain=(-DCMAKE_TOOLCHAIN_FILE="$(toolchain_for_tree "$tree")")
    cmake -S . -B "$tree" "${toolchain[@]}" >>"$log" 2>&1 ||
        { show_log_tail "$log"; die "$tree could not be configured"; }
    cmake --build "$tree" --target zuvo_engine_bench -j "$(nproc)" >>"$log" 2>&1 ||
        { show_log_tail "$log"; die "the benchmark did not build in $tree"; }
done
tree=${trees[0]}
bin=$tree/viewer/win32
bench=$bin/zuvo_engine_bench.exe

work=$(mktemp -d "$(cd "$tree" && pwd)/bench-engine.XXXXXX") || die "no work folder in $tree"
titles=()
clean_up() {
    local uri title
    if ((${#titles[@]} > 0)) && uri=$(cups_queue_uri); then
        for title in "${titles[@]}"; do
            cups_remove_print "$uri" "$title" 60 ||
                printf 'warning: the print job or PDF titled "%s" could not be removed\n' \
                    "$title" >&2
        done
    fi
    rm -rf "$work"
}
trap clean_up EXIT

if [[ -r /proc/sys/fs/binfmt_misc/zuvo-i386 ]] &&
    grep -qx enabled /proc/sys/fs/binfmt_misc/zuvo-i386; then
    cpu="32-bit code (Wine, the engine, the viewer) runs through qemu-i386, a CPU emulator, on"
    cpu+=" this machine; 64-bit code, CUPS and Ghostscript run natively"
else
    cpu="32-bit code runs natively on this machine, as does 64-bit code"
fi

# The engine module a tree builds: zuvo32 or zuvo64.
engine_of() { echo "zuvo$(tree_bits "$1")"; }

# "BYTES PAGES/S ENGINE_MB/S PLAIN_MB/S FIRST_MS FRESH_MS W_PAGES/S" by tree.
declare -A written
for each in "${trees[@]}"; do
    engine=$(engine_of "$each").dll
    step "$engine writing $pages pages, $runs runs"
    note "load average before the run: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) processors"
    mkdir -p "$work/write-${each##*/}"
    bash scripts/with-wine.sh "$each" -- wine "$each/viewer/win32/zuvo_engine_bench.exe" write \
        "$work/write-${each##*/}" "$runs" "$pages" || die "the benchmark program failed in $each"
    read -r _ doc_bytes _ page_rate engine_rate plain_rate first_ms fresh_ms wide_rate \
        <"$work/write-${each##*/}/write.txt" || die "the benchmark program left no figures"
    written[$each]="$doc_bytes $page_rate $engine_rate $plain_rate $first_ms $fresh_ms $wide_rate"
done

# Waits at most SECONDS for CUPS's scheduler to run with a default queue; fails when it does not.
wait_for_cups() {
    local deadline=$((SECONDS + $1))
    until lpstat -r 2>/dev/null | grep -qx 'scheduler is running' && cups_queue_uri >/dev/null; do
        ((SECONDS < deadline)) || return 1
        sleep 2
    done
}

# Prints one PAGES-page document with zuvo.exe /PA and waits for its PDF. Sets print_pages,
# print_doc_bytes, print_viewer_s, print_cups_s, print_pdf_bytes, print_pdf_pages; fails when
# nothing came of it. The job and its PDF are removed once measured.
print_document() {
    local count=$1 timeout=$2 dir attempt status=1 title uri job state pdf end_time pdf_time
    local exit_code
    for ((attempt = 1; attempt <= print_attempts; attempt++)); do
        if ! lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; then
            note "CUPS's scheduler is not running; waiting at most $cups_wait s for it"
            wait_for_cups "$cups_wait" || { note "it did not come back"; return 1; }
        fi
        dir=$work/print-$count-$attempt
        mkdir -p "$dir"
        bash scripts/with-wine.sh "$tree" -- wine "$bench" print "$bin/zuvo.exe" "$dir" "$count" \
            "$timeout"
        status=$?
        [[ -s $dir/job.txt ]] && titles+=("$(head -n 1 "$dir/job.txt")")
        ((status == 3)) || break
        note "attempt $attempt: Wine found no default printer"
        # The queue may be there already while it is being set up again.
        sleep 10
        wait_for_cups "$cups_wait" || { note "CUPS did not come back"; return 1; }
    done
    if ((status != 0)) || [[ ! -s $dir/print.txt ]]; then
        note "printing failed"
        return 1
    fi
    title=$(head -n 1 "$dir/job.txt")
    read -r print_pages print_doc_bytes print_viewer_s exit_code end_time <"$dir/print.txt"
    ((exit_code == 0)) || note "zuvo.exe ended with exit code $exit_code"
    uri=$(cups_queue_uri) || { note "CUPS has no default queue"; return 1; }
    if ! read -r job state < <(cups_wait_for_job "$uri" "$title" "$timeout") ||
        [[ $state != completed ]]; then
        note "the print job did not complete within $timeout s (${state:-not found})"
        return 1
    fi
    pdf=$(cups_wait_for_pdf "$(cups_pdf_out_dir)" "$title" 60) ||
        { note "cups-pdf wrote no PDF for job $job"; return 1; }
    # From the viewer's end to the PDF's last write: CUPS's filters and Ghostscript.
    pdf_time=$(stat -c %.3Y "$pdf")
    print_cups_s=$(awk -v a="$pdf_time" -v b="$end_time" \
        'BEGIN { d = a - b; printf "%.1f", d < 0 ? 0 : d }')
    print_pdf_bytes=$(stat -c %s "$pdf")
    print_pdf_pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
    note "job $job: PDF of $print_pdf_pages pages, $print_pdf_bytes bytes, $(pdfinfo "$pdf" |
        sed -n 's/^Page size: *//p'); $(pdfinfo "$pdf" | sed -n 's/^Producer: *//p')"
    note "zuvo.exe spooled for $print_viewer_s s; CUPS and cups-pdf took $print_cups_s s more"
    cups_remove_print "$uri" "$title" 60 || note "warning: job $job or its PDF could not be removed"
}

# "DOCUMENT_BYTES PDF_BYTES PDF_PAGES VIEWER_S CUPS_S" by pages printed.
declare -A row
record_print() {
    row[$print_pages]="$print_doc_bytes $print_pdf_bytes $print_pdf_pages $print_viewer_s"
    row[$print_pages]+=" $print_cups_s"
}

step "zuvo.exe /PA on the first $first_print pages, through cups-pdf"
estimate=
if print_document "$first_print" 900; then
    record_print
    seconds_per_page=$(awk -v v="$print_viewer_s" -v c="$print_cups_s" -v n="$print_pages" \
        'BEGIN { printf "%.4f", (v + c) / n }')
    # The largest of these whose estimate is within the budget.
    big=
    for count in "$pages" 1000 200; do
        estimate=$(awk -v s="$seconds_per_page" -v n="$count" 'BEGIN { printf "%.0f", s * n }')
        if ((estimate <= print_budget)); then
            big=$count
            break
        fi
    done
    estimate=$(awk -v s="$seconds_per_page" -v n="$pages" 'BEGIN { printf "%.0f", s * n }')
    note "$seconds_per_page s a page (start-up included): $pages pages would take about $estimate s"
    if [[ -z $big ]]; then
        note "even 200 pages would take more than $print_budget s: no larger print"
    else
        step "zuvo.exe /PA on the first $big pages, through cups-pdf"
        timeout=$(awk -v s="$seconds_per_page" -v n="$big" \
            'BEGIN { t = 3 * s * n; printf "%d", t < 600 ? 600 : t }')
        print_document "$big" "$timeout" && record_print
    fi
fi

mb() { awk -v b="$1" 'BEGIN { printf "%.2f", b / 1e6 }'; }
ms() { awk -v t="$1" 'BEGIN { if (t < 0) print "-"; else printf "%.1f", t }'; }
printf '\n==== writing a %s-page invoice document (zvStartDoc .. zvEndDoc 2), medians of %s runs ====\n' \
    "$pages" "$runs"
printf '%-12s %10s %9s %11s %8s %11s %15s %13s\n' engine bytes pages/s "W pages/s" MB/s \
    "plain MB/s" "first start ms" "fresh DLL ms"
for each in "${trees[@]}"; do
    read -r doc_bytes page_rate engine_rate plain_rate first_ms fresh_ms wide_rate \
        <<<"${written[$each]}"
    printf '%-12s %10s %9.0f %11.0f %8s %11s %15s %13s\n' "$(engine_of "$each").dll" \
        "$doc_bytes" "$page_rate" "$wide_rate" "$engine_rate" "$plain_rate" "$(ms "$first_ms")" \
        "$(ms "$fresh_ms")"
done
printf '%s bytes a page. W pages/s: the same document with every text through the UTF-16\n' \
    "$((doc_bytes / pages))"
printf 'calls (zvFontW, zvTextW, zvBookmarkW); it is the same file. plain: WriteFile of the same\n'
printf 'size in page-sized chunks by the\n' 
printf 'same program. first start: the first zvStartDoc of the process (the DLL loaded with the\n'
printf 'program, loading not counted); fresh DLL: LoadLibrary of a fresh copy of the DLL and its\n'
printf 'first zvStartDoc. MB = 1,000,000 bytes.\n'

printf '\n==== the document beside the PDF cups-pdf made of the same pages (%s zuvo.exe /PA) ====\n' \
    "$tree"
printf '%-14s %14s %10s %14s %10s %9s %10s %8s\n' pages "document B" "B/page" "PDF B" "B/page" \
    "PDF pages" "zuvo.exe s" "CUPS s"
largest=
for count in "$first_print" 200 1000 "$pages"; do
    [[ -n ${row[$count]:-} ]] || continue
    read -r d p n v c <<<"${row[$count]}"
    printf '%-14s %14s %10s %14s %10s %9s %10s %8s\n' "$count" "$d" "$((d / count))" "$p" \
        "$((p / count))" "$n" "$v" "$c"
    largest=$count
done
if [[ -n $largest && $largest != "$pages" ]]; then
    read -r d p n v c <<<"${row[$largest]}"
    printf '%-14s %14s %10s %14s %10s %9s %10s %8s\n' "$pages (extr.)" "$doc_bytes" \
        "$((doc_bytes / pages))" "$((p * pages / largest))" "$((p / largest))" - \
        "$(awk -v v="$v" -v n="$largest" -v m="$pages" 'BEGIN { printf "%.0f", v * m / n }')" \
        "$(awk -v c="$c" -v n="$largest" -v m="$pages" 'BEGIN { printf "%.0f", c * m / n }')"
    printf 'The %s-page row is EXTRAPOLATED, not measured: its document size is that of the\n' \
        "$pages"
    printf 'write runs above; its PDF size and times are the %s-page print scaled by %s/%s.\n' \
        "$largest" "$pages" "$largest"
fi
[[ -n $largest ]] || printf 'nothing was printed: no PDF figures\n'
printf 'Document %s MB for %s pages.\n' "$(mb "$doc_bytes")" "$pages"
printf '%s.\n' "$cpu"
