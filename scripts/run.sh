#!/usr/bin/env bash
# The main job: installs what is missing, builds the Windows programs and runs the demo
# testzuvo.exe under Wine, pointed at the shipped samples (samples/: the bitmap and the label
# definitions), or opens a document in the viewer zuvo.exe:
#
#   bash scripts/run.sh                      the demo
#   bash scripts/run.sh DOCUMENT             the viewer on DOCUMENT (samples/invoice.zuv, ...)
#   bash scripts/run.sh --print [DOCUMENT]   prints it instead, on the default printer
#
# With a display ($DISPLAY names one that is up) the demo (or the viewer) opens there in a window
# and the job ends when it is closed; its (64-bit) Wine prefix is build/wineprefix-desktop. Without
# one it runs under a virtual display (scripts/with-wine.sh): the demo's six buttons are clicked in
# turn with Preview selected, every page the viewer shows is saved as a picture in
# build/screenshots/demo/, and the job prints where they are; a document given is shown in the
# viewer and a picture of its window saved to build/screenshots/main-job.bmp.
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
document=${1:-}
if $print && [[ -z $document ]]; then document=samples/invoice.zuv; fi
programs=build/win32/viewer/win32
viewer=$programs/zuvo.exe
demo=$programs/testzuvo.exe
tour=$programs/zuvo_demo_e2e.exe
shooter=build/win32/tools/zuvoshot.exe

bash scripts/install-deps.sh
bash scripts/build.sh win32

[[ -f $viewer && -f $shooter && -f $demo && -f $tour ]] ||
    die "the win32 tree lacks zuvo.exe, testzuvo.exe, zuvo_demo_e2e.exe or zuvoshot.exe"
[[ -z $document || -f $document ]] || die "no document at $document"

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

# The demo finds its samples through the [zuvo Samples] section of the prefix's win.ini.
point_demo_at_samples() {
    local ini=$WINEPREFIX/drive_c/windows/win.ini
    [[ -f $ini ]] || wine cmd /c exit 0 >/dev/null 2>&1 </dev/null
    python3 - "$ini" "Z:${ZUVO_ROOT//\//\\}\\samples" <<'PY'
import sys
path, folder = sys.argv[1], sys.argv[2]
try:
    lines = open(path, encoding="latin-1").read().splitlines()
except FileNotFoundError:
    lines = []
out, skipping = [], False
for line in lines:
    if line.strip().startswith("["):
        skipping = line.strip().lower() == "[zuvo samples]"
    if not skipping:
        out.append(line)
out += ["[zuvo Samples]", "zuvo=" + folder]
open(path, "w", encoding="latin-1", newline="\r\n").write("\n".join(out) + "\n")
PY
}

if display_is_up; then
    # One 64-bit prefix runs the 32-bit programs (through WoW64) and the 64-bit ones alike.
    export WINEPREFIX=$ZUVO_ROOT/build/wineprefix-desktop WINEARCH=win64
    export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="winemenubuilder.exe=d"
    if [[ -n $document ]]; then
        step "zuvo.exe $document on $DISPLAY"
        exec wine "$viewer" "$document"
    fi
    point_demo_at_samples
    step "testzuvo.exe on $DISPLAY, samples in $ZUVO_ROOT/samples"
    exec wine "$demo"
fi

if [[ -z $document ]]; then
    pictures=build/screenshots/demo
    rm -rf "$pictures"
    mkdir -p "$pictures"
    step "testzuvo.exe under a virtual display: every button with Preview"
    ZUVO_DEMO_SAMPLES=$ZUVO_ROOT/samples scripts/with-wine.sh build/win32 -- \
        wine "$tour" "$viewer" --pictures "$pictures" >/dev/null
    printf 'The demo built its six sample documents and the viewer showed them; pictures of %s pages are in %s\n' \
        "$(find "$pictures" -name '*.bmp' | wc -l)" "$ZUVO_ROOT/$pictures"
    exit 0
fi

picture=build/screenshots/main-job.bmp
mkdir -p "$(dirname "$picture")"
step "zuvo.exe $document under a virtual display"
scripts/with-wine.sh build/win32 -- wine "$shooter" "$viewer" "$document" "$picture" >/dev/null
printf 'The viewer showed %s; a picture of its window is in %s\n' "$document" "$ZUVO_ROOT/$picture"
