#!/usr/bin/env bash
# Checks that printing that failed printed nothing: no job of a title in WORK_DIR/not-printed.txt
# (one a line, written by the test before its viewer started) is known to any of the queues, and
# cups-pdf wrote no PDF of it.
#
#   check_nothing_printed.sh WORK_DIR QUEUE...
set -uo pipefail
# shellcheck source=tests/print/cups_job.sh
. "$(dirname "${BASH_SOURCE[0]}")/cups_job.sh"

work=${1:?usage: check_nothing_printed.sh WORK_DIR QUEUE...}
shift
(($# > 0)) || {
    printf 'usage: check_nothing_printed.sh WORK_DIR QUEUE...\n' >&2
    exit 2
}
[[ -s $work/not-printed.txt ]] || {
    printf 'FAIL: no titles in %s/not-printed.txt: the printing tests wrote none\n' "$work"
    exit 1
}
status=0
for queue in "$@"; do
    cups_expect_not_printed "ipp://localhost/printers/$queue" "$work/not-printed.txt" || status=1
done
exit "$status"
