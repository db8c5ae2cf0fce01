# Sourced by the scripts that run Windows programs under wine: a fresh prefix of its own, with
# nothing of the user's, removed again on exit.
#   wine_start; wine_run PROGRAM.exe ARGS...; (the trap stops it)
# The 64-bit loader is called by its path (/usr/bin/wine picks the 32-bit one once wine32 is
# installed); it starts 32-bit programs through the 32-bit loader, which runs on these machines
# only inside tools/lib/with-qemu-i386. The prefix is made by the 64-bit wineboot either way: it
# fills syswow64 for the 32-bit programs too.

wine_loader=/usr/lib/wine/wine64
wine_server=/usr/lib/wine/wineserver64

# The settings of every wine process started here, but the prefix.
wine_environment() {
    export WINELOADER="$wine_loader" WINEARCH=win64 WINEDEBUG=-all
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
}

wine_run() {
    "$wine_loader" "$@"
}

wine_stop() {
    [[ -n "${WINEPREFIX:-}" && -d "$WINEPREFIX" ]] || return 0
    "$wine_server" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$WINEPREFIX.boot.log"
}
