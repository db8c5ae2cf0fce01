"""The one PNG writer of the artwork tools: eight bits a channel, no interlace, rows unfiltered,
compressed at zlib's level 9, so that the same pixels always give the same bytes."""

import struct
import zlib


def png(width, height, rows, alpha=False):
    """A PNG of rows (top first), each the bytes of its pixels: r, g, b, and a if alpha."""
    def chunk(kind, body):
        return (struct.pack('>I', len(body)) + kind + body
                + struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF))

    colour_type = 6 if alpha else 2
    header = struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0)
    raw = b''.join(b'\x00' + bytes(row) for row in rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
