"""Reads a *.art file into sprites and drawings; nothing is drawn yet."""

import re
import shlex
from dataclasses import dataclass, field
from typing import NamedTuple

from ..source import Line, add_unique, read_lines, unknown
from .commands import COMMANDS, number, whole

SHEETS = {
    "effects": "effectRsc0001", "ui": "ui0001", "hero": "pc0001", "actors": "actorRsc0001",
    "enemies": "enemy0003", "items": "itemRsc0001", "objects": "objectRsc0001", "bosses": "meditator001",
}

ANIMATIONS = frozenset(
    "idle idle_front idle_side idle_back idle2 move move_ready move_end sleep wakeup wakeup_2 "
    "damaged dying die suprise_front suprise_side cleanup buff debuff".split()
    + [f"move_{view}{phase}" for view in ("front", "side", "back") for phase in ("", "_ready")]
    + [f"attack{kind}{phase}" for kind in ("", "2", "_front", "_side", "_back")
       for phase in ("", "_ready", "_end")]
    + [f"skill_{skill}{phase}" for skill in range(1, 9) for phase in ("", "_ready", "_end", "_idle")])

_OPTIONS = ("outline", "pivot", "shadow", "fine", "rough", "glow")
_SWEEP = re.compile(r"([A-Za-z_]*)(-?[\d.]+)~[A-Za-z_]*(-?[\d.]+)")


class Step(NamedTuple):
    """One command, or with `rows` one grid of letters."""
    line: Line
    legend: dict
    words: list
    rows: list = None


@dataclass(eq=False)
class Drawing:
    line: Line
    sprite: "Sprite"  # Whose frames it may name; None outside a sprite.
    base: str = None
    steps: list = field(default_factory=list)
    progress: float = 0  # Where it lies in a run of `frames`, from 0 to 1.


class Animation(NamedTuple):
    line: Line
    delay: float
    frames: list


@dataclass(eq=False)
class Sprite:
    """A `sprite`, a `tileset`, or a `picture`, whose only frame has the empty name."""
    line: Line
    kind: str
    name: str
    sheet: str
    options: dict
    base: str = None
    steps: list = field(default_factory=list)  # Applied to every frame taken from the base.
    frames: dict = field(default_factory=dict)
    animations: dict = field(default_factory=dict)

    @property
    def is_loose(self):
        return "/" in self.name

    def frame_name(self, frame):
        frame = re.sub(r"[^\w-]+", ".", frame).strip(".")
        return f"{self.name}_{frame}.png" if frame else f"{self.name}.png"


def sweep(word, progress):
    """Turns '2~10' and 'fire4~fire1' into their values at a point of a run of frames."""
    def value(match):
        amount = number(match[2]) + (number(match[3]) - number(match[2])) * progress
        return f"{match[1]}{whole(amount)}" if match[1] else f"{amount:.3f}"
    return _SWEEP.sub(value, word)


def _expand_frames(word):
    """'a*3' repeats a frame and 'f1..f4' counts through numbered ones."""
    if match := re.fullmatch(r"(.+)\*(\d+)", word):
        return _expand_frames(match[1]) * int(match[2])
    if match := re.fullmatch(r"(\w*?)(\d+)\.\.\w*?(\d+)(:.*)?", word):
        first, last = int(match[2]), int(match[3])
        step = 1 if last >= first else -1
        digits = min(len(match[2]), len(match[3]))
        return [f"{match[1]}{index:0{digits}}{match[4] or ''}" for index in range(first, last + step, step)]
    return [word]


def _statements(text):
    """The ';'-separated statements of a line, each as a list of words."""
    pieces = re.findall(r'(?:"[^"]*"|[^;])+', text)
    return [shlex.split(piece) if '"' in piece else piece.split() for piece in pieces if piece.strip()]


def _split_base(words):
    """Splits off the '= BASE' of a heading."""
    if "=" not in words:
        return words, None
    index = words.index("=")
    if index + 1 == len(words):
        raise ValueError("expected a name after '='")
    return words[:index] + words[index + 2:], words[index + 1]


