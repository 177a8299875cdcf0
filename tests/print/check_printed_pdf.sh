#!/usr/bin/env bash
# Checks what came out of CUPS for a job a test printed, from the test's WORK_DIR:
#
#   check_printed_pdf.sh [--no-ink] WORK_DIR
#
# WORK_DIR holds the job's title (job.txt), one line per printed page of what the driver was (or
# must be) given, "N orientation physical-width physical-height dpi" (pages.txt), each page's
# screen rendering at 72 dpi (screen-N.ppm, not needed with --no-ink), and optionally the titles
# of jobs that must not have reached CUPS at all, one a line (not-printed.txt).
#
# - the job ended as completed (waits at most 60 s), and cups-pdf wrote its PDF;
# - the PDF has as many pages as pages.txt, and (unless --no-ink) each page's ink (the red box, the
#   blue "Page N", the black frame) lies where the screen rendering of that page puts it, at the
#   same scale (72 dpi), once placed the way the driver places it on the job's paper;
# - the PostScript job CUPS kept sets up each page for its own paper height and orientation;
# - no job of a title in not-printed.txt is known to CUPS, and no PDF of it came out.
#
# Wine 8's PostScript driver writes the paper size once, for the whole job, and turns landscape
# pages inside it, so the PDF's pages all have that one size. Each page's own paper size and
# orientation are checked on what reaches the driver instead: the device-mode block and the DC's
# physical size (zuvo_print_papers_test, pages.txt), and each page's set-up in the PostScript job.
# The job, its files and the PDF are removed by clean_up_print_job.sh.
set -uo pipefail
# shellcheck source=tests/print/cups_job.sh
. "$(dirname "${BASH_SOURCE[0]}")/cups_job.sh"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
check_ink=true
if [[ ${1:-} == --no-ink ]]; then
    check_ink=false
    shift
fi
work=${1:?usage: check_printed_pdf.sh [--no-ink] WORK_DIR}
failures=0
fail() {
    printf 'FAIL: %s\n' "$*"
    failures=$((failures + 1))
}
finish() {
    if ((failures > 0)); then
        printf '%d check(s) failed\n' "$failures"
        exit 1
    fi
    printf 'all checks passed\n'
    exit 0
}
abort() {
    fail "$*"
    finish
}

