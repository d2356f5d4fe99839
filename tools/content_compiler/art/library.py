"""All the art of the game by name, drawn on demand."""

import math
import re
from contextlib import contextmanager
from typing import NamedTuple

import numpy as np

from ..source import add_unique, find_sources, unknown
from .canvas import Canvas, blank, enlarged
from .commands import Pen, number, oval
from .palette import Palette
from .syntax import ArtFile, Drawing, sweep

POINTS_PER_LETTER = 2


class Rendering(NamedTuple):
    """A sprite's finished frames, all of one size, and the anchor that puts its pivot on the node."""
    frames: dict
    anchor: tuple


@contextmanager
def blame(line):
    try:
        yield
    except (ValueError, ZeroDivisionError) as error:
        raise line.error(str(error)) from None


class Scope:
    """What names mean at one place in a source."""

    def __init__(self, library, file, sprite, legend):
        self._library, self._file, self._sprite = library, file, sprite
        self.legend = legend
        self.palette = library.palette

    def color(self, word):
        name, slash, percent = word.partition("/")
        name, steps_up = self.legend.get(name, (name, 0))
        return self.palette.color(name.partition("/")[0] + slash + percent if slash else name, steps_up)

    def _find(self, name):
        """The drawing of a name, and the sprite that finishes it when it is another one's."""
        library = self._library
        if self._sprite and name in self._sprite.frames:
            return self._sprite.frames[name], None
        if name in library.parts[self._file]:
            return library.parts[self._file][name], None
        owner, _, frame = name.removesuffix(".png").partition(".")
        if sprite := library.sprites.get(owner):
            return sprite.frames.get(frame or next(iter(sprite.frames))), sprite
        shared = [parts[name] for parts in library.parts.values() if name in parts]
        if len(shared) > 1:
            raise ValueError(f"several other files have a part '{name}'")
        return (shared[0] if shared else None), None

    def has_picture(self, expression):
        return self._find(expression.split(":")[0])[0] is not None

    def picture(self, expression, finished=True):
        """The canvas of 'name' or 'name:flip:move(0,1)'."""
        name, *changes = re.split(r":(?![^(]*\))", expression)
        drawing, owner = self._find(name)
        if drawing is None:
            raise ValueError(unknown("picture", name, [*self._library.sprites, *self._library.parts[self._file],
                                                       *(self._sprite.frames if self._sprite else ())]))
        pen = Pen(self._library.draw(drawing), self)
        for change in changes:
            pen.run(re.findall(r"[^(),]+", change) or [change])
        if owner and finished:
            return self._library.finish(owner, pen.canvas)
        if pen.canvas.fixed and finished:
            pen.canvas.reframe(0, 0, pen.canvas.width, pen.canvas.height)
        return pen.canvas


def _grid_pixels(rows, scope):
    """The pixels of a grid of letters, and where it erases. Short rows are filled up with '.'."""
    width = max(len(row.text) for row in rows)
    letters = np.array([list(row.text.ljust(width, ".")) for row in rows])
    pixels = blank(width, len(rows))
    for letter in sorted(set(letters.flat) - set("._")):
        with blame(next(row for row in rows if letter in row.text)):
            if letter not in scope.legend:
                raise ValueError(f"the letter '{letter}' has no colour; add it to a 'colors' line")
            pixels[letters == letter] = scope.color(letter)
    return pixels, letters == "_"


def _pivot(sprite, canvas):
    pivot = sprite.options.get("pivot", "center")
    if pivot == "center":
        return canvas.width / 2, canvas.height / 2
    if match := re.fullmatch(r"feet(?:\+(\d+))?", pivot):
        return canvas.width / 2, canvas.height - int(match[1] or 0)
    if pivot.count(",") != 1:
        raise ValueError("a pivot is center, feet, feet+N or X,Y")
    return tuple(number(word) for word in pivot.split(","))