class ArtFile:
    def __init__(self, path, palette):
        self.sprites, self.parts = [], {}
        self._palette = palette
        self._legend = {"k": ("ink", 0), "w": ("white", 0)}
        self._sheet = self._sprite = self._steps = self._grid = None
        for self._line in read_lines(path):
            try:
                self._read(self._line.text)
            except ValueError as error:
                raise self._line.error(str(error)) from None

    def _read(self, text):
        if len(text.split()) == 1 and ";" not in text and text not in COMMANDS:
            if self._grid is None:
                self._grid = []
                self._add_step([], self._grid)
            self._grid.append(self._line)
            return
        self._grid = None
        for words in _statements(text):
            heading = getattr(self, f"_on_{words[0]}", None)
            if heading is None:
                self._add_step(words)
            elif len(words) == 1:
                raise ValueError(f"'{words[0]}' needs a name")
            else:
                heading(words[1:])

    def _add_step(self, words, rows=None):
        if self._steps is None:
            raise ValueError("this needs a frame, part or picture to draw on")
        self._steps.append(Step(self._line, self._legend, words, rows))

    def _on_ramp(self, words):
        self._palette.add_ramp(words[0], words[1:])

    def _on_sheet(self, words):
        self._sheet = SHEETS.get(words[0], words[0])
        if self._sheet not in SHEETS.values():
            raise ValueError(f"unknown sheet '{words[0]}'; there are: {' '.join(SHEETS)}")

    def _on_colors(self, words):
        self._legend = dict(self._legend)
        for word in words:
            letters, _, color = word.rpartition("=")
            if not letters or set(letters) & set("._"):
                raise ValueError("expected 'colors LETTERS=COLOUR ...'; '.' and '_' are taken")
            name, slash, percent = color.partition("/")
            if len(letters) > 1 and not name[-1:].isdigit():
                color = f"{name}0{slash}{percent}"
            self._legend.update({letter: (color, step) for step, letter in enumerate(letters)})

    def _begin(self, kind, words):
        (name, *options), base = _split_base(words)
        options = dict(option.partition("=")[::2] for option in options)
        for option in options.keys() - _OPTIONS:
            raise ValueError(unknown("option", option, _OPTIONS))
        sprite = Sprite(self._line, kind, name.removesuffix(".png"), self._sheet, options, base)
        if kind != "tileset" and not sprite.is_loose and self._sheet is None:
            raise ValueError(f"name the sheet first: sheet {'|'.join(SHEETS)}")
        self.sprites.append(sprite)
        self._sprite, self._steps = sprite, sprite.steps if base else None
        return sprite

    def _on_sprite(self, words):
        self._begin("sprite", words)

    def _on_tileset(self, words):
        self._begin("tileset", words)

    def _on_picture(self, words):
        picture = self._begin("picture", words)
        picture.frames[""] = Drawing(self._line, None, picture.base)
        picture.base, self._sprite, self._steps = None, None, picture.frames[""].steps

    def _on_part(self, words):
        words, base = _split_base(words)
        if len(words) != 1:
            raise ValueError("expected 'part NAME [= BASE]'; put a ';' before a command")
        part = Drawing(self._line, self._sprite, base)
        add_unique(self.parts, words[0], part, f"part '{words[0]}'")
        self._steps = part.steps

    def _add_frames(self, names, base):
        if self._sprite is None:
            raise ValueError("a frame belongs to a sprite")
        self._steps = []
        for index, name in enumerate(names):
            frame = Drawing(self._line, self._sprite, base, self._steps, index / max(len(names) - 1, 1))
            add_unique(self._sprite.frames, name, frame, f"frame '{name}'")

    def _on_frame(self, words):
        words, base = _split_base(words)
        if len(words) != 1:
            raise ValueError("expected 'frame NAME [= BASE]'; put a ';' before a command")
        self._add_frames(words, base)

    def _on_frames(self, words):
        words, base = _split_base(words)
        if len(words) != 2:
            raise ValueError("expected 'frames PREFIX COUNT [= BASE]'")
        self._add_frames([f"{words[0]}{index + 1}" for index in range(whole(words[1]))], base)

    def _on_anim(self, words):
        if self._sprite is None or len(words) < 3:
            raise ValueError("expected 'anim NAME SECONDS FRAME ...' inside a sprite")
        frames = [frame for word in words[2:] for frame in _expand_frames(word)]
        for name in words[0].split(","):
            if name not in ANIMATIONS:
                raise ValueError(unknown("animation", name, ANIMATIONS))
            add_unique(self._sprite.animations, name, Animation(self._line, number(words[1]), frames),
                       f"animation '{name}'")
        self._steps = None
