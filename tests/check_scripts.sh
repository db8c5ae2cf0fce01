#!/usr/bin/env bash
# Every shell script of .ci/, package/, tests/ and tools/ through shellcheck, which must find
# nothing in them, not even a note. The scripts are found by what they are, not by a list: a
# first line that is a shebang naming sh or bash, or shellcheck's shell directive (which the
# sourced libraries carry), or a name ending in .sh. A finding that must stay is disabled where it
# is, with a comment beside the directive that says why; a directive without one fails too.
#   check_scripts.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# shellcheck source=../tools/lib/common.sh
source tools/lib/common.sh
command -v shellcheck >/dev/null || fail "needs shellcheck; 'tools/install-deps test' installs it"

scripts=()
while IFS= read -r -d '' file; do
    # The first line, of a file that may be binary (the fuzzer's corpus).
    first=$(head -c 200 "$file" | tr -d '\0' | head -n 1)
    if [[ "$file" == *.sh || "$first" =~ ^#!.*(/|env[[:space:]]+)(ba)?sh([[:space:]]|$) ||
        "$first" == '# shellcheck shell='* ]]; then
        scripts+=("$file")
    fi
done < <(find .ci package tests tools -type f -print0 | sort -z)
((${#scripts[@]} > 0)) || fail "found no shell script"

# -x follows what a script sources: by its path from here (tools/lib/ctest.sh), or, where the
# path is computed, by the directive beside it, relative to the script (SCRIPTDIR).
if ! shellcheck -x --source-path=SCRIPTDIR --format=gcc "${scripts[@]}"; then
    fail "shellcheck $(shellcheck --version | sed -n 's/^version: //p') finds the above"
fi

unexplained=$(grep -nE '#[[:space:]]*shellcheck[[:space:]]+disable=' "${scripts[@]}" |
    grep -vE 'disable=[A-Z0-9,]+[[:space:]]+#[[:space:]]*[^[:space:]]' || true)
[[ -z "$unexplained" ]] ||
    fail "a disabled check without a comment beside it that says why:"$'\n'"$unexplained"
echo "check_scripts: shellcheck $(shellcheck --version | sed -n 's/^version: //p') finds nothing" \
    "in ${#scripts[@]} scripts, and every check disabled says why"
