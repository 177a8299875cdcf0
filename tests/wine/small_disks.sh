#!/usr/bin/env bash
# The disks of the fault tests, each mapped as a drive letter of the test's Wine prefix
# ($WINEPREFIX, set by scripts/with-wine.sh): a small tmpfs that is full but for a few KiB, and a
# tmpfs mounted read-only. Run as root (mount).
#
#   small_disks.sh set-up DIR FULL_DRIVE READ_ONLY_DRIVE     e.g. set-up build/.../disks q: r:
#   small_disks.sh clean-up DIR FULL_DRIVE READ_ONLY_DRIVE   the letters, the mounts and DIR go
#
# On the full disk the file "filler" takes all but free_kib; a test that writes more than that
# runs out of space part of the way through. Everything else on the disk is what a test left.
# Where no tmpfs can be mounted (a container without the right to mount), set-up fails and says
# so: the tests that need the disks then do not run, and ctest reports them as not run.
set -uo pipefail

usage='usage: small_disks.sh set-up|clean-up DIR FULL_DRIVE READ_ONLY_DRIVE'
action=${1:?$usage}
dir=${2:?$usage}
full_drive=${3:?$usage}
read_only_drive=${4:?$usage}
disk_kib=512
free_kib=32

[[ -n ${WINEPREFIX:-} && -d $WINEPREFIX/dosdevices ]] || {
    printf 'no Wine prefix: run through scripts/with-wine.sh\n' >&2
    exit 1
}
full=$dir/full
read_only=$dir/read-only

letter() { printf '%s/dosdevices/%s\n' "$WINEPREFIX" "${1,,}"; }

clean_up() {
    local status=0 mount
    rm -f "$(letter "$full_drive")" "$(letter "$read_only_drive")" || status=1
    for mount in "$full" "$read_only"; do
        # A mount still busy goes lazily: it is gone once the last file on it closes.
        if mountpoint -q "$mount"; then umount "$mount" || umount -l "$mount" || status=1; fi
    done
    if [[ -d $dir ]]; then
        # Only empty mount points are left once the mounts are gone.
        rmdir "$full" "$read_only" 2>/dev/null
        rmdir "$dir" || status=1
    fi
    return "$status"
}

# Mounts a tmpfs of that size and options at the folder, or says why it cannot.
mount_tmpfs() {
    local name=$1 options=$2 folder=$3 error
    if ! error=$(mount -t tmpfs -o "$options" "$name" "$folder" 2>&1); then
        printf 'cannot mount a tmpfs at %s (%s)%s\n' "$folder" "$error" \
            "$( ((EUID == 0)) && printf ': is this a container without the right to mount?' ||
                printf ': not running as root')"
        return 1
    fi
}

case $action in
set-up)
    # Disks left by a run that could not clean up are made afresh.
    clean_up || {
        printf 'could not remove the disks an earlier run left in %s\n' "$dir"
        exit 1
    }
    for drive in "$full_drive" "$read_only_drive"; do
        if [[ -e $(letter "$drive") || -L $(letter "$drive") ]]; then
            printf 'drive %s is taken in %s\n' "$drive" "$WINEPREFIX"
            exit 1
        fi
    done
    if ! {
        mkdir -p "$full" "$read_only" &&
            mount_tmpfs zuvo-full "size=${disk_kib}k,mode=0777" "$full" &&
            # dd stops with "No space left" once the disk is full; the file is then cut back.
            { dd if=/dev/zero of="$full/filler" bs=1k count=$((disk_kib * 2)) 2>/dev/null || true; } &&
            truncate -s "-${free_kib}k" "$full/filler" &&
            mount_tmpfs zuvo-read-only "size=64k,mode=0777,ro" "$read_only" &&
            ln -s "$(cd "$full" && pwd)" "$(letter "$full_drive")" &&
            ln -s "$(cd "$read_only" && pwd)" "$(letter "$read_only_drive")"
    }; then
        printf 'could not set up the disks in %s: the disk-fault tests cannot run here\n' "$dir"
        clean_up
        exit 1
    fi
    df -k "$full" "$read_only"
    printf '%s is %s, %s is %s\n' "$full_drive" "$full" "$read_only_drive" "$read_only"
    ;;
clean-up)
    clean_up || {
        printf 'could not remove the disks in %s\n' "$dir"
        exit 1
    }
    printf 'disks in %s removed\n' "$dir"
    ;;
*)
    printf '%s\n' "$usage" >&2
    exit 2
    ;;
esac
