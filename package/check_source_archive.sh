#!/usr/bin/env bash
# The source archive builds and installs by the README's commands, with no .git in it: the
# commit checked out, with the changes to its tracked files (git stash create), packed by
# git archive as tools/release packs it, is unpacked, built through the release preset and
# installed into a staging folder (DESTDIR), which must then hold the program for this machine,
# its desktop files and the package's documents. Skipped (77) outside a git checkout, where
# there is nothing to pack.
#   check_source_archive.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir="$1" work="$2"
# shellcheck source=../tools/lib/common.sh
source "$source_dir/tools/lib/common.sh"

if ! git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    echo "check_source_archive: $source_dir is not a git checkout; nothing to pack"
    exit 77
fi
version=$(project_version)
tree=$(git -C "$source_dir" stash create)
rm -rf "$work"
mkdir -p "$work"
git -C "$source_dir" archive --format=tar --prefix="vrel-thaumix-$version/" "${tree:-HEAD}" |
    tar -x -C "$work"
unpacked="$work/vrel-thaumix-$version"
[[ ! -e "$unpacked/.git" ]] || fail "the archive holds .git"

stage="$work/stage"
log="$work/build.log"
if ! (cd "$unpacked" && cmake --preset release && cmake --build --preset release &&
    DESTDIR="$stage" cmake --install build-release) >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    fail "the archive does not build and install by the README's commands (the whole log: $log)"
fi

prefix="$stage/usr/local"
for file in bin/Thaumix share/applications/io.github.vrelthaumix.Thaumix.desktop \
    share/metainfo/io.github.vrelthaumix.Thaumix.metainfo.xml \
    share/icons/hicolor/scalable/apps/io.github.vrelthaumix.Thaumix.svg \
    share/doc/vrel-thaumix/copyright share/doc/vrel-thaumix/changelog.Debian.gz; do
    [[ -f "$prefix/$file" ]] || fail "the install from the archive lacks $file"
done
[[ "$(elf_machine "$prefix/bin/Thaumix")" == "$(elf_machine /bin/sh)" ]] ||
    fail "the installed Thaumix is not a program for this machine"
gzip -dc "$prefix/share/doc/vrel-thaumix/changelog.Debian.gz" | cmp -s - "$source_dir/package/changelog" ||
    fail "the installed changelog.Debian.gz is not package/changelog"
echo "check_source_archive: vrel-thaumix-$version from git archive, without .git, builds through" \
    "the release preset and installs $(find "$stage" -type f | wc -l) files"
rm -rf "$unpacked"
