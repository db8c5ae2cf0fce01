#!/usr/bin/env python3
"""Converts an uncompressed 24-bit Windows bitmap to PNG, which every browser shows.
    bmp_to_png.py IN.bmp OUT.png [FORMS.json]
Given the forms, keeps only the picture's top-left corner that their largest tile shows: a tile
draws the picture unscaled from that corner, clipped to itself, so nothing else of it is ever
seen, and the noise of a parchment compresses badly, so every pixel left out counts."""
import json
import struct
import sys

sys.dont_write_bytecode = True  # the build runs this from the sources, which it leaves as they are
from png_image import png  # noqa: E402


def read_bmp(data):
    if data[:2] != b"BM":
        raise ValueError("not a bitmap")
    (pixels_at,) = struct.unpack_from("<I", data, 10)
    header_size, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    if header_size < 40 or planes != 1 or bits != 24 or compression != 0 or width <= 0 or height == 0:
        raise ValueError("only uncompressed 24-bit bitmaps are handled")
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for row in range(abs(height)):
        # Rows are stored bottom-up unless the height is negative; pixels as blue, green, red.
        stored = abs(height) - 1 - row if height > 0 else row
        start = pixels_at + stored * stride
        line = data[start:start + width * 3]
        if len(line) != width * 3:
            raise ValueError("the bitmap is cut short")
        rgb = bytearray(line)
        rgb[0::3], rgb[2::3] = line[2::3], line[0::3]
        rows.append(bytes(rgb))
    return width, abs(height), rows


def largest_tile(forms_file):
    with open(forms_file, encoding="utf-8") as source:
        forms = json.load(source)["forms"]
    tiles = [control["rect"] for form in forms for control in form["controls"]
             if control["kind"] == "tile"]
    if not tiles:
        raise ValueError("the forms have no tile")
    return max(t["width"] for t in tiles), max(t["height"] for t in tiles)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as source:
        width, height, rows = read_bmp(source.read())
    if len(sys.argv) == 4:
        tile_width, tile_height = largest_tile(sys.argv[3])
        width, height = min(width, tile_width), min(height, tile_height)
        rows = [row[:width * 3] for row in rows[:height]]
    with open(sys.argv[2], "wb") as target:
        target.write(png(width, height, rows))


if __name__ == "__main__":
    main()
