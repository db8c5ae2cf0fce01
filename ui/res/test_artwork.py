#!/usr/bin/env python3
"""Reads the committed artwork back with its own small parsers, and checks that make-artwork
still makes exactly those bytes.

    python3 test_artwork.py [ARTWORK_DIR]      (default: the folder of this script)
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ART = HERE
ICO_IMAGES = [(48, 8), (32, 8), (32, 4), (16, 4), (32, 1)]
WINDOW_ICONS = ['window-icon/%d-%d.png' % image for image in ICO_IMAGES]
GENERATED = ['parchment.bmp', 'thaumix.ico', 'icons/16.png', 'icons/32.png', 'icons/48.png',
             'icons/256.png', 'icons/thaumix.svg', 'icons/apple-touch-icon.png'] + WINDOW_ICONS


def read(name):
    with open(os.path.join(ART, name), 'rb') as f:
        return f.read()


def ico_images(data):
    """(directory entry, header, palette, index rows, transparency rows) of each image,
    rows top first."""
    reserved, kind, count = struct.unpack_from('<HHH', data, 0)
    assert (reserved, kind) == (0, 1), 'not an icon file'
    images = []
    for i in range(count):
        entry = struct.unpack_from('<BBBBHHII', data, 6 + 16 * i)
        w, h, colours, _, planes, bits, length, offset = entry
        header = struct.unpack_from('<IiiHHIIiiII', data, offset)
        size = w or 256
        pal = [tuple(data[offset + 40 + 4 * k + c] for c in (2, 1, 0)) for k in range(1 << bits)]
        xor_at = offset + 40 + 4 * (1 << bits)
        xor_stride = ((size * bits + 31) // 32) * 4
        and_at = xor_at + xor_stride * size
        and_stride = ((size + 31) // 32) * 4
        indices, clear = [], []
        for y in range(size):
            xrow = data[xor_at + (size - 1 - y) * xor_stride:][:xor_stride]
            arow = data[and_at + (size - 1 - y) * and_stride:][:and_stride]
            per = 8 // bits
            indices.append([(xrow[x // per] >> ((per - 1 - x % per) * bits)) & ((1 << bits) - 1)
                            for x in range(size)])
            clear.append([bool(arow[x // 8] & (0x80 >> (x % 8))) for x in range(size)])
        images.append((entry, header, pal, indices, clear))
    return images


def png_rgba(data, channels=4):
    """Width, height and rows of pixel tuples of an 8-bit PNG, all filter types: RGBA, or RGB
    with channels=3."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos, idat, ihdr = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack_from('>I4s', data, pos)
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack_from('>I', data, pos + 8 + length)
        assert crc == zlib.crc32(kind + body) & 0xFFFFFFFF, 'bad CRC in %r' % kind
        if kind == b'IHDR':
            ihdr = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = ihdr
    wanted = 6 if channels == 4 else 2
    assert (depth, colour_type, interlace) == (8, wanted, 0), \
        'expected 8-bit %s, not interlaced' % ('RGBA' if channels == 4 else 'RGB')
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:(x + 1) * channels]) for x in range(width)])
        prev = line
    return width, height, rows


