"""Cuts a font down to the characters of a text file and writes it as WOFF2 for the page.

    subset_font.py SOURCE CHARACTERS_FILE FAMILY OUTPUT

Hinting is dropped: it is what makes a font's small sizes differ from one system's rasteriser to
the next, and a third of the bytes.

The subset is a modified version of an OFL font, which may not carry the font's reserved name
as its own: its name table calls it FAMILY, and keeps the copyright and the licence. The page's
@font-face rules decide the name the page uses for it.
"""

import logging
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Dancing Script's creation date is old enough for fontTools to warn of it at every build.
logging.getLogger("fontTools").setLevel(logging.ERROR)

COPYRIGHT, FAMILY, SUBFAMILY, UNIQUE_ID, FULL_NAME, VERSION, POSTSCRIPT_NAME = range(7)
LICENCE, LICENCE_URL = 13, 14
TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_SUBFAMILY = 16, 17


def renamed(font, family):
    names = font["name"]
    style = names.getDebugName(SUBFAMILY) or "Regular"
    postscript = f"{family.replace(' ', '')}-{style.replace(' ', '')}"
    new_names = {
        FAMILY: family,
        SUBFAMILY: style,
        UNIQUE_ID: postscript,
        FULL_NAME: f"{family} {style}",
        POSTSCRIPT_NAME: postscript,
    }
    names.names = [
        record
        for record in names.names
        if record.nameID not in (TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_SUBFAMILY)
    ]
    for name_id, text in new_names.items():
        names.removeNames(nameID=name_id)
        names.setName(text, name_id, 3, 1, 0x409)  # Windows, Unicode BMP, English
        names.setName(text, name_id, 1, 0, 0)  # Macintosh, Roman, English
    if "CFF " in font:
        # An OpenType font with PostScript outlines names itself in its CFF table too.
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        for key, text in (("FamilyName", family), ("FullName", f"{family} {style}")):
            if hasattr(top, key):
                setattr(top, key, text)


def main(source, characters_file, family, output):
    with open(characters_file, encoding="utf-8") as file:
        characters = file.read()
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.name_IDs = [COPYRIGHT, FAMILY, SUBFAMILY, UNIQUE_ID, FULL_NAME, VERSION,
                        POSTSCRIPT_NAME, LICENCE, LICENCE_URL]
    options.name_languages = ["*"]
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    renamed(font, family)
    font.flavor = "woff2"
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
