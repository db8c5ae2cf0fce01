#!/usr/bin/env bash
# check_desktop_identity.sh PROGRAM DESKTOP_FILE
# Docks and task bars match a window to its desktop file, for its icon and name: on X11 by the
# window's WM_CLASS against StartupWMClass, on Wayland by the app id against the desktop file's
# name. Starts PROGRAM on a virtual X display and then on a headless Weston, with no X server,
# and checks both; the Wayland run also shows that the program starts there natively.
set -euo pipefail
lib=$(dirname "$0")/../../tools/lib
# shellcheck source=../../tools/lib/x11_sanitizer_options.sh
source "$lib/x11_sanitizer_options.sh"
# shellcheck source=../../tools/lib/patience.sh
source "$lib/patience.sh"
program=$1
desktop=$2
app_id=$(basename "$desktop" .desktop)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ -n "$startup_class" ]] || { echo "no StartupWMClass in $desktop"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# X11: the class half of WM_CLASS, as xprop prints it: WM_CLASS(STRING) = "instance", "class".
# -noreset: each poll by xprop that leaves before the program connects would otherwise reset the
# server, and the program, connecting meanwhile, be refused (see
# tools/lib/run-with-window-manager).
# shellcheck disable=SC2016  # the inner shell expands them, from its arguments
if ! wm_class=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
        source "$1"
        output=$3
        "$2" & pid=$!
        trap "kill $pid 2>/dev/null" EXIT
        class_of_window() {
            xprop -name "Vrel Thaumix" WM_CLASS >"$output" 2>/dev/null &&
                grep -q "^WM_CLASS(STRING) = " "$output"
        }
        wait_for X11 "the window \"Vrel Thaumix\" with a WM_CLASS" "$pid" class_of_window &&
            cat "$output"' _ "$lib/patience.sh" "$program" "$scratch/wm_class"); then
    exit 1
fi
class=$(sed -n 's/.*", "\(.*\)"$/\1/p' <<<"$wm_class")
if [[ "$class" != "$startup_class" ]]; then
    echo "X11: WM_CLASS is $wm_class; the desktop file says StartupWMClass=$startup_class"
    exit 1
fi
echo "X11: WM_CLASS class $class matches StartupWMClass"

# Wayland: a headless compositor and no X server; Qt picks its platform itself.
export XDG_RUNTIME_DIR=$scratch
weston --backend=headless-backend.so --socket=wayland-check --idle-time=0 \
    >"$scratch/weston.log" 2>&1 &
weston_pid=$!
trap 'kill $weston_pid 2>/dev/null; rm -rf "$scratch"' EXIT
if ! wait_for Wayland "weston's socket" "$weston_pid" test -S "$scratch/wayland-check"; then
    tail -5 "$scratch/weston.log"
    exit 1
fi
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-check XDG_SESSION_TYPE=wayland \
    WAYLAND_DEBUG=1 "$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
trap 'kill $program_pid $weston_pid 2>/dev/null; rm -rf "$scratch"' EXIT
# The main window's toplevel gets its title and app id as it is made; the title tells it from
# any other surface.
toplevel_made() {
    grep -q 'set_title("Vrel Thaumix")' "$scratch/program.log" &&
        grep -q 'set_app_id(' "$scratch/program.log"
}
if ! wait_for Wayland "the main window's toplevel and its app id" "$program_pid" toplevel_made; then
    grep -v '^\[' "$scratch/program.log" | tail -5
    exit 1
fi
kill $program_pid
wait $program_pid 2>/dev/null || true
if ! grep -q "set_app_id(\"$app_id\")" "$scratch/program.log"; then
    echo "Wayland: the app id is not $app_id:"
    grep -o 'set_app_id([^)]*)' "$scratch/program.log"
    exit 1
fi
echo "Wayland: runs natively with the app id $app_id"
