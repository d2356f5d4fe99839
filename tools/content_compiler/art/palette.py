"""Named colours, arranged in ramps from dark to light."""

import re

import numpy as np

from ..source import unknown

CLEAR = (0, 0, 0, 0)
_HEX = re.compile(r"#([0-9a-fA-F]{2}){3,4}")
_STEP = re.compile(r"([A-Za-z_]+)(\d+)")


def parse_hex(word):
    if not _HEX.fullmatch(word):
        raise ValueError(f"'{word}' is not a colour of the form #rrggbb")
    return tuple(bytes.fromhex(word[1:].ljust(8, "f")))


def replace_colors(pixels, replacements):
    """A copy of the pixels with each RGB key replaced by its RGBA value."""
    result = pixels.copy()
    packed = np.ascontiguousarray(pixels).view("<u4")[..., 0] & 0xFFFFFF
    visible = pixels[..., 3] > 0
    for value in np.unique(packed[visible]).tolist():
        color = replacements.get((value & 0xFF, value >> 8 & 0xFF, value >> 16))
        if color is not None:
            where = visible & (packed == value)
            result[where, :3] = color[:3]
            result[where, 3] = pixels[where, 3].astype(int) * color[3] // 255
    return result


class Palette:
    def __init__(self):
        self.ramps = {}

    def add_ramp(self, name, words):
        if name in self.ramps:
            raise ValueError(f"there is already a ramp '{name}'")
        if not re.fullmatch(r"[A-Za-z_]{2,}", name) or not words:
            raise ValueError("expected 'ramp NAME #rrggbb ...', with no digits in the name")
        self.ramps[name] = [parse_hex(word) for word in words]

    def locate(self, word):
        """The ramp and the step that 'green3' names; a bare ramp name is its middle step."""
        match = _STEP.fullmatch(word)
        name = match[1] if match else word
        if name not in self.ramps:
            raise ValueError(unknown("colour", word, self.ramps))
        ramp = self.ramps[name]
        step = int(match[2]) if match else len(ramp) // 2
        if step >= len(ramp):
            raise ValueError(f"the ramp '{name}' ends at step {len(ramp) - 1}")
        return ramp, step

    def color(self, word, steps_up=0):
        """The RGBA of 'green3' or '#80c040', or with an opacity in percent of 'green3/50'."""
        word, _, percent = word.partition("/")
        if word == "clear":
            return CLEAR
        if word.startswith("#"):
            color = parse_hex(word)
        else:
            ramp, step = self.locate(word)
            if step + steps_up >= len(ramp):
                raise ValueError(f"more letters than the ramp has steps from '{word}' on")
            color = ramp[step + steps_up]
        if percent:
            color = (*color[:3], min(255, max(0, round(color[3] * float(percent) / 100))))
        return color

    def stepped(self, pixels, steps):
        """The pixels moved along their ramps; colours outside the palette stay."""
        return replace_colors(pixels, {
            color[:3]: ramp[min(max(step + steps, 0), len(ramp) - 1)]
            for ramp in self.ramps.values() if len(ramp) > 1 for step, color in enumerate(ramp)})
