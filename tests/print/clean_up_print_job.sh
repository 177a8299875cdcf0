#!/usr/bin/env bash
# Removes everything the printing test left, whether or not its checks ran or passed: the CUPS
# job (its entry and kept files), the PDF cups-pdf wrote, and the test's WORK_DIR.
#
#   clean_up_print_job.sh WORK_DIR
set -uo pipefail
# shellcheck source=tests/print/cups_job.sh
. "$(dirname "${BASH_SOURCE[0]}")/cups_job.sh"

work=${1:?usage: clean_up_print_job.sh WORK_DIR}
status=0
if [[ -s $work/job.txt ]]; then
    title=$(head -n 1 "$work/job.txt")
    if uri=$(cups_queue_uri); then
        # A job still running is given time to end, so that no PDF appears after this.
        cups_remove_print "$uri" "$title" 60 || {
            printf 'could not remove the job or the PDF titled "%s"\n' "$title"
            status=1
        }
    fi
fi
rm -rf "$work"
exit "$status"
