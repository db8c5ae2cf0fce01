# shellcheck shell=bash
# Sourced by tools/release and by the tests of its signature and comparison: the release folder's
# notes, digests, signature and the comparison of two builds of it, and the check of a package
# for another architecture.

release_lib=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=common.sh
source "$release_lib/common.sh"

# The namespace of the release's signatures: what ssh-keygen -Y verify must be told.
release_signature_namespace="file"
# The caption of the program's main window, by which a check finds it on a display.
release_window_title="Vrel Thaumix"

# release_notes VERSION CHANGELOG: the Debian changelog's entry for VERSION, as plain text.
release_notes() {
    local version="$1" changelog="$2" notes
    # An entry: its header "NAME (VERSION-REVISION) ...", its lines, then " -- WHO  DATE".
    notes=$(awk -v version="$version" '
        index($0, "(" version "-") && /^[^ ]/ { inside = 1; next }
        inside && /^ -- / { sub(/^ -- .*  /, ""); date = $0; exit }
        inside { lines[n++] = $0 }
        END {
            if (!date) exit 1
            while (n > 0 && lines[n - 1] == "") n--
            first = 0
            while (first < n && lines[first] == "") first++
            print date
            for (i = first; i < n; i++) print substr(lines[i], 3)
        }' "$changelog") || { echo "$changelog has no entry for $version" >&2; return 1; }
    echo "Vrel Thaumix $version ($(date -u -d "$(head -n 1 <<<"$notes")" +%F))"
    echo
    tail -n +2 <<<"$notes"
}

# release_sums DIR: SHA256SUMS in DIR, over every other file there but the signature, by name.
release_sums() {
    local names sums
    names=$(cd "$1" && find . -maxdepth 1 -type f ! -name SHA256SUMS ! -name SHA256SUMS.sig \
        -printf '%P\n' | LC_ALL=C sort)
    sums=$(cd "$1" && xargs -r -d '\n' sha256sum <<<"$names")
    printf '%s\n' "$sums" >"$1/SHA256SUMS"
}

# release_sign DIR KEY: DIR/SHA256SUMS.sig, the signature of DIR/SHA256SUMS by the private key KEY.
release_sign() {
    rm -f "$1/SHA256SUMS.sig"
    ssh-keygen -q -Y sign -n "$release_signature_namespace" -f "$2" "$1/SHA256SUMS"
}

# release_verify_signature DIR ALLOWED_SIGNERS: checks DIR/SHA256SUMS.sig against the first
# signer of ALLOWED_SIGNERS, by the command that the README gives a user.
release_verify_signature() {
    local signer
    signer=$(awk 'NF && $1 !~ /^#/ { print $1; exit }' "$2")
    [[ -n "$signer" ]] || { echo "$2 names no signer" >&2; return 1; }
    ssh-keygen -Y verify -f "$2" -I "$signer" -n "$release_signature_namespace" \
        -s "$1/SHA256SUMS.sig" <"$1/SHA256SUMS"
}

# release_compare DIR OTHER: whether the two release folders' SHA256SUMS are the same; if not,
# names each file that differs and shows what differs inside it (diffoscope).
release_compare() {
    local one="$1" other="$2" name
    if cmp -s "$one/SHA256SUMS" "$other/SHA256SUMS"; then
        echo "release_compare: $one and $other are identical, file by file:"
        sed 's/^/  /' "$one/SHA256SUMS"
        return 0
    fi
    echo "release_compare: $one and $other differ:" >&2
    diff "$one/SHA256SUMS" "$other/SHA256SUMS" >&2 || true
    while read -r name; do
        if [[ ! -f "$one/$name" || ! -f "$other/$name" ]]; then
            echo "  $name: only in one of them" >&2
        elif ! cmp -s "$one/$name" "$other/$name"; then
            echo "  $name differs:" >&2
            diffoscope --no-progress --text - "$one/$name" "$other/$name" 2>&1 | head -n 80 >&2 || true
        fi
    done < <(cat "$one/SHA256SUMS" "$other/SHA256SUMS" | awk '{ print $2 }' | LC_ALL=C sort -u)
    return 1
}

# release_check_other_deb NATIVE_DEB OTHER_DEB ARCH TRIPLE ELF_MACHINE WORK: the .deb of another
# architecture is that architecture's, lintian-clean, holds exactly the native package's files,
# and its program, an ELF for ELF_MACHINE, started under qemu on a virtual display, shows its main
# window at the native program's size, within the patience (VREL_TEST_PATIENCE_MS).
release_check_other_deb() {
    local native="$1" other="$2" arch="$3" triple="$4" machine="$5" work="$6" qemu program size
    local native_size
    qemu="qemu-${triple%%-*}"
    [[ "$(dpkg-deb -f "$other" Architecture)" == "$arch" ]] ||
        { echo "$other is for $(dpkg-deb -f "$other" Architecture), not $arch" >&2; return 1; }
    dpkg-deb -f "$other" Depends | grep -q 'libqt6widgets6 (>=' ||
        { echo "$other does not depend on Qt: $(dpkg-deb -f "$other" Depends)" >&2; return 1; }
    if ! diff <(dpkg-deb -c "$native" | awk '{ print $1, $6 }') \
        <(dpkg-deb -c "$other" | awk '{ print $1, $6 }') >&2; then
        echo "$other does not hold the files of $native, with their modes" >&2
        return 1
    fi
    lintian --fail-on error --tag-display-limit 0 "$other" >&2 ||
        { echo "lintian reports errors on $other" >&2; return 1; }
    rm -rf "$work"
    mkdir -p "$work"
    dpkg-deb -x "$native" "$work/native"
    dpkg-deb -x "$other" "$work/root"
    program="$work/root/usr/bin/Thaumix"
    [[ "$(elf_machine "$program")" == "$machine" ]] ||
        { echo "$program is not an ELF program for machine $machine" >&2; return 1; }
    # Its libraries are this machine's of that architecture (multiarch, as Qt's -dev package for
    # it brings them), found by that architecture's own loader, which qemu takes from this root.
    # (-L /usr/TRIPLE would take the cross compiler's loader instead, whose libc is another build
    # than the one found beside Qt: with the two, the program hung in its first pthread_create.)
    native_size=$(release_window_size "$work/native/usr/bin/Thaumix") || return 1
    size=$(release_window_size "$qemu" "$program") || return 1
    [[ "$size" == "$native_size" ]] ||
        { echo "$program showed its window at $size, the native program at $native_size" >&2; return 1; }
    echo "$(basename "$other"): $arch, lintian-clean, the files of $(basename "$native");" \
        "its program showed its window '$release_window_title' ($size, as the native one) under $qemu"
}

# release_window_size COMMAND...: the outer size of the main window that COMMAND shows on a
# virtual display of its own (tools/lib/window-check).
release_window_size() {
    env -u DISPLAY "$release_lib/window-check" "$release_window_title" "$@"
}
