#!/usr/bin/env bash
# The release's SPDX description, made by tools/lib/release-spdx from a small release folder: it
# is valid against the SPDX 2.3 schema, gives each archive's files with their digests, the
# Windows program's statically linked runtimes and the web edition's fonts with their licence,
# at the versions that dpkg gives; and the validator refuses a document that breaks the schema.
#   check_spdx.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir="$1" work="$2"
cd "$source_dir"
# shellcheck source=../tools/lib/common.sh
source tools/lib/common.sh

# The validator comes from the lockfile; a clean clone has not installed it yet.
tools/install-deps npm >/dev/null
rm -rf "$work"
mkdir -p "$work/release" "$work/program" "$work/site/fonts"
release="$work/release"
printf 'MZ the program\r\n' >"$work/program/Thaumix.exe"
printf 'the licence\r\n' >"$work/program/LICENSE.txt"
printf '<!doctype html>\n' >"$work/site/index.html"
printf 'a font\n' >"$work/site/fonts/Carlito.woff2"
(cd "$work/program" && zip -q -X "$release/Thaumix-1.0-windows-x86_64.zip" Thaumix.exe LICENSE.txt)
(cd "$work/site" && zip -q -X "$release/Thaumix-1.0-web.zip" index.html fonts/Carlito.woff2)
tar -C "$work/program" -czf "$release/vrel-thaumix-1.0.tar.gz" LICENSE.txt
printf 'Vrel Thaumix 1.0\n' >"$release/vrel-thaumix-1.0-release-notes.txt"

SOURCE_DATE_EPOCH=1797000000 python3 tools/lib/release-spdx "$release" 1.0 0123456789abcdef
document="$release/vrel-thaumix-1.0.spdx.json"
node tools/lib/validate-spdx.mjs "$document" >/dev/null || fail "the description is not valid SPDX 2.3"

python3 - "$document" "$work" <<'PYTHON' || fail "the description does not say what the folder holds"
import hashlib, json, subprocess, sys
document = json.load(open(sys.argv[1]))
work = sys.argv[2]
assert document["spdxVersion"] == "SPDX-2.3"
assert document["creationInfo"]["created"] == "2026-12-11T14:40:00Z", document["creationInfo"]
packages = {p["SPDXID"]: p for p in document["packages"]}
files = {f["SPDXID"]: f for f in document["files"]}
relations = {(r["spdxElementId"], r["relationshipType"], r["relatedSpdxElement"]) for r in document["relationships"]}

def artifact(name):
    [element] = [i for i, p in packages.items() if p.get("packageFileName") == name]
    return element

def related(element, kind):
    return {b for a, k, b in relations if a == element and k == kind}

def version(package):
    return subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package], check=True,
                          capture_output=True, text=True).stdout

zip_element = artifact("Thaumix-1.0-windows-x86_64.zip")
contents = {files[f]["fileName"]: {c["algorithm"]: c["checksumValue"] for c in files[f]["checksums"]}
            for f in related(zip_element, "CONTAINS")}
for name in ("Thaumix.exe", "LICENSE.txt"):
    content = open(f"{work}/program/{name}", "rb").read()
    assert contents[name] == {"SHA1": hashlib.sha1(content).hexdigest(),
                              "SHA256": hashlib.sha256(content).hexdigest()}, (name, contents)
assert set(contents) == {"Thaumix.exe", "LICENSE.txt"}, contents
zip_content = open(f"{work}/release/Thaumix-1.0-windows-x86_64.zip", "rb").read()
assert {"algorithm": "SHA256", "checksumValue": hashlib.sha256(zip_content).hexdigest()} in packages[zip_element]["checksums"]
static = {packages[p]["name"]: packages[p]["versionInfo"] for p in related(zip_element, "STATIC_LINK")}
assert static.get("mingw-w64-x86-64-dev") == version("mingw-w64-x86-64-dev"), static
assert any(name.startswith("g++-mingw-w64-x86-64") for name in static), static

web_element = artifact("Thaumix-1.0-web.zip")
fonts = {packages[p]["name"]: packages[p] for p in related(web_element, "CONTAINS") if p in packages}
assert set(fonts) == {"fonts-crosextra-carlito", "fonts-dancingscript"}, fonts
for name, font in fonts.items():
    assert font["licenseDeclared"] == "OFL-1.1" and font["versionInfo"] == version(name), font
tools = {packages[a]["name"] for a, k, b in relations if k == "BUILD_TOOL_OF" and b == web_element}
assert "emscripten" in tools, tools

source = artifact("vrel-thaumix-1.0.tar.gz")
for name in ("Thaumix-1.0-windows-x86_64.zip", "Thaumix-1.0-web.zip"):
    assert ("SPDXRef-DOCUMENT", "DESCRIBES", artifact(name)) in relations
    assert (artifact(name), "GENERATED_FROM", source) in relations
PYTHON

# The validator itself: a relationship of no SPDX type is refused.
sed 's/"relationshipType": "CONTAINS"/"relationshipType": "HOLDS"/' "$document" >"$work/broken.spdx.json"
! node tools/lib/validate-spdx.mjs "$work/broken.spdx.json" 2>/dev/null ||
    fail "the validator accepts a relationship of no SPDX type"
echo "check_spdx: a valid SPDX 2.3 description of the folder's archives, runtimes, fonts and tools"