class Library:
    def __init__(self, content_dir):
        self.palette = Palette()
        self.sprites = {}
        self.parts = {}  # By file, since a part's name need only be unique there.
        self._drawn, self._rendered = {}, {}
        for path in find_sources(content_dir, ".art"):
            art = ArtFile(path, self.palette)
            self.parts[path] = art.parts
            for sprite in art.sprites:
                add_unique(self.sprites, sprite.name, sprite, f"'{sprite.name}'")
        for sprite in self.sprites.values():
            self._inherit(sprite)
            if not sprite.frames:
                raise sprite.line.error(f"'{sprite.name}' has no frame")

    def _inherit(self, sprite):
        """Gives a variant the options, frames and animations that it does not define itself."""
        name, sprite.base = sprite.base, None
        if name is None:
            return
        if name not in self.sprites:
            raise sprite.line.error(unknown("sprite", name, self.sprites))
        base = self.sprites[name]
        self._inherit(base)
        sprite.options = base.options | sprite.options
        sprite.animations = base.animations | sprite.animations
        sprite.frames = {frame: Drawing(sprite.line, None, f"{name}.{frame}", sprite.steps)
                         for frame in base.frames} | sprite.frames

    def draw(self, drawing):
        """A fresh copy of a drawing, without its sprite's outline and shadow."""
        if drawing not in self._drawn:
            self._drawn[drawing] = None
            self._drawn[drawing] = self._run(drawing)
        if self._drawn[drawing] is None:
            raise ValueError("this picture is made from itself")
        return self._drawn[drawing].copy()

    def _run(self, drawing):
        scope = Scope(self, drawing.line.file, drawing.sprite, {})
        pen = Pen(Canvas(), scope)
        if drawing.base:
            with blame(drawing.line):
                pen.canvas = scope.picture(sweep(drawing.base, drawing.progress), finished=False)
        for step in drawing.steps:
            scope.legend = step.legend
            with blame(step.line):
                if step.rows:
                    pen.grid(*_grid_pixels(step.rows, scope))
                else:
                    pen.run([sweep(word, drawing.progress) for word in step.words])
        return pen.canvas

    def finish(self, sprite, canvas):
        """Adds the outline and the ground shadow that the sprite's options ask for."""
        with blame(sprite.line):
            outline = sprite.options.get("outline", "ink" if sprite.kind == "sprite" else "none")
            if outline != "none":
                canvas.outline(self.palette.color(outline or "ink"))
            if "shadow" in sprite.options:
                width, _, drop = sprite.options["shadow"].partition(",")
                radius = number(width or canvas.width) / 2
                pen = Pen(canvas, Scope(self, sprite.line.file, None, {}))
                pen.mode = "under"
                x, y = (canvas.width / 2, canvas.height) if canvas.width else _pivot(sprite, canvas)
                oval(pen, x, y + number(drop or 0), radius, max(radius / 3, 1.5), "shadow")
        if canvas.fixed:
            canvas.reframe(0, 0, canvas.width, canvas.height)
        return canvas

    def frames(self, sprite):
        """Frame -> finished canvas, with the frames that animations derive in passing."""
        uses = {frame: drawing.line for frame, drawing in sprite.frames.items()}
        for animation in sprite.animations.values():
            uses |= {frame: animation.line for frame in animation.frames if frame not in uses}
        canvases = {}
        for frame, line in uses.items():
            with blame(line):
                canvas = Scope(self, line.file, sprite, {}).picture(frame, finished=False)
            canvases[frame] = self.finish(sprite, canvas)
        return canvases

    def render(self, sprite):
        if sprite not in self._rendered:
            with blame(sprite.line):
                self._rendered[sprite] = self._align(sprite, self.frames(sprite))
        return self._rendered[sprite]

    def _align(self, sprite, canvases):
        """Lays the frames pivot on pivot and cuts them all to the box that holds every one."""
        pivot = _pivot(sprite, next(iter(canvases.values())))
        boxes = []
        for canvas in canvases.values():
            dx, dy = (math.floor(first - own) for first, own in zip(pivot, _pivot(sprite, canvas)))
            canvas.left, canvas.top = canvas.left + dx, canvas.top + dy
            if canvas.width and canvas.height:
                boxes.append((dx, dy, dx + canvas.width, dy + canvas.height))
            if canvas.solid.any():
                boxes.append(canvas.drawn_box())
        lefts, tops, rights, bottoms = zip(*boxes or [(0, 0, 1, 1)])
        left, top, right, bottom = min(lefts), min(tops), max(rights), max(bottoms)
        zoom = 1 if "fine" in sprite.options else POINTS_PER_LETTER
        frames = {frame: enlarged(canvas.cut(left, top, right, bottom), zoom)
                  for frame, canvas in canvases.items()}
        return Rendering(frames, ((pivot[0] - left) / (right - left), (bottom - pivot[1]) / (bottom - top)))

    def exported(self):
        return [sprite for sprite in self.sprites.values() if sprite.kind != "tileset"]

    def describe(self, name):
        """The animation description of 'sprite', or of 'sprite.frame' to start on another frame."""
        name, _, base = name.removesuffix(".png").partition(".")
        sprite = self.sprites.get(name)
        if sprite is None or sprite.kind == "tileset" or sprite.is_loose:
            raise ValueError(unknown("sprite", name, self.sprites))
        if base and base not in sprite.frames:
            raise ValueError(unknown(f"frame of '{name}':", base, sprite.frames))
        x, y = self.render(sprite).anchor
        return {
            "plist": f"textures/{sprite.sheet}.plist",
            "base": sprite.frame_name(base or next(iter(sprite.frames))),
            "anchor": {"x": round(x, 6), "y": round(y, 6)},
            "pos": {"x": 0, "y": 0},
            "ani": [{"name": animation_name, "delay": animation.delay,
                     "frame": [sprite.frame_name(frame) for frame in animation.frames]}
                    for animation_name, animation in sprite.animations.items()],
        }