class IconTest(unittest.TestCase):
    def setUp(self):
        self.data = read('thaumix.ico')
        self.images = ico_images(self.data)

    def test_directory_holds_the_five_images_back_to_back(self):
        wanted = ICO_IMAGES
        self.assertEqual([(e[0], e[5]) for e, *_ in self.images], wanted)
        end = 6 + 16 * len(wanted)
        for (w, h, colours, reserved, planes, bits, length, offset), header, *_ in self.images:
            self.assertEqual((w, h, reserved, planes), (w, w, 0, 1))
            self.assertEqual(colours, 0 if bits == 8 else 1 << bits)
            self.assertEqual(offset, end)
            end += length
            size, width, height, hplanes, hbits, compression = header[:6]
            self.assertEqual((size, width, height, hplanes, hbits, compression),
                             (40, w, 2 * w, 1, bits, 0), 'image header of %dx%d' % (w, w))
            xor = ((w * bits + 31) // 32) * 4 * w
            mask = ((w + 31) // 32) * 4 * w
            self.assertEqual(length, 40 + 4 * (1 << bits) + xor + mask)
        self.assertEqual(end, len(self.data))

    def test_each_image_shows_the_motif_over_a_masked_background(self):
        for (w, _, _, _, _, bits, _, _), _, pal, indices, clear in self.images:
            with self.subTest(size=w, bits=bits):
                for y, x in ((0, 0), (0, w - 1)):
                    self.assertTrue(clear[y][x], 'top corners are transparent')
                self.assertFalse(clear[w * 3 // 4][w // 2], 'the book is opaque')
                self.assertFalse(clear[w // 3][w // 2], 'the flame is opaque')
                opaque = [pal[indices[y][x]] for y in range(w) for x in range(w)
                          if not clear[y][x]]
                self.assertGreater(len(opaque), w * w // 3)
                self.assertGreaterEqual(len(set(opaque)), 2 if bits == 1 else 5)
                # Under the mask the image is black, so the screen shows through unchanged.
                self.assertTrue(all(pal[indices[y][x]] == (0, 0, 0)
                                    for y in range(w) for x in range(w) if clear[y][x]))

    def test_sixteen_colour_images_use_the_standard_palette(self):
        vga = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
               (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
               (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
        for entry, _, pal, _, _ in self.images:
            if entry[5] == 4:
                self.assertEqual(pal, vga)
            if entry[5] == 1:
                self.assertEqual(pal, [(0, 0, 0), (255, 255, 255)])


    def test_window_icon_pngs_hold_the_same_pixels(self):
        for name, (entry, _, pal, indices, clear) in zip(WINDOW_ICONS, self.images):
            with self.subTest(file=name):
                w, h, rows = png_rgba(read(name))
                self.assertEqual((w, h), (entry[0], entry[0]))
                expected = [[(0, 0, 0, 0) if clear[y][x] else pal[indices[y][x]] + (255,)
                             for x in range(w)] for y in range(w)]
                self.assertEqual(rows, expected)


class ParchmentTest(unittest.TestCase):
    def test_size_depth_and_colour(self):
        data = read('parchment.bmp')
        self.assertEqual(data[:2], b'BM')
        size, _, _, offset = struct.unpack_from('<IHHI', data, 2)
        self.assertEqual(size, len(data))
        hsize, w, h, planes, bits, compression = struct.unpack_from('<IiiHHI', data, 14)
        self.assertEqual((hsize, w, h, planes, bits, compression), (40, 247, 289, 1, 24, 0))
        stride = (w * 3 + 3) & ~3
        self.assertEqual(len(data), offset + stride * h)
        rows = [[tuple(data[offset + y * stride + 3 * x + c] for c in (2, 1, 0))
                 for x in range(w)] for y in range(h)]
        pixels = [px for row in rows for px in row]
        mean = [sum(px[c] for px in pixels) / len(pixels) for c in range(3)]
        for got, want in zip(mean, (199, 157, 101)):
            self.assertAlmostEqual(got, want, delta=2)
        # A texture, not a flat fill; darker at the edges than inside.
        luma = [sum(px) / 3 for px in pixels]
        average = sum(luma) / len(luma)
        spread = (sum((v - average) ** 2 for v in luma) / len(luma)) ** 0.5
        self.assertGreater(spread, 3)
        border = [sum(px) / 3 for y, row in enumerate(rows) for x, px in enumerate(row)
                  if min(x, y, w - 1 - x, h - 1 - y) < 3]
        self.assertLess(sum(border) / len(border), average - 5)


class LinuxIconTest(unittest.TestCase):
    def test_pngs_are_square_rgba_with_a_clear_background(self):
        for size in (16, 32, 48, 256):
            with self.subTest(size=size):
                w, h, rows = png_rgba(read('icons/%d.png' % size))
                self.assertEqual((w, h), (size, size))
                self.assertEqual(rows[0][0][3], 0)
                self.assertEqual(rows[size * 3 // 4][size // 2][3], 255)
                self.assertEqual(rows[size // 3][size // 2][3], 255)

    def test_svg_is_a_square_drawing(self):
        root = ET.fromstring(read('icons/thaumix.svg'))
        self.assertEqual(root.tag, '{http://www.w3.org/2000/svg}svg')
        self.assertEqual(root.get('viewBox'), '0 0 16 16')
        self.assertGreater(len(list(root)), 3)


class TouchIconTest(unittest.TestCase):
    def test_opaque_square_of_the_parchment_with_the_motif_inside_the_masks_circle(self):
        # No alpha channel at all: a phone's home screen draws black where an icon is clear.
        w, h, rows = png_rgba(read('icons/apple-touch-icon.png'), channels=3)
        self.assertEqual((w, h), (180, 180))
        background = (199, 157, 101)
        # What lies outside the circle of 80% of the side, which a launcher's mask may cut, is
        # the plain background; the book and the flame are inside it.
        for y in range(h):
            for x in range(w):
                if (x + 0.5 - 90) ** 2 + (y + 0.5 - 90) ** 2 > 72 ** 2:
                    self.assertEqual(rows[y][x], background, 'at %d, %d' % (x, y))
        self.assertNotEqual(rows[90 + 24][90], background, 'the book')
        self.assertNotEqual(rows[90 - 24][90], background, 'the flame')


class ReproducibleTest(unittest.TestCase):
    def test_script_remakes_the_committed_bytes(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, os.path.join(HERE, 'make-artwork'), '--out', out],
                           check=True, stdout=subprocess.DEVNULL)
            for name in GENERATED:
                with self.subTest(file=name), open(os.path.join(out, name), 'rb') as f:
                    self.assertTrue(f.read() == read(name),
                                    '%s differs from what make-artwork makes now' % name)


if __name__ == '__main__':
    if len(sys.argv) > 1 and not sys.argv[1].startswith('-'):
        ART = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
