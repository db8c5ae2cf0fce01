#!/usr/bin/env bash
# The comparison of two builds of the release (tools/release --verify), through tools/release's
# own function: identical folders pass; on a difference it fails, names each file that differs
# or is missing, and no other, and shows what differs inside (diffoscope).
#   check_compare.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir="$1" work="$2"
# shellcheck source=../tools/lib/release.sh
source "$source_dir/tools/lib/release.sh"

rm -rf "$work"
mkdir -p "$work/one" "$work/other"
for folder in one other; do
    printf 'the same bytes\n' >"$work/$folder/same.txt"
    printf 'Vrel Thaumix 1.0\n\n* First release.\n' >"$work/$folder/notes.txt"
done
release_sums "$work/one"
release_sums "$work/other"
release_compare "$work/one" "$work/other" >"$work/identical.log" 2>&1 ||
    { cat "$work/identical.log" >&2; fail "two identical folders are said to differ"; }

printf 'Vrel Thaumix 1.0\n\n* First release, built elsewhere.\n' >"$work/other/notes.txt"
printf 'only here\n' >"$work/other/extra.txt"
release_sums "$work/other"
! release_compare "$work/one" "$work/other" >"$work/differ.log" 2>&1 ||
    fail "two folders that differ are said to be identical"
grep -q '^  notes.txt differs:' "$work/differ.log" || { cat "$work/differ.log" >&2; fail "the differing file is not named"; }
grep -q 'built elsewhere' "$work/differ.log" || { cat "$work/differ.log" >&2; fail "what differs inside it is not shown"; }
grep -q '^  extra.txt: only in one of them' "$work/differ.log" ||
    { cat "$work/differ.log" >&2; fail "the file in one folder only is not named"; }
! grep -q '^  same.txt' "$work/differ.log" || fail "an identical file is named as differing"
echo "check_compare: identical folders pass; a changed and an extra file are named, with what differs"
