# shellcheck shell=bash
# Sourced by the project's scripts for what they all do alike: fail with a message that names the
# script, read the project's version, tell the machine that a program is built for, and configure
# and build through a preset.

common_root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")

# What the script's messages begin with: tools/NAME for a command of tools/, else its own name
# without .sh (check_spdx, windows-tests).
script_name=$(basename "$0" .sh)
if [[ "$(basename "$(dirname "$(realpath "$0")")")" == tools ]]; then
    script_name="tools/$script_name"
fi

# fail MESSAGE...: says "SCRIPT: MESSAGE" on stderr and ends the script with status 1 (in a
# command substitution, the substitution, whose status set -e then acts on).
fail() {
    echo "$script_name: $*" >&2
    exit 1
}

# project_version: project(VERSION) of CMakeLists.txt; fails when it has none.
project_version() {
    common_version "$common_root/CMakeLists.txt" \
        's/^project(VrelThaumix VERSION \([0-9.]*\)[ )].*/\1/p'
}

# configured_version BUILD_DIR: the project's version that BUILD_DIR was configured with; fails
# when it has none.
configured_version() {
    common_version "$1/CMakeCache.txt" 's/^CMAKE_PROJECT_VERSION:STATIC=//p'
}

# common_version FILE SED_SCRIPT: the version that SED_SCRIPT prints from FILE, one to four
# numbers as CMake takes them.
common_version() {
    local version
    version=$(sed -n "$2" "$1" 2>/dev/null || true)
    [[ "$version" =~ ^[0-9]+(\.[0-9]+){0,3}$ ]] || fail "no project version in $1 ('$version')"
    echo "$version"
}

# elf_machine FILE: the machine that an ELF program is built for, its e_machine in decimal (62
# x86-64, 183 aarch64, 3 i386, 40 32-bit ARM), or "none" if FILE is not an ELF file.
elf_machine() {
    [[ "$(od -An -c -N4 "$1" 2>/dev/null | tr -d ' ')" == '177ELF' ]] || { echo none; return; }
    od -An -tu2 -j18 -N2 "$1" | tr -d ' '
}

# configure_and_build PRESET [CMAKE_OPTION...]: the configure preset PRESET, with the options, then
# the build preset of that name, in build-PRESET (the folder that such a preset names). Their
# output goes to build-PRESET/build.log, shown when either fails, which fails the script.
configure_and_build() {
    local preset="$1" dir="build-$1"
    shift
    mkdir -p "$dir"
    if ! { cmake --preset "$preset" "$@" && cmake --build --preset "$preset"; } \
        >"$dir/build.log" 2>&1; then
        cat "$dir/build.log" >&2
        fail "the build in $dir failed (log: $dir/build.log)"
    fi
}
