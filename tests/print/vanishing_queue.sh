#!/usr/bin/env bash
# shellcheck disable=SC2317  # finish is reached through the trap
# A printer that goes away while the print dialog shows it: makes a cups-pdf queue that accepts
# jobs, runs the test command with that queue as its default printer (LPDEST), and removes the
# queue as soon as the command says its print dialog is up (it writes WORK_DIR/dialog-up); the
# command goes on when WORK_DIR/printer-gone appears. The queue is removed at the end in any case.
# Run as root (lpadmin). Exits with the command's status.
#
#   vanishing_queue.sh QUEUE WORK_DIR -- CMD [ARG...]
#
# The queue is never made CUPS's system default: LPDEST makes it the default destination of the
# command's processes alone.
set -uo pipefail

usage='usage: vanishing_queue.sh QUEUE WORK_DIR -- CMD [ARG...]'
queue=${1:?$usage}
work=${2:?$usage}
[[ ${3:-} == -- && $# -ge 4 ]] || {
    printf '%s\n' "$usage" >&2
    exit 2
}
shift 3
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
dialog_wait_s=600

remove_queue() {
    if lpstat -p "$queue" >/dev/null 2>&1; then lpadmin -x "$queue" || return 1; fi
    ! lpstat -p "$queue" >/dev/null 2>&1
}

command_pid=
finish() {
    [[ -n $command_pid ]] && kill "$command_pid" 2>/dev/null
    remove_queue || printf 'could not remove the queue %s\n' "$queue"
    rm -f "$work/dialog-up" "$work/printer-gone"
}
trap finish EXIT

mkdir -p "$work" && rm -f "$work/dialog-up" "$work/printer-gone" || exit 1
if ! remove_queue || ! lpadmin -p "$queue" -v cups-pdf:/ -P "$ppd" -E; then
    printf 'could not set up the queue %s\n' "$queue"
    exit 1
fi
lpstat -p "$queue" -a "$queue"

LPDEST=$queue "$@" &
command_pid=$!
for ((i = 0; i < dialog_wait_s * 10; ++i)); do
    [[ -e $work/dialog-up ]] && break
    kill -0 "$command_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -e $work/dialog-up ]]; then
    if remove_queue; then
        printf 'queue %s removed while the print dialog was up\n' "$queue"
        touch "$work/printer-gone"
    else
        printf 'could not remove the queue %s while the print dialog was up\n' "$queue"
    fi
else
    printf 'the command never said its print dialog was up\n'
fi
wait "$command_pid"
status=$?
command_pid=
exit "$status"
