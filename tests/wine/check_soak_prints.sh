#!/usr/bin/env bash
# Checks what came out of CUPS for the viewer soak's print jobs (viewer_soak.cpp), from its
# WORK_DIR: job.txt the title every job of the run carries, jobs.txt the pages of each job in the
# order printed ("first last", one a line), pages.txt the last job's pages as check_printed_pdf.sh
# reads them.
#
#   check_soak_prints.sh WORK_DIR
#
# - as many jobs of that title as jobs.txt lists reached the default queue and ended completed,
#   and the PostScript CUPS kept of each holds as many pages as that job printed;
# - the last job by check_printed_pdf.sh --no-ink: its PDF and its pages' set-up. cups-pdf names a
#   PDF after its title, so each job's PDF took the place of the one before it.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/print/cups_job.sh
. "$here/../print/cups_job.sh"

work=${1:?usage: check_soak_prints.sh WORK_DIR}
fail() {
    printf 'FAIL: %s\n' "$*"
    exit 1
}
[[ -s $work/job.txt && -s $work/jobs.txt && -s $work/pages.txt ]] ||
    fail "no job.txt, jobs.txt or pages.txt in $work"
title=$(head -n 1 "$work/job.txt")
mapfile -t ranges <"$work/jobs.txt"
uri=$(cups_queue_uri) || fail "CUPS has no default queue"

# The queue takes jobs in order: the newest one ended, the ones before it have.
cups_wait_for_job "$uri" "$title" 120 >/dev/null || fail "no job named '$title' ended within 120 s"
jobs=()
for id in $(cups_ipp "$uri" get-jobs.test | sort -n); do
    row=$(cups_job_row "$uri" "$id")
    [[ ${row#*,} == "$title" || ${row#*,} == "\"$title\"" ]] && jobs+=("$id ${row%%,*}")
done
((${#jobs[@]} == ${#ranges[@]})) ||
    fail "${#jobs[@]} jobs named '$title' reached $uri, the soak printed ${#ranges[@]}"
failures=0
for ((i = 0; i < ${#jobs[@]}; i++)); do
    read -r id state <<<"${jobs[i]}"
    read -r first last <<<"${ranges[i]}"
    printed=$(grep -a -c '^%%Page: ' "$(cups_job_file "$id")" 2>/dev/null)
    printf 'CUPS job %s (pages %s to %s): %s, %s pages in its PostScript\n' "$id" "$first" "$last" \
        "$state" "${printed:-no}"
    if [[ $state != completed || ${printed:-0} -ne $((last - first + 1)) ]]; then
        printf 'FAIL: job %s ended %s with %s pages, expected completed with %s\n' "$id" "$state" \
            "${printed:-no}" $((last - first + 1))
        failures=$((failures + 1))
    fi
done
((failures == 0)) || exit 1
exec bash "$here/../print/check_printed_pdf.sh" --no-ink "$work"
