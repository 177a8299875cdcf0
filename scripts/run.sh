#!/usr/bin/env bash
# The main job: installs what is missing, builds the Windows programs and opens a document in the
# viewer zuvo.exe under Wine:
#
#   bash scripts/run.sh [DOCUMENT]        (default: samples/invoice.zuv)
#
# With a display ($DISPLAY names one that is up) the viewer opens there in a window and the job
# ends when it is closed; its Wine prefix is build/win32/wineprefix-desktop. Without one it runs
# under a virtual display (scripts/with-wine.sh), saves a picture of the window with the first
# page drawn to build/screenshots/main-job.bmp, closes the viewer and prints where the picture is.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
cd "$ZUVO_ROOT"

document=${1:-samples/invoice.zuv}
viewer=build/win32/viewer/win32/zuvo.exe
shooter=build/win32/tools/zuvoshot.exe

bash scripts/install-deps.sh
bash scripts/build.sh win32

[[ -f $viewer && -f $shooter ]] || die "the win32 tree has no zuvo.exe or zuvoshot.exe"
[[ -f $document ]] || die "no document at $document"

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
