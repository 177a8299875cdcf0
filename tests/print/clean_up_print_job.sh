#!/usr/bin/env bash
# Removes everything the printing test left, whether or not its checks ran or passed: the CUPS
# job (its entry and kept files), the PDF cups-pdf wrote, the same for any job that was not to be
# printed at all (not-printed.txt), and the test's WORK_DIR.
#
#   clean_up_print_job.sh WORK_DIR
set -uo pipefail
# shellcheck source=tests/print/cups_job.sh
. "$(dirname "${BASH_SOURCE[0]}")/cups_job.sh"

work=${1:?usage: clean_up_print_job.sh WORK_DIR}
status=0
# "SECONDS TITLE": a job still running is given time to end, so that no PDF appears after this;
# a job that was not to be printed at all has had its time when this runs.
jobs=()
[[ -s $work/job.txt ]] && jobs+=("60 $(head -n 1 "$work/job.txt")")
if [[ -s $work/not-printed.txt ]]; then
    while IFS= read -r title; do
        [[ -n $title ]] && jobs+=("2 $title")
    done <"$work/not-printed.txt"
fi
if ((${#jobs[@]} > 0)) && uri=$(cups_queue_uri); then
    for job in "${jobs[@]}"; do
        cups_remove_print "$uri" "${job#* }" "${job%% *}" || {
            printf 'could not remove the job or the PDF titled "%s"\n' "${job#* }"
            status=1
        }
    done
fi
rm -rf "$work"
exit "$status"
