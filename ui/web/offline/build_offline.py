"""Makes the built page work offline, installable, and as one file.

    build_offline.py site SITE_DIR PROJECT_VERSION ICONS_DIR
        copies the icons into the site, writes its web app manifest, then its service worker
        (as service-worker does)
    build_offline.py service-worker SITE_DIR PROJECT_VERSION
        writes SITE_DIR/sw.js, whose version is the project's followed by a digest of every other
        file of the site, so that any change to the page is a new version
    build_offline.py single-file SITE_DIR OUTPUT
        writes the page as one HTML file, its scripts, styles, fonts, pictures, forms and core
        inside, which works when opened from disk

A file is rewritten only when its content changes.
"""

import base64
import hashlib
import struct
import html
import html.parser
import json
import mimetypes
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
WORKER = "sw.js"
MANIFEST = "manifest.webmanifest"
# The icon of a phone's home screen, which index.html names: opaque, its motif within the circle
# that a launcher's mask keeps, and so the manifest's maskable icon too.
TOUCH_ICON = "apple-touch-icon.png"
# What page.js fetches when the page does not carry it (window.vrelAssets).
FORMS = "forms.json"
CORE = "Thaumix.wasm"

TYPES = {
    ".css": "text/css",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".woff2": "font/woff2",
}

# Everything but its own scripts (by hash), styles (by hash) and the data they carry is refused.
SINGLE_FILE_POLICY = ("default-src 'none'; script-src {scripts} 'wasm-unsafe-eval'; "
                      "style-src {styles}; img-src data:; font-src data:; base-uri 'none'; "
                      "form-action 'none'")


def write_if_changed(path, content):
    data = content.encode("utf-8") if isinstance(content, str) else content
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def site_files(site):
    """Every file of the site that the page may ask for, as paths relative to it, in a fixed
    order: not the worker itself, nor the licences, which are read beside the page."""
    return sorted(p.relative_to(site).as_posix() for p in site.rglob("*")
                  if p.is_file() and p.relative_to(site).as_posix() != WORKER
                  and not is_licence(p))


def is_licence(path):
    """The project's own licence (LICENSE.txt) or a font's (NAME-LICENSE.txt)."""
    return path.name == "LICENSE.txt" or path.name.endswith("-LICENSE.txt")


def write_service_worker(site, project_version):
    files = site_files(site)
    digest = hashlib.sha256()
    for name in files:
        content = (site / name).read_bytes()
        digest.update(f"{name}\0{len(content)}\0".encode())
        digest.update(content)
    version = f"{project_version}-{digest.hexdigest()[:12]}"
    template = (HERE / "service_worker.js").read_text(encoding="utf-8")
    worker = (template.replace("@VERSION@", version)
              .replace("[/* @FILES@ */]", json.dumps(["./"] + files)))
    write_if_changed(site / WORKER, worker)


def png_size(data):
    """WIDTHxHEIGHT of a PNG, from its header."""
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG")
    width, height = struct.unpack(">II", data[16:24])
    return f"{width}x{height}"


def write_manifest(site, icons_dir):
    forms = json.loads((site / FORMS).read_text(encoding="utf-8"))
    icons = site / "icons"
    icons.mkdir(exist_ok=True)
    entries = []
    for icon in sorted(icons_dir.iterdir()):
        if icon.suffix not in (".png", ".svg"):
            continue
        data = icon.read_bytes()
        write_if_changed(icons / icon.name, data)
        entry = {
            "src": f"icons/{icon.name}",
            "sizes": "any" if icon.suffix == ".svg" else png_size(data),
            "type": TYPES[icon.suffix],
        }
        if icon.name == TOUCH_ICON:
            entry["purpose"] = "maskable"
        entries.append(entry)
    manifest = {
        "name": forms["forms"][0]["caption"],
        "short_name": forms["title"],
        "lang": "fr",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": "#ffffff",
        "icons": entries,
    }
    write_if_changed(site / MANIFEST, json.dumps(manifest, ensure_ascii=False, indent=2) + "\n")


def data_url(path):
    kind = TYPES.get(path.suffix) or mimetypes.guess_type(path.name)[0]
    if kind is None:
        raise ValueError(f"{path}: no known type to inline it as")
    return f"data:{kind};base64,{base64.b64encode(path.read_bytes()).decode()}"


def inlined_css(path):
    """The style sheet with every url() it names inside as a data: URL."""
    def inline(match):
        target = match.group(2)
        if target.startswith("data:"):
            return match.group(0)
        return f'url("{data_url(path.parent / target)}")'
    return re.sub(r"""url\(\s*(['"]?)([^'")]+)\1\s*\)""", inline,
                  path.read_text(encoding="utf-8"))


