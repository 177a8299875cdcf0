#!/usr/bin/env bash
# shellcheck disable=SC2317  # the clean-up functions are reached through traps
# Runs a command in a working Wine environment for one build tree, then takes it all down:
#
#   scripts/with-wine.sh [--fresh] BUILD_DIR -- CMD [ARG...]
#
# Starts a private Xvfb display, uses the tree's own prefix BUILD_DIR/wineprefix (made on first use,
# or anew with --fresh; a 64-bit prefix, in which 32-bit programs run through WoW64 as on Windows), keeps one wine server up for the whole command, and afterwards
# ends the wine server, every Wine process of the prefix and the display. Exits with CMD's status.
set -uo pipefail
# With no standard input at all (as under CI), the command gets an empty one.
[[ -e /proc/$$/fd/0 ]] || exec </dev/null
# shellcheck source=scripts/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

usage() { die "usage: scripts/with-wine.sh [--fresh] BUILD_DIR -- CMD [ARG...]"; }

fresh=false
if [[ ${1:-} == --fresh ]]; then
    fresh=true
    shift
fi
if (($# < 3)) || [[ $2 != -- ]]; then usage; fi
[[ -d $1 ]] || die "no build tree at $1"
build_dir=$(cd "$1" && pwd)
shift 2

export WINEPREFIX=$build_dir/wineprefix
export WINEARCH=win64          # runs the 32-bit and the 64-bit programs alike
export WINEDEBUG=${WINEDEBUG:--all}
# winemenubuilder would write desktop menu entries into the home folder.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# Prefixes of earlier versions, 32-bit only, have no such mark and are made anew.
ready_mark=$WINEPREFIX/.zuvo-wow64-prefix-ready

xvfb_pid=
cmd_pid=
server_up=false
display_file=$(mktemp)

end_wine() {
    $server_up || return 0
    wineserver -k >/dev/null 2>&1 </dev/null
    wineserver -w >/dev/null 2>&1 </dev/null
    server_up=false
}

end_display() {
    [[ -n $xvfb_pid ]] || return 0
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
}

end_command() {
    [[ -n $cmd_pid ]] && kill -0 "$cmd_pid" 2>/dev/null || return 0
    # The command's own children (ctest's test processes, say) go too; Wine's go with the server.
    local children i
    children=$(pgrep -P "$cmd_pid")
    kill -TERM "$cmd_pid" 2>/dev/null
    # shellcheck disable=SC2086  # a list of process ids
    [[ -z $children ]] || kill -TERM $children 2>/dev/null
    for ((i = 0; i < 50; i++)); do
        kill -0 "$cmd_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$cmd_pid" 2>/dev/null
    wait "$cmd_pid" 2>/dev/null
}

clean_up() {
    end_command
    end_wine
    end_display
    rm -f "$display_file"
}

on_signal() {
    trap - INT TERM HUP
    printf 'with-wine: interrupted, cleaning up\n' >&2
    clean_up
    exit "$1"
}
trap clean_up EXIT
trap 'on_signal 130' INT
trap 'on_signal 143' TERM
trap 'on_signal 129' HUP

# One user of a prefix at a time: a second run on the same tree waits here.
exec 8>"$build_dir/.with-wine.lock"
if ! flock -n 8; then
    printf 'with-wine: %s is in use by another run, waiting\n' "$build_dir" >&2
    flock 8
fi

# Xvfb writes the display number to -displayfd once it accepts connections; until then, or if
# another server took the number first and this one quit, the file stays empty.
start_display() {
    local n i
    for ((n = 91; n < 140; n++)); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        : >"$display_file"
        Xvfb ":$n" -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 \
            3>"$display_file" >/dev/null 2>&1 </dev/null &
        xvfb_pid=$!
        for ((i = 0; i < 100; i++)); do
            if [[ -s $display_file ]]; then
                export DISPLAY=:$n
                return 0
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        end_display
    done
    die "no Xvfb display could be started"
}

# Made under the display: a prefix made without one fails later to create any window. The wine
# server and Wine's service processes inherit the output of the process that starts them, so they
# are started here with output to /dev/null, never by a command whose output is a pipe.
make_prefix() {
    step "wine: making prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineserver -p >/dev/null 2>&1 </dev/null || die "wineserver did not start"
    server_up=true
    # Mono and Gecko are not used; without them the prefix is made in a fraction of the time.
    WINEDLLOVERRIDES="mscoree,mshtml=;$WINEDLLOVERRIDES" wineboot -i >/dev/null 2>&1 </dev/null ||
        die "wineboot failed to make the prefix"
    # Without a window manager Wine waits about 2 s each time a top-level window is hidden.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null ||
        die "could not set the X11 driver's Managed value"
    # Font linking, as Windows has it for Arial: glyphs the font lacks (Chinese and Japanese,
    # Hebrew and Arabic, emoji) come from the fonts install-deps.sh adds. Arial is Liberation Sans
    # in Wine. Wine 8 takes glyphs from the first font a font links to and from that one's links,
    # so the links form a chain; Latin text stays in Liberation Sans. Both registry views.
    local view face
    local -A links=(
        [Arial]='DejaVuSans.ttf,DejaVu Sans'
        ['Liberation Sans']='DejaVuSans.ttf,DejaVu Sans'
        ['DejaVu Sans']='wqy-zenhei.ttc,WenQuanYi Zen Hei'
        ['WenQuanYi Zen Hei']='Symbola_hint.ttf,Symbola'
    )
    for view in 32 64; do
        for face in "${!links[@]}"; do
            wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
                /v "$face" /t REG_MULTI_SZ /reg:$view /f /d "${links[$face]}" >/dev/null 2>&1 \
                </dev/null || die "could not link fonts to $face"
        done
    done
    # Making a 64-bit prefix leaves a second services.exe running; the services it starts on
    # demand later take a test's output with them and hold it open for about 20 s. Every run
    # therefore starts from a server of its own, brought up the same way.
    end_wine
    touch "$ready_mark"
}

start_wine() {
    # A server left over in this prefix (a run that was killed, wine started by hand) may belong
    # to a display that is gone; holding the lock, this run owns the prefix.
    if [[ -d $WINEPREFIX ]]; then
        wineserver -k >/dev/null 2>&1 </dev/null
        wineserver -w >/dev/null 2>&1 </dev/null
    fi
    if $fresh || [[ ! -e $ready_mark ]]; then
        make_prefix
    fi
    wineserver -p >/dev/null 2>&1 </dev/null || die "wineserver did not start"
    server_up=true
    # Brings up services.exe, explorer and the rest now, with output to /dev/null.
    wine cmd /c exit 0 >/dev/null 2>&1 </dev/null || die "wine does not start in $WINEPREFIX"
}

start_display
start_wine

# In the background so that a signal reaches the trap at once; stdin passed on explicitly.
"$@" <&0 &
cmd_pid=$!
wait "$cmd_pid"
status=$?
cmd_pid=
exit "$status"
