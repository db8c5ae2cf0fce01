#!/usr/bin/env bash
# check_atspi.sh PROGRAM
# Starts PROGRAM on a virtual display with its own session bus and accessibility bus, and reads
# its fields as a screen reader would (atspi_fields.py), once its window shows there, within the
# patience (VREL_TEST_PATIENCE_MS). Needs at-spi2-core, python3-pyatspi, dbus and xvfb.
set -euo pipefail
lib=$(dirname "$0")/../../tools/lib
# shellcheck source=../../tools/lib/x11_sanitizer_options.sh
source "$lib/x11_sanitizer_options.sh"
# shellcheck source=../../tools/lib/patience.sh
source "$lib/patience.sh"
here=$(dirname "$0")
export program=$1 here patience_ms
# -noreset keeps the display up between clients: see tools/lib/run-with-window-manager.
# shellcheck disable=SC2016  # the inner shell expands them, from the variables exported above
exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
        launcher=$!
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>/dev/null &
        pid=$!
        trap "kill $pid $launcher 2>/dev/null" EXIT
        # pyatspi comes with the system Python, whatever python3 is first on the PATH.
        /usr/bin/python3 "$here/atspi_fields.py" "$pid" "$patience_ms"'
