"""Turns content/fonts/*.font into BMFont text files, each with one page of glyphs."""

import json
from dataclasses import dataclass, field

import numpy as np
from PIL import Image, ImageColor

from .errors import SourceError
from .font_faces import Face, Glyph

ASCII = {chr(code) for code in range(32, 127)}
PAGE_WIDTH = 256
# Clear texels around each glyph, so that a label at a fractional scale picks up no neighbour.
GAP = 2


@dataclass
class Font:
    height: int = 12
    base: int = 10
    faces: list = field(default_factory=list)
    languages: list = field(default_factory=list)
    colours: dict = field(default_factory=lambda: {".": (0, 0, 0, 0)})
    signs: dict = field(default_factory=dict)  # Character to the RGBA rows drawn in its place.

    def glyph(self, character):
        if character in self.signs:
            pixels = np.array(self.signs[character], np.uint8)
            return Glyph(pixels, 0, len(pixels) - 1, pixels.shape[1] + 1)
        return next(filter(None, (face.glyph(character) for face in self.faces)), None)


def _read_line(font, words):
    match words:
        case ["height", height, "base", base]:
            font.height, font.base = int(height), int(base)
        case ["face", name, "latin-1" | "euc_jp" | "euc_kr" as charset]:
            font.faces.append(Face(name, charset))
        case ["texts", language]:
            font.languages.append(language)
        case ["colour", letter, value]:
            font.colours[letter] = ImageColor.getcolor("#" + value, "RGBA")
        case ["sign", character]:
            font.signs[character] = []
        case [row] if font.signs and set(row) <= set(font.colours):
            rows = list(font.signs.values())[-1]
            if rows and len(row) != len(rows[0]):
                raise ValueError("the rows of a sign differ in length")
            rows.append([font.colours[letter] for letter in row])
        case [_, *_]:
            raise ValueError(f"cannot read '{' '.join(words)}'")


def _read(path):
    font = Font()
    for number, line in enumerate(path.read_text("utf-8").splitlines(), 1):
        try:
            _read_line(font, line.partition("#")[0].split())
        except FileNotFoundError as error:
            reason = f"{error.filename} is missing: install the packages of scripts/packages.txt"
            raise SourceError(path, number, reason) from None
        except ValueError as error:
            raise SourceError(path, number, str(error)) from None
    return font


def _characters(font, assets_dir):
    characters = set(ASCII)
    for language in font.languages:
        for table in assets_dir.glob(f"data/*_script_{language}.json"):
            for row in json.loads(table.read_bytes()):
                characters.update(row["script"])
    return sorted(character for character in characters if character >= " ")


def _missing_glyph(character, font_path, content_dir):
    """The error for a character that no face has, placed at the first text that uses it."""
    reason = f"{font_path.name} has no glyph for '{character}' (U+{ord(character):04X})"
    for path in sorted(content_dir.glob("**/*.texts")):
        for number, line in enumerate(path.read_text("utf-8").splitlines(), 1):
            if character in line:
                return SourceError(path, number, reason)
    return SourceError(font_path, 1, reason)


def _pack(glyphs):
    """Lays the glyphs out in rows; returns the page and each glyph's corner on it."""
    row_height = max(len(glyph.pixels) for glyph in glyphs) + GAP
    corners, x, y = [], GAP, GAP
    for glyph in glyphs:
        width = glyph.pixels.shape[1] + GAP
        if x + width > PAGE_WIDTH:
            x, y = GAP, y + row_height
        corners.append((x, y))
        x += width
    page = np.zeros((1 << (y + row_height).bit_length(), PAGE_WIDTH, 4), np.uint8)
    for glyph, (x, y) in zip(glyphs, corners):
        height, width, _ = glyph.pixels.shape
        page[y:y + height, x:x + width] = glyph.pixels
    return Image.fromarray(page), corners


def _write(font, glyphs, name, folder):
    page, corners = _pack(glyphs.values())
    page.save(folder / f"{name}.png")
    lines = [
        f'info face="{name}" size={font.height} bold=0 italic=0 charset="" unicode=1 stretchH=100'
        f" smooth=0 aa=1 padding=0,0,0,0 spacing={GAP},{GAP}",
        f"common lineHeight={font.height} base={font.base} scaleW={page.width}"
        f" scaleH={page.height} pages=1 packed=0",
        f'page id=0 file="{name}.png"',
        f"chars count={len(glyphs)}",
    ]
    for (character, glyph), (x, y) in zip(glyphs.items(), corners):
        height, width, _ = glyph.pixels.shape
        lines.append(f"char id={ord(character)} x={x} y={y} width={width} height={height}"
                     f" xoffset={glyph.left} yoffset={font.base - glyph.ascent}"
                     f" xadvance={glyph.advance} page=0 chnl=15")
    (folder / f"{name}.fnt").write_text("\n".join(lines) + "\n")


def build(content_dir, assets_dir):
    folder = assets_dir / "fonts"
    folder.mkdir(parents=True, exist_ok=True)
    for path in sorted(content_dir.glob("fonts/*.font")):
        font = _read(path)
        glyphs = {character: font.glyph(character) for character in _characters(font, assets_dir)}
        for character, glyph in glyphs.items():
            if glyph is None:
                raise _missing_glyph(character, path, content_dir)
        _write(font, glyphs, path.stem, folder)
