# shellcheck shell=bash
# Sourced by the test scripts that start programs on an X server, where Qt also talks to D-Bus.
# libxkbcommon-x11 hands strndup a buffer with no NUL within the length, as strndup allows, but
# AddressSanitizer's strict string checks read on to a NUL: only sanitizer builds on X11 meet it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
# LeakSanitizer reports a buffer that libdbus allocates and never frees, with no frame of ours.
x11_leaks="$(dirname "${BASH_SOURCE[0]}")/x11_leaks.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$x11_leaks"
