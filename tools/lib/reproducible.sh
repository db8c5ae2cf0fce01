# shellcheck shell=bash
# Sourced by the scripts that make what a user downloads (tools/release, tools/windows-package,
# tools/web), so that the same commit gives the same bytes wherever and whenever it is built.

# Dates written into packages and archives: SOURCE_DATE_EPOCH if given, else the commit's date.
# Compilers, linkers, strip, rcc, gzip, CPack and fontTools read it from the environment.
reproducible_epoch() {
    if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    fi
    [[ "$SOURCE_DATE_EPOCH" =~ ^[0-9]+$ ]] || {
        echo "SOURCE_DATE_EPOCH must be seconds since 1970, not '$SOURCE_DATE_EPOCH'" >&2
        return 1
    }
    export SOURCE_DATE_EPOCH
    # zip writes local times; the same epoch must give the same date in every time zone.
    export TZ=UTC
}

# reproducible_files DIR: DIR's files dated SOURCE_DATE_EPOCH, with the same modes whatever the
# umask, before they go into an archive.
reproducible_files() {
    chmod -R u=rwX,go=rX "$1"
    find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# reproducible_zip ARCHIVE DIR: DIR's files in ARCHIVE, sorted by name, dated SOURCE_DATE_EPOCH,
# without the folder entries, owners and extra times that zip takes from the file system.
reproducible_zip() {
    local archive dir="$2"
    archive=$(realpath -m "$1")
    rm -f "$archive"
    reproducible_files "$dir"
    (cd "$dir" && find . -type f -printf '%P\n' | LC_ALL=C sort | zip -q -X -9 -D "$archive" -@)
}
