"""Packs frames into sprite sheets."""

import plistlib
import struct
import zlib

import numpy as np

from .canvas import blank

MAX_SIZE = 4096
_BORDER = 1  # Edge pixels are repeated this far, so that a scaled sprite never shows its neighbour.
_PNG_RGBA = 6
_PNG_NO_FILTER = b"\0"


def _png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def save_png(pixels, path):
    """Without the row filters that Pillow insists on: they make pixel art larger, and slower to load."""
    height, width, _ = pixels.shape
    header = struct.pack(">IIBBBBB", width, height, 8, _PNG_RGBA, 0, 0, 0)
    rows = b"".join(_PNG_NO_FILTER + row.tobytes() for row in pixels)
    chunks = (b"IHDR", header), (b"IDAT", zlib.compress(rows)), (b"IEND", b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(_png_chunk(*chunk) for chunk in chunks))


def _shelve(sizes, width):
    """Places boxes in rows, tallest first; returns their corners and the height used."""
    corners, x, y, bottom = {}, 0, 0, 1
    for key, (box_height, box_width) in sorted(sizes.items(), key=lambda item: -item[1][0]):
        if x + box_width > width:
            x, y = 0, bottom
        corners[key] = x, y
        x, bottom = x + box_width, max(bottom, y + box_height)
    return corners, bottom


def pack(frames):
    """The sheet's pixels and each frame's (x, y, width, height). Equal frames share their place."""
    keys = {name: (pixels.shape, pixels.tobytes()) for name, pixels in frames.items()}
    boxes = {keys[name]: np.pad(pixels, ((_BORDER, _BORDER), (_BORDER, _BORDER), (0, 0)), "edge")
             for name, pixels in frames.items()}
    sizes = {key: box.shape[:2] for key, box in boxes.items()}
    width = 64
    while True:
        corners, height = _shelve(sizes, width)
        if height <= width and all(box_width <= width for _, box_width in sizes.values()):
            break
        width *= 2
        if width > MAX_SIZE:
            raise ValueError(f"the sheet outgrows {MAX_SIZE} pixels; move some sprites to another")
    sheet = blank(width, height)
    for key, (x, y) in corners.items():
        sheet[y:y + sizes[key][0], x:x + sizes[key][1]] = boxes[key]
    return sheet, {name: (corners[key][0] + _BORDER, corners[key][1] + _BORDER, key[0][1], key[0][0])
                   for name, key in keys.items()}


def write_sheet(frames, path):
    """Writes `path`.png and `path`.plist."""
    sheet, places = pack(frames)
    save_png(sheet, path.with_suffix(".png"))
    path.with_suffix(".plist").write_bytes(plistlib.dumps({
        "frames": {name: {"frame": "{{%d,%d},{%d,%d}}" % place} for name, place in places.items()},
        "metadata": {"textureFileName": f"{path.name}.png"},
    }))
