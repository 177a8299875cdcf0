# shellcheck shell=bash
# The CUPS side of a print: finding a job by its title, waiting (bounded) for it to finish, the PDF
# cups-pdf made of it, the job file CUPS kept, and removing all of them again. Sourced by the
# scripts of tests/print and by scripts/bench-render.sh.

cups_ipp_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/ipp" && pwd)

# The URI of the default queue, the one Wine prints to.
cups_queue_uri() {
    local queue
    queue=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
    [[ -n $queue ]] || return 1
    printf 'ipp://localhost/printers/%s\n' "$queue"
}

# The rows of ipptool's CSV answer to one request file of ipp/, without the heading.
cups_ipp() {
    local uri=$1 request=$2
    shift 2
    ipptool -c "$@" "$uri" "$cups_ipp_dir/$request" 2>/dev/null | tail -n +2
}

# "state,name" of one job.
cups_job_row() { cups_ipp "$1" get-job-attributes.test -d "job_id=$2" | head -n 1; }

# The id of the newest job named TITLE; fails when there is none.
cups_find_job() {
    local uri=$1 title=$2 id row
    for id in $(cups_ipp "$uri" get-jobs.test | sort -rn); do
        row=$(cups_job_row "$uri" "$id")
        if [[ ${row#*,} == "$title" || ${row#*,} == "\"$title\"" ]]; then
            printf '%s\n' "$id"
            return 0
        fi
    done
    return 1
}

# Waits at most SECONDS for a job named TITLE to be there and to end; prints "ID STATE" (completed,
# aborted or canceled). Fails when no such job ended in time.
cups_wait_for_job() {
    local uri=$1 title=$2 deadline=$((SECONDS + $3)) id='' state
    while ((SECONDS <= deadline)); do
        [[ -n $id ]] || id=$(cups_find_job "$uri" "$title") || id=
        if [[ -n $id ]]; then
            state=$(cups_job_row "$uri" "$id")
            state=${state%%,*}
            case $state in
            completed | aborted | canceled)
                printf '%s %s\n' "$id" "$state"
                return 0
                ;;
            esac
        fi
        sleep 1
    done
    return 1
}

# Removes a job with its files and its history entry.
cups_purge_job() { ipptool -q -d "job_id=$2" "$1" "$cups_ipp_dir/purge-job.test" >/dev/null 2>&1; }

# The document CUPS kept of a job (PreserveJobFiles, on by default for a day).
cups_job_file() { printf '/var/spool/cups/d%05d-001\n' "$1"; }

# Where cups-pdf writes this user's PDFs: Out of cups-pdf.conf with ${HOME} and ${USER} filled in.
cups_pdf_out_dir() {
    local user home out
    user=$(id -un)
    home=$(getent passwd "$user" | cut -d: -f6)
    out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\{1,\}//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
    # shellcheck disable=SC2016  # cups-pdf's own placeholders, filled in below
    [[ -n $out ]] || out='/var/spool/cups-pdf/${USER}'
    # shellcheck disable=SC2016
    out=${out//'${HOME}'/$home}
    # shellcheck disable=SC2016
    out=${out//'${USER}'/$user}
    printf '%s\n' "$out"
}

# The PDF whose title is TITLE in DIR. cups-pdf names the file after the title, other characters
# than letters, digits and '-' made '_', and may add a tail of its own; the title inside decides.
cups_pdf_for_title() {
    local dir=$1 title=$2 prefix file
    prefix=$(printf '%s' "$title" | tr -c 'A-Za-z0-9-' '_')
    for file in "$dir/$prefix"*.pdf; do
        [[ -f $file ]] || continue
        if [[ $(pdfinfo "$file" 2>/dev/null | sed -n 's/^Title: *//p') == "$title" ]]; then
            printf '%s\n' "$file"
            return 0
        fi
    done
    return 1
}

# Waits at most SECONDS for that PDF to be there; prints its path.
cups_wait_for_pdf() {
    local dir=$1 title=$2 deadline=$((SECONDS + $3))
    while ((SECONDS <= deadline)); do
        cups_pdf_for_title "$dir" "$title" && return 0
        sleep 1
    done
    return 1
}

# Checks that no job of a title listed in FILE (one a line) is known to the queue at URI and that
# cups-pdf wrote no PDF of it; says so for each title, and fails when any was printed.
cups_expect_not_printed() {
    local uri=$1 file=$2 title id pdf status=0
    [[ -s $file ]] || return 0
    while IFS= read -r title; do
        [[ -n $title ]] || continue
        if id=$(cups_find_job "$uri" "$title"); then
            printf "FAIL: job %s '%s' reached %s, though nothing was to be printed\n" "$id" "$title" \
                "$uri"
            status=1
        elif pdf=$(cups_pdf_for_title "$(cups_pdf_out_dir)" "$title"); then
            printf "FAIL: '%s' came out as %s, though nothing was to be printed\n" "$title" "$pdf"
            status=1
        else
            printf 'no CUPS job "%s" on %s and no PDF, as it should be\n' "$title" "$uri"
        fi
    done <"$file"
    return "$status"
}

# Removes whatever jobs named TITLE left: their queue entries and files, their PDFs, and the PDF
# folder when that is empty now. Waits at most SECONDS for a job still running to end.
cups_remove_print() {
    local uri=$1 title=$2 wait=$3 dir id pdf i
    dir=$(cups_pdf_out_dir)
    cups_wait_for_job "$uri" "$title" "$wait" >/dev/null || true
    # Bounded: an entry that a purge cannot remove must not keep this going.
    for ((i = 0; i < 10; i++)); do
        id=$(cups_find_job "$uri" "$title") || break
        cups_purge_job "$uri" "$id" || return 1
    done
    for ((i = 0; i < 10; i++)); do
        pdf=$(cups_pdf_for_title "$dir" "$title") || break
        rm -f "$pdf" || return 1
    done
    rmdir "$dir" 2>/dev/null
    ! cups_find_job "$uri" "$title" >/dev/null && ! cups_pdf_for_title "$dir" "$title" >/dev/null
}
