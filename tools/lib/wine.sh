# shellcheck shell=bash
# Sourced by the scripts that run Windows programs under wine: a fresh prefix of its own, with
# nothing of the user's, removed again on exit.
#   wine_start; wine_run PROGRAM.exe ARGS...; (the trap stops it)
# The 64-bit loader is called by its path (/usr/bin/wine picks the 32-bit one once wine32 is
# installed); it starts 32-bit programs through the 32-bit loader, which runs on these machines
# only inside tools/lib/with-qemu-i386. The prefix is made by the 64-bit wineboot either way: it
# fills syswow64 for the 32-bit programs too.
#   VREL_TEST_PATIENCE_MS  how long a wait for the prefix's desktop may last (patience.sh)
#   VREL_WINEDEBUG         wine's debug channels (default: none), e.g. err+all to see its errors

# shellcheck source=patience.sh
source "$(dirname "${BASH_SOURCE[0]}")/patience.sh"

wine_loader=/usr/lib/wine/wine64
wine_server=/usr/lib/wine/wineserver64

# pe_machine FILE: the machine that a Windows program is built for, from its PE header, in hex
# (0x8664, 0x014c for i386), or "none" if FILE is not one.
pe_machine() {
    local header
    header=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null | tr -d ' ')
    [[ -n "$header" && "$(od -An -c -j"$header" -N4 "$1" 2>/dev/null | tr -d ' ')" == 'PE\0\0' ]] ||
        { echo none; return; }
    printf '0x%04x' "$(od -An -tu2 -j$((header + 4)) -N2 "$1" | tr -d ' ')"
}

# The settings of every wine process started here, but the prefix.
wine_environment() {
    export WINELOADER="$wine_loader" WINEARCH=win64 WINEDEBUG="${VREL_WINEDEBUG:--all}"
    export WINEDLLOVERRIDES="mscoree,mshtml="  # no prompt to install .NET or Gecko
}

wine_start() {
    wine_environment
    export WINEPREFIX
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/vrel-wine.XXXXXX")
    trap wine_stop EXIT
    # A persistent wineserver, started before anything else: an ordinary one ends a few seconds
    # after its last program, and a program that connects as it ends is cut off ("recvmsg:
    # Connection reset by peer"), which happened between two tests under emulation; it would also
    # stop the prefix's services, which each program would pay for starting again.
    "$wine_server" -p
    if ! "$wine_loader" wineboot --init >"$WINEPREFIX.boot.log" 2>&1; then
        cat "$WINEPREFIX.boot.log" >&2
        echo "wine: the prefix $WINEPREFIX could not be made" >&2
        return 1
    fi
    [[ -z "${DISPLAY:-}" ]] || wine_hold_desktop
}

# The desktop's process (explorer) ends a second after the last program that uses the desktop,
# and the next program that makes a window starts it again. A program that starts while it is
# still coming up, which a loaded machine stretches past wine's own bound of a few seconds,
# finds no display driver ("The explorer process failed to start") and can make no window for
# the rest of its life. So the desktop is brought up once, waited for, and kept: a program that
# uses it but makes no window (cmd waiting on a pipe that is never written) holds it until
# wine_stop.
wine_hold_desktop() {
    mkfifo "$WINEPREFIX.desktop-holder"
    sleep infinity >"$WINEPREFIX.desktop-holder" 2>/dev/null &
    wine_desktop_feed=$!
    "$wine_loader" cmd /c "set /p never=" <"$WINEPREFIX.desktop-holder" >/dev/null 2>&1 &
    if ! wait_for wine "the desktop of $WINEPREFIX" "" wine_desktop_is_up; then
        wine_desktop_problems >&2
        return 1
    fi
}

# rundll32 makes a hidden window, which starts the desktop; wine says on its error channel when
# that window got no display driver, and it is asked again until it gets one. Its errors go to a
# file, not a pipe: the desktop's process, started by it, keeps its error output open.
wine_desktop_is_up() {
    WINEDEBUG=-all,err+winediag "$wine_loader" rundll32 >/dev/null 2>"$WINEPREFIX.desktop.log" \
        </dev/null || true
    [[ -z "$(wine_desktop_problems)" ]]
}

wine_desktop_problems() {
    tr -d '\r' <"$WINEPREFIX.desktop.log" | grep 'nodrv_CreateWindow' || true
}

wine_run() {
    "$wine_loader" "$@"
}

wine_stop() {
    [[ -n "${WINEPREFIX:-}" && -d "$WINEPREFIX" ]] || return 0
    "$wine_server" -k 2>/dev/null || true
    if [[ -n "${wine_desktop_feed:-}" ]]; then
        kill "$wine_desktop_feed" 2>/dev/null || true
        wine_desktop_feed=
    fi
    rm -rf "$WINEPREFIX" "$WINEPREFIX.boot.log" "$WINEPREFIX.desktop-holder" \
        "$WINEPREFIX.desktop.log"
}
