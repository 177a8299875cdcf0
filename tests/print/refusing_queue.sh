#!/usr/bin/env bash
# The printer of the failed-printing tests: a second cups-pdf queue that is disabled and rejects
# every job, as a printer does that was switched off or taken away. Run as root (lpadmin).
#
#   refusing_queue.sh set-up QUEUE     makes the queue afresh, rejecting and disabled
#   refusing_queue.sh clean-up QUEUE   removes the queue (and with it any job it holds)
#
# The queue is never made CUPS's system default: the tests name it in LPDEST, which CUPS's client
# library, and so Wine, takes as the default destination of that process alone. The queue PDF
# stays the default of every other process on the machine, printing tests running beside these
# included.
set -uo pipefail

action=${1:?usage: refusing_queue.sh set-up|clean-up QUEUE}
queue=${2:?usage: refusing_queue.sh set-up|clean-up QUEUE}
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd

remove_queue() {
    if lpstat -p "$queue" >/dev/null 2>&1; then
        lpadmin -x "$queue" || return 1
    fi
    ! lpstat -p "$queue" >/dev/null 2>&1
}

case $action in
set-up)
    # One left by a run that could not clean up is made afresh.
    remove_queue || {
        printf 'could not remove the old queue %s\n' "$queue"
        exit 1
    }
    if ! lpadmin -p "$queue" -v cups-pdf:/ -P "$ppd" ||
        ! cupsreject -r 'zuvo test: refuses every job' "$queue" ||
        ! cupsdisable -r 'zuvo test: refuses every job' "$queue"; then
        printf 'could not set up the queue %s\n' "$queue"
        remove_queue
        exit 1
    fi
    lpstat -p "$queue" -a "$queue"
    ;;
clean-up)
    remove_queue || {
        printf 'could not remove the queue %s\n' "$queue"
        exit 1
    }
    printf 'queue %s removed\n' "$queue"
    ;;
*)
    printf 'usage: refusing_queue.sh set-up|clean-up QUEUE\n' >&2
    exit 2
    ;;
esac
