# shellcheck shell=bash
# Sourced by the scripts that wait for something that must happen: the same patience as the test
# programs (tests/qt/patience.h), half a minute unless VREL_TEST_PATIENCE_MS changes it (a script
# whose waits are longer by nature sets patience_default_ms before sourcing this). A wait ends as
# soon as its condition holds; the patience only bounds a failing one. patience_ms holds it.
#   wait_for NAME WHAT PID COMMAND [ARGS...]
# Runs COMMAND until it succeeds. Fails, saying "NAME: ..." and WHAT (what it waited for, as in
# "waiting for WHAT") on stderr, once the patience has passed, or at once when process PID (if
# not empty) has ended: a program that has exited will never show what is awaited of it. PID is
# a child of the calling shell, whose exit code the message gives.
patience_ms=${VREL_TEST_PATIENCE_MS:-${patience_default_ms:-30000}}
if [[ ! "$patience_ms" =~ ^[0-9]+$ ]] || ((10#$patience_ms == 0)); then
    echo "VREL_TEST_PATIENCE_MS must be a positive number of milliseconds, not '$patience_ms'" >&2
    exit 2
fi
patience_ms=$((10#$patience_ms))

now_ms() {
    local seconds nanoseconds
    read -r seconds nanoseconds < <(date +'%s %N')
    echo $((seconds * 1000 + 10#$nanoseconds / 1000000))
}

wait_for() {
    local name=$1 what=$2 pid=$3
    shift 3
    local deadline=$(($(now_ms) + patience_ms)) status program=
    [[ -n "$pid" ]] && program=$(cat "/proc/$pid/comm" 2>/dev/null || echo "process $pid")
    until "$@"; do
        if [[ -n "$pid" ]] && ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && status=0 || status=$?
            echo "$name: $program ended (exit $status) while waiting for $what" >&2
            return 1
        fi
        if (($(now_ms) >= deadline)); then
            echo "$name: gave up waiting for $what after $patience_ms ms" \
                "(VREL_TEST_PATIENCE_MS raises the patience)" >&2
            return 1
        fi
        # The interval between two looks at the condition, not a wait for it.
        sleep 0.05
    done
}