def script_text(text):
    # Inside <script>, "</" could end the element early.
    return text.replace("</", "<\\/")


def sha256_source(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


POLICY, SCRIPTS = object(), object()  # what the single file's page holds once all is read


class SingleFilePage(html.parser.HTMLParser):
    """Rewrites the site's index.html, piece by piece, into the single file's: the places of
    its policy and of its scripts, which run where the body ends as they did deferred, are
    marked in out."""

    def __init__(self, site):
        super().__init__(convert_charrefs=False)
        self.site = site
        self.out = []
        self.scripts = []  # the page's own, in order, run where the body ends
        self.styles = []
        self.skip_end_of = None

    def attributes(self, attrs):
        return {name: value or "" for name, value in attrs}

    def handle_starttag(self, tag, attrs):
        a = self.attributes(attrs)
        rel = a.get("rel", "").lower().split()
        if tag == "meta" and a.get("http-equiv", "").lower() == "content-security-policy":
            self.out.append(POLICY)
        elif tag == "link" and "stylesheet" in rel:
            css = inlined_css(self.site / a["href"])
            self.styles.append(css)
            self.out.append(f"<style>{css}</style>")
        elif tag == "link" and ("manifest" in rel or "preload" in rel):
            pass  # nothing to install nor to fetch from disk
        elif tag == "link" and ("icon" in rel or "apple-touch-icon" in rel):
            self.out.append(f'<link rel="{a["rel"]}" href="{data_url(self.site / a["href"])}">')
        elif tag == "script" and "src" in a:
            self.scripts.append(script_text((self.site / a["src"]).read_text(encoding="utf-8")))
            self.skip_end_of = "script"
        else:
            self.out.append(self.get_starttag_text())

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)

    def handle_endtag(self, tag):
        if self.skip_end_of == tag:
            self.skip_end_of = None
            return
        if tag == "body":
            self.out.append(SCRIPTS)
        self.out.append(f"</{tag}>")

    def handle_data(self, data):
        self.out.append(data)

    def handle_entityref(self, name):
        self.out.append(f"&{name};")

    def handle_charref(self, name):
        self.out.append(f"&#{name};")

    def handle_comment(self, data):
        pass

    def handle_decl(self, decl):
        self.out.append(f"<!{decl}>")


def write_single_file(site, output):
    page = SingleFilePage(site)
    page.feed((site / "index.html").read_text(encoding="utf-8"))
    page.close()
    if POLICY not in page.out or SCRIPTS not in page.out:
        raise ValueError("index.html needs a Content-Security-Policy and a </body>")
    forms = json.loads((site / FORMS).read_text(encoding="utf-8"))
    core = base64.b64encode((site / CORE).read_bytes()).decode()
    scripts = [script_text(
        "window.vrelAssets = {\n"
        f"  forms: {json.dumps(forms)},\n"
        f"  core: Uint8Array.from(atob('{core}'), (c) => c.charCodeAt(0)).buffer,\n"
        "};\n")] + page.scripts
    policy = SINGLE_FILE_POLICY.format(
        scripts=" ".join(sha256_source(s) for s in scripts),
        styles=" ".join(sha256_source(s) for s in page.styles) or "'none'")
    filled = {
        POLICY: f'<meta http-equiv="Content-Security-Policy" content="{html.escape(policy, quote=False)}">',
        SCRIPTS: "".join(f"<script>{s}</script>\n" for s in scripts),
    }
    licences = "".join(licence_comment(p) for p in sorted(site.rglob("*")) if is_licence(p))
    write_if_changed(Path(output),
                     "".join(filled.get(piece, piece) for piece in page.out) + licences)


def licence_comment(path):
    """A licence of what the page carries (the project's own, its fonts'), as a comment, since
    the file carries the page and the fonts themselves."""
    text = path.read_text(encoding="utf-8")
    if any(end in text for end in ("<!--", "-->", "--!>")):
        raise ValueError(f"{path} cannot stand in an HTML comment")
    return f"\n<!-- {path.name}:\n{text}-->\n"


def main(argv):
    if len(argv) == 5 and argv[1] == "site":
        site = Path(argv[2])
        write_manifest(site, Path(argv[4]))
        write_service_worker(site, argv[3])
    elif len(argv) == 4 and argv[1] == "service-worker":
        write_service_worker(Path(argv[2]), argv[3])
    elif len(argv) == 4 and argv[1] == "single-file":
        write_single_file(Path(argv[2]), argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
