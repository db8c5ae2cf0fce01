#!/usr/bin/env bash
# The release's signature, through tools/release's own functions: a small release folder's
# SHA256SUMS signed by a key made here verifies with an allowed_signers file of the committed
# form, and fails once SHA256SUMS or a file changes, or with another key's allowed_signers.
# The committed allowed_signers must hold a public key and no private one.
#   check_signature.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir="$1" work="$2"
# shellcheck source=../tools/lib/release.sh
source "$source_dir/tools/lib/release.sh"

rm -rf "$work"
mkdir -p "$work/release" "$work/keys"
release="$work/release"
printf 'the program\n' >"$release/vrel-thaumix_1.0-1_amd64.deb"
printf 'the notes\n' >"$release/vrel-thaumix-1.0-release-notes.txt"
release_sums "$release"
(cd "$release" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not check"
[[ $(awk '{ print $2 }' "$release/SHA256SUMS" | paste -sd ' ') == \
    "vrel-thaumix-1.0-release-notes.txt vrel-thaumix_1.0-1_amd64.deb" ]] ||
    fail "SHA256SUMS does not list the folder's files by name: $(cat "$release/SHA256SUMS")"

# allowed_signers KEY: an allowed_signers file for KEY's public half, in the committed form.
allowed_signers() {
    printf 'release@example.org namespaces="%s" %s\n' "$release_signature_namespace" \
        "$(cut -d' ' -f1,2 "$1.pub")"
}
for name in maintainer stranger; do
    ssh-keygen -q -t ed25519 -N '' -C "$name" -f "$work/keys/$name"
    allowed_signers "$work/keys/$name" >"$work/keys/$name.allowed"
done

release_sign "$release" "$work/keys/maintainer"
release_verify_signature "$release" "$work/keys/maintainer.allowed" >/dev/null ||
    fail "the signature does not verify with the signer's allowed_signers"
! release_verify_signature "$release" "$work/keys/stranger.allowed" >/dev/null 2>&1 ||
    fail "the signature verifies with another key's allowed_signers"

# Signing again replaces the signature rather than failing on the old one.
release_sign "$release" "$work/keys/maintainer"

cp "$release/SHA256SUMS" "$work/SHA256SUMS.signed"
printf 'the program, changed\n' >"$release/vrel-thaumix_1.0-1_amd64.deb"
release_sums "$release"
! release_verify_signature "$release" "$work/keys/maintainer.allowed" >/dev/null 2>&1 ||
    fail "the signature still verifies once a file of the release has changed"
cp "$work/SHA256SUMS.signed" "$release/SHA256SUMS"
release_verify_signature "$release" "$work/keys/maintainer.allowed" >/dev/null ||
    fail "the signature no longer verifies with its own SHA256SUMS"
! (cd "$release" && sha256sum --quiet -c SHA256SUMS >/dev/null 2>&1) ||
    fail "sha256sum -c passes on a changed file"

committed="$source_dir/package/allowed_signers"
! grep -q 'PRIVATE KEY' "$committed" || fail "$committed holds a private key"
awk 'NF && $1 !~ /^#/ { print $(NF - 1), $NF }' "$committed" >"$work/committed.pub"
ssh-keygen -l -f "$work/committed.pub" >/dev/null || fail "$committed holds no valid public key"
! release_verify_signature "$release" "$committed" >/dev/null 2>&1 ||
    fail "a signature by a key made here verifies with $committed"
echo "check_signature: signed and verified; a changed file, another key and $committed refused"