[[ -s $work/job.txt && -s $work/pages.txt ]] || abort "no job.txt or pages.txt in $work"
title=$(head -n 1 "$work/job.txt")
mapfile -t driver_pages <"$work/pages.txt"
page_count=${#driver_pages[@]}
uri=$(cups_queue_uri) || abort "CUPS has no default queue"

cups_expect_not_printed "$uri" "$work/not-printed.txt" || failures=$((failures + 1))

read -r job state < <(cups_wait_for_job "$uri" "$title" 60) ||
    abort "no job named '$title' ended within 60 s on $uri"
printf 'CUPS job %s "%s": %s\n' "$job" "$title" "$state"
[[ $state == completed ]] || abort "the job ended as $state"
out_dir=$(cups_pdf_out_dir)
pdf=$(cups_wait_for_pdf "$out_dir" "$title" 30) || abort "no PDF titled '$title' in $out_dir"
printf 'PDF: %s\n' "$pdf"

# ---- the PDF: page count and sizes
info=$(pdfinfo -f 1 -l 99 "$pdf") || abort "pdfinfo cannot read $pdf"
pages=$(sed -n 's/^Pages: *//p' <<<"$info")
((pages == page_count)) || fail "the PDF has $pages pages, the job printed $page_count"
grep -E '^Page +[0-9]+ (size|rot):' <<<"$info"
pdf_sizes=()
for ((n = 1; n <= pages; n++)); do
    size=$(sed -n "s/^Page \+$n size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p" <<<"$info")
    [[ -n $size ]] || fail "pdfinfo gives no size for page $n"
    pdf_sizes+=("$size")
done

# ---- the PostScript job: one paper for the job, each page set up for its own paper
ps=$(cups_job_file "$job")
if [[ ! -r $ps ]]; then
    fail "CUPS kept no job file $ps (PreserveJobFiles is off?)"
else
    job_paper=$(sed -n 's/.*<<\/PageSize\[\([0-9]*\) \([0-9]*\)\].*setpagedevice.*/\1 \2/p' "$ps" |
        head -n 1)
    printf 'PostScript job %s: paper for the whole job %s pts; %s\n' "$ps" "${job_paper:-none}" \
        "$(grep -a -c '^%%Page: ' "$ps") pages"
    # What the PDF shows of the paper is the job's one paper (PDF sizes are rounded points).
    for ((n = 1; n <= ${#pdf_sizes[@]}; n++)); do
        read -r pw ph jw jh <<<"${pdf_sizes[n - 1]} $job_paper"
        awk -v a="$pw" -v b="$ph" -v c="$jw" -v d="$jh" \
            'BEGIN { exit !(a - c <= 1 && c - a <= 1 && b - d <= 1 && d - b <= 1) }' ||
            fail "PDF page $n is $pw x $ph pts, the job's paper $jw x $jh"
    done
    # "N X Y ANGLE" for each page: its translate and rotate between %%Page and %%EndPageSetup.
    setups=$(awk '/^%%Page: / { page = $2; t = ""; r = "" }
                  page && / translate$/ { t = $1 " " $2 }
                  page && / rotate$/ { r = $1 }
                  /^%%EndPageSetup/ && page { print page, t, r; page = 0 }' "$ps")
    for line in "${driver_pages[@]}"; do
        read -r n orientation phys_w phys_h dpi <<<"$line"
        # Portrait: the page's origin is its top left corner, PHYSICALHEIGHT above the paper's
        # bottom; landscape: the page is turned, its origin at the paper's bottom left corner.
        if ((orientation == 2)); then want="$n 0 0 -90"; else want="$n 0 $phys_h 0"; fi
        got=$(awk -v n="$n" '$1 == n' <<<"$setups")
        printf 'page %s: driver %sx%s dots at %s dpi, orientation %s; PostScript set-up "%s"\n' \
            "$n" "$phys_w" "$phys_h" "$dpi" "$orientation" "$got"
        [[ $got == "$want" ]] || fail "page $n is set up as '$got' in the PostScript job, not '$want'"
    done
fi

# ---- the PDF's ink against the screen rendering
# Shifts a box of the screen rendering (72 dpi, top-left origin) onto the PDF page, the way the
# driver places the page, and clips it to the PDF page; "none" when nothing of it is left.
place_box() {
    local l=$1 t=$2 r=$3 b=$4 orientation=$5 page_h=$6 w=$7 h=$8 shift
    if ((orientation == 2)); then
        # Turned a quarter: the page's x runs up the paper from its bottom, its y to the right.
        set -- "$t" $((h - 1 - r)) "$b" $((h - 1 - l))
    else
        shift=$((h - page_h))
        set -- "$l" $((t + shift)) "$r" $((b + shift))
    fi
    l=$(($1 < 0 ? 0 : $1)) t=$(($2 < 0 ? 0 : $2))
    r=$(($3 > w - 1 ? w - 1 : $3)) b=$(($4 > h - 1 ? h - 1 : $4))
    if ((l > r || t > b)); then echo none; else echo "$l $t $r $b"; fi
}

boxes_match() {
    local want=$1 got=$2 tolerance=$3 i
    [[ $want == none || $got == none ]] && { [[ $want == "$got" ]]; return; }
    read -ra a <<<"$want"
    read -ra g <<<"$got"
    for i in 0 1 2 3; do
        ((a[i] - g[i] <= tolerance && g[i] - a[i] <= tolerance)) || return 1
    done
}

# ---- the texts the PDF must carry
if [[ -s $work/texts.txt ]]; then
    pdftotext "$pdf" "$work/pdf.txt" || fail "pdftotext cannot read $pdf"
    while IFS= read -r check; do
        case $check in
        "text "*)
            want=${check#text }
            if perl "$here/printed_text.pl" has-text "$work/pdf.txt" "$want"; then
                printf 'text "%s": found\n' "$want"
            else
                fail "the PDF's text lacks \"$want\""
            fi
            ;;
        "ink "*)
            read -r _ n l t r b <<<"$check"
            line=$(grep -m1 "^$n " "$work/pages.txt")
            read -r _ orientation _ phys_h dpi <<<"$line"
            raster=$work/text-page-$n
            if ! pdftoppm -f "$n" -l "$n" -r 72 -gray -singlefile "$pdf" "$raster"; then
                fail "pdftoppm cannot rasterise page $n"
                continue
            fi
            read -r _ w h < <(head -c 20 "$raster.pgm" | tr -s ' \n' ' ' | cut -d' ' -f1-3)
            page_h=$(((phys_h * 72 + dpi / 2) / dpi))
            box=$(place_box "$l" "$t" "$r" "$b" "$orientation" "$page_h" "$w" "$h")
            # shellcheck disable=SC2086  # four numbers
            dark=$(perl "$here/printed_text.pl" dark-pixels "$raster.pgm" $box)
            printf 'ink on page %s at %s: %s dark pixels\n' "$n" "$box" "$dark"
            ((dark > 20)) || fail "page $n has no ink at $box"
            ;;
        *) fail "texts.txt: cannot read \"$check\"" ;;
        esac
    done <"$work/texts.txt"
fi

if ! $check_ink; then
    printf 'ink not compared (--no-ink)\n'
elif ! pdftoppm -r 72 "$pdf" "$work/pdf"; then
    fail "pdftoppm cannot rasterise $pdf"
else
    for line in "${driver_pages[@]}"; do
        read -r n orientation phys_w phys_h dpi <<<"$line"
        screen=$work/screen-$n.ppm
        # pdftoppm pads page numbers to the width of the last one.
        raster=$work/pdf-$(printf "%0${#pages}d" "$n").ppm
        if [[ ! -r $screen || ! -r $raster ]]; then
            fail "page $n: no screen rendering or no rasterised PDF page"
            continue
        fi
        mapfile -t screen_ink < <(perl "$here/ink_boxes.pl" "$screen")
        mapfile -t pdf_ink < <(perl "$here/ink_boxes.pl" "$raster")
        read -r _ w h <<<"${pdf_ink[0]}"
        page_h=$(((phys_h * 72 + dpi / 2) / dpi))
        for i in 1 2 3; do
            read -r ink screen_box <<<"${screen_ink[i]}"
            read -r _ pdf_box <<<"${pdf_ink[i]}"
            # Text is laid out by two font engines: allow a little more.
            tolerance=2
            [[ $ink == blue ]] && tolerance=4
            if [[ $screen_box == none ]]; then
                fail "page $n: the screen rendering has no $ink ink"
                continue
            fi
            # shellcheck disable=SC2086  # four numbers
            want=$(place_box $screen_box "$orientation" "$page_h" "$w" "$h")
            verdict=ok
            boxes_match "$want" "$pdf_box" "$tolerance" || verdict=DIFFERENT
            printf 'page %s %-5s screen %-17s -> expected in PDF %-17s PDF %-17s %s\n' \
                "$n" "$ink" "$screen_box" "$want" "$pdf_box" "$verdict"
            [[ $verdict == ok ]] || fail "page $n: $ink ink at $pdf_box in the PDF, expected $want"
        done
    done
fi
finish
