"""Reads the pixel fonts that Debian ships in the X11 PCF format."""

import gzip
import struct
from pathlib import Path
from typing import NamedTuple

import numpy as np

FONT_DIR = Path("/usr/share/fonts/X11")
METRICS, BITMAPS, ENCODINGS = 1 << 2, 1 << 3, 1 << 5
NO_GLYPH = 0xFFFF


class Glyph(NamedTuple):
    pixels: np.ndarray  # Rows of RGBA.
    left: int
    ascent: int
    advance: int


def _code(character, charset):
    """The number of a character in a face's own character set, or None."""
    try:
        if charset == "euc_jp":
            # Keyboards type the Windows forms of the wave dash and its kin; this folds them.
            character = character.replace("—", "―").encode("cp932").decode("shift_jis")
        encoded = character.encode(charset)
    except UnicodeError:
        return None
    if charset == "latin-1":
        return encoded[0]
    is_plain_pair = len(encoded) == 2 and encoded[0] > 0xA0
    return int.from_bytes(encoded, "big") & 0x7F7F if is_plain_pair else None


class Face:
    """One font file. Debian compiles them all big-endian, with one-byte metrics."""

    def __init__(self, name, charset):
        self._data = gzip.decompress((FONT_DIR / f"{name}.pcf.gz").read_bytes())
        self._charset = charset
        (count,) = struct.unpack_from("<i", self._data, 4)
        entries = struct.iter_unpack("<4i", self._data[8:8 + 16 * count])
        self._tables = {kind: (form, offset + 4) for kind, form, _, offset in entries}

    def _read(self, table, offset, layout):
        return struct.unpack_from(">" + layout, self._data, self._tables[table][1] + offset)

    def _index(self, code):
        first_column, last_column, first_row, last_row = self._read(ENCODINGS, 0, "4H")
        row, column = divmod(code, 256)
        if not (first_row <= row <= last_row and first_column <= column <= last_column):
            return NO_GLYPH
        cell = (row - first_row) * (last_column - first_column + 1) + column - first_column
        return self._read(ENCODINGS, 10 + 2 * cell, "H")[0]

    def glyph(self, character):
        """The character in white, or None when this face lacks it."""
        code = _code(character, self._charset)
        index = NO_GLYPH if code is None else self._index(code)
        if index == NO_GLYPH:
            return None
        left, right, advance, ascent, descent = (
            value - 0x80 for value in self._read(METRICS, 2 + 5 * index, "5B"))
        width, height = right - left, ascent + descent
        padding = 1 << (self._tables[BITMAPS][0] & 3)
        stride = -(-width // (8 * padding)) * padding
        (count,) = self._read(BITMAPS, 0, "i")
        (start,) = self._read(BITMAPS, 4 + 4 * index, "i")
        rows = self._read(BITMAPS, 20 + 4 * count + start, f"{stride * height}B")
        bits = np.unpackbits(np.array(rows, np.uint8).reshape(height, stride), axis=1)[:, :width]
        return Glyph(np.repeat(bits[:, :, None] * 255, 4, axis=2), left, ascent, advance)
