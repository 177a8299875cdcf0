#!/usr/bin/env bash
# The main job: installs what is missing, builds the Windows programs and opens a document in the
# viewer zuvo.exe under Wine:
#
#   bash scripts/run.sh [DOCUMENT]           (default: samples/invoice.zuv)
#   bash scripts/run.sh --print [DOCUMENT]   prints it instead, on the default printer
#
# With a display ($DISPLAY names one that is up) the viewer opens there in a window and the job
# ends when it is closed; its Wine prefix is build/win32/wineprefix-desktop. Without one it runs
# under a virtual display (scripts/with-wine.sh), saves a picture of the window with the first
# page drawn to build/screenshots/main-job.bmp, closes the viewer and prints where the picture is.
# With --print the viewer prints every page on the default printer (zuvo.exe /PA, no window); here
# that is the cups-pdf queue set up by install-deps.sh, and the job ends as a PDF whose name is
# printed.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
cd "$ZUVO_ROOT"

print=false
if [[ ${1:-} == --print ]]; then
    print=true
    shift
fi
document=${1:-samples/invoice.zuv}
viewer=build/win32/viewer/win32/zuvo.exe
shooter=build/win32/tools/zuvoshot.exe

bash scripts/install-deps.sh
bash scripts/build.sh win32

[[ -f $viewer && -f $shooter ]] || die "the win32 tree has no zuvo.exe or zuvoshot.exe"
[[ -f $document ]] || die "no document at $document"

if $print; then
    # shellcheck source=tests/print/cups_job.sh
    . tests/print/cups_job.sh
    out_dir=$(cups_pdf_out_dir)
    stamp=$(mktemp)
    step "zuvo.exe /PA $document"
    scripts/with-wine.sh build/win32 -- wine "$viewer" /PA "$document"
    # cups-pdf writes the PDF once the job has gone through CUPS.
    for ((i = 0; i < 60; i++)); do
        pdf=$(find "$out_dir" -maxdepth 1 -name '*.pdf' -newer "$stamp" 2>/dev/null | head -n 1)
        [[ -n $pdf ]] && break
        sleep 1
    done
    rm -f "$stamp"
    [[ -n ${pdf:-} ]] || die "no PDF came out of the printer queue in $out_dir within 60 s"
    printf 'Printed %s to %s\n' "$document" "$pdf"
    exit 0
fi

# A local display is up when its socket exists; a remote one is taken on trust.
display_is_up() {
    [[ -n ${DISPLAY:-} ]] || return 1
    [[ $DISPLAY == :* ]] || return 0
    local number=${DISPLAY#:}
    [[ -S /tmp/.X11-unix/X${number%%.*} ]]
}

if display_is_up; then
    step "zuvo.exe $document on $DISPLAY"
    export WINEPREFIX=$ZUVO_ROOT/build/win32/wineprefix-desktop WINEARCH=win32
    export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="winemenubuilder.exe=d"
    exec wine "$viewer" "$document"
fi

picture=build/screenshots/main-job.bmp
mkdir -p "$(dirname "$picture")"
step "zuvo.exe $document under a virtual display"
scripts/with-wine.sh build/win32 -- wine "$shooter" "$viewer" "$document" "$picture" >/dev/null
printf 'The viewer showed %s; a picture of its window is in %s\n' "$document" "$ZUVO_ROOT/$picture"
