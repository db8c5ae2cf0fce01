# shellcheck shell=bash
# Sourced by the scripts that run a build's tests.
#   run_ctest NAME BUILD_DIR LOG [CTEST_ARGUMENTS...]
# Runs the build's tests (or those the arguments select; none is a failure) in parallel, each
# through the build's emulator if it has one, and prints CTest's summary line; on a failure,
# prints the log and returns non-zero.
run_ctest() {
    local name="$1" dir="$2" log="$3"
    shift 3
    if ! ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$(nproc)" "$@" \
        >"$log" 2>&1; then
        cat "$log" >&2
        echo "$name: tests FAILED (log: $log)" >&2
        return 1
    fi
    grep -E '[0-9]+% tests passed' "$log"
}
