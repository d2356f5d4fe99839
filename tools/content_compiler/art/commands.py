"""The drawing commands of *.art files.

Each is a function of the pen and its arguments; the annotations say how the words are read.
"""

import inspect
import math
import random
from functools import cache

import numpy as np
from PIL import Image, ImageDraw

from ..font_faces import Face
from . import paints
from .canvas import Canvas, blank, blend, shifted
from .palette import replace_colors

COMMANDS = {}
MODES = ("under", "inside")


def number(word):
    try:
        if math.isfinite(float(word)):
            return float(word)
    except ValueError:
        pass
    raise ValueError(f"'{word}' is not a number")


def whole(word):
    return math.floor(number(word) + 0.5)


class Pen:
    """A canvas, the scope in which names are looked up, and where the next grid goes."""

    def __init__(self, canvas, scope):
        self.canvas, self.scope = canvas, scope
        self.mode = "over"
        self.grid_place = (0, 0, "over")

    def fill(self, mask, x, y, paint):
        if not mask.any():
            return
        if paint == "erase":
            self.canvas.window(x, y, mask.shape[1], mask.shape[0])[mask] = 0
        elif paint in ("darken", "lighten"):
            window = self.canvas.window(x, y, mask.shape[1], mask.shape[0])
            window[mask] = self.scope.palette.stepped(window, 1 if paint == "lighten" else -1)[mask]
        else:
            pixels = paints.parse(paint, self.scope)(mask, x, y) * mask[..., None]
            self.canvas.draw(pixels, x, y, self.mode)

    def grid(self, pixels, erased):
        """The first grid of a picture gives it its size; later ones patch it."""
        x, y, mode = self.grid_place
        self.grid_place = (0, 0, "over")
        if not self.canvas.pixels.size:
            self.canvas.width, self.canvas.height = x + pixels.shape[1], y + pixels.shape[0]
        self.canvas.draw(pixels, x, y, mode)
        self.fill(erased, x, y, "erase")

    def run(self, words):
        self.mode = words[0] if words[0] in MODES else "over"
        name, *words = words[1:] if words[0] in MODES and words[1:] else words
        if name not in COMMANDS:
            raise ValueError(f"unknown command '{name}'; there are: {' '.join(sorted(COMMANDS))}")
        COMMANDS[name](self, *_arguments(name, words))


@cache
def _parameters(name):
    return list(inspect.signature(COMMANDS[name]).parameters.values())[1:]


def _arguments(name, words):
    parameters = _parameters(name)
    named = [each for each in parameters if each.kind != each.VAR_POSITIONAL]
    required = sum(each.default is each.empty for each in named)
    usage = " ".join([name] + [each.name.upper() if index < required else f"[{each.name.upper()}]"
                               for index, each in enumerate(parameters)])
    if len(words) < required or (len(words) > len(named) == len(parameters)):
        raise ValueError(f"expected '{usage}'")
    try:
        return [parameters[min(index, len(parameters) - 1)].annotation(word)
                for index, word in enumerate(words)]
    except ValueError as error:
        raise ValueError(f"{error}; expected '{usage}'") from None


def command(function):
    COMMANDS[function.__name__] = function
    return function


# The canvas

@command
def size(pen, width: whole, height: whole):
    if width < 1 or height < 1:
        raise ValueError("a size is at least 1 by 1")
    pen.canvas.width, pen.canvas.height, pen.canvas.fixed = width, height, True
    pen.canvas.window(0, 0, width, height)


@command
def crop(pen, x: whole, y: whole, width: whole, height: whole):
    pen.canvas = Canvas.of(pen.canvas.cut(x, y, x + width, y + height))


@command
def at(pen, x: whole, y: whole):
    pen.grid_place = (x, y, pen.mode)


@command
def stamp(pen, picture: str, x: whole = 0, y: whole = 0, *more_places: whole):
    if len(more_places) % 2:
        raise ValueError("each further place needs an x and a y")
    source = pen.scope.picture(picture)
    if not pen.canvas.pixels.size and (x, y) == (0, 0):
        pen.canvas.width, pen.canvas.height = source.width, source.height
    for place in ((x, y), *zip(more_places[::2], more_places[1::2])):
        pen.canvas.stamp(source, *place, pen.mode)


@command
def scatter(pen, x: whole, y: whole, width: whole, height: whole, count: whole, what: str, seed: whole = 0):
    """Strews single pixels of a colour, or a picture, over a rectangle."""
    dice = random.Random(f"{x} {y} {what} {seed}")
    if pen.scope.has_picture(what):
        source = pen.scope.picture(what)
    else:
        source = Canvas.of(np.array([[pen.scope.color(what)]], np.uint8))
    places = [(y + int(dice.random() * height), x + int(dice.random() * width)) for _ in range(count)]
    for row, column in sorted(places):
        pen.canvas.stamp(source, column, row, pen.mode)


# Shapes

def _offsets(x, y, reach_x, reach_y):
    """The corner of a box around (x, y), and how far each of its pixels is from that point."""
    left, top = math.floor(x - reach_x), math.floor(y - reach_y)
    ys, xs = np.mgrid[top:math.ceil(y + reach_y), left:math.ceil(x + reach_x)] + 0.5
    return left, top, xs - x, ys - y


def _within(dx, dy, rx, ry):
    if min(rx, ry) <= 0:
        return np.zeros(dx.shape, bool)
    return (dx / rx) ** 2 + (dy / ry) ** 2 <= 1


def _polar(x, y, distance, degrees):
    """Angles run clockwise from straight up, as they do in the game."""
    return x + distance * math.sin(math.radians(degrees)), y - distance * math.cos(math.radians(degrees))


def _trace(pen, points, paint, width=None):
    """Fills a polygon through the points or, given a width, a line."""
    margin = width or 0
    left, top = (min(axis) - margin for axis in zip(*points))
    right, bottom = (max(axis) + margin + 1 for axis in zip(*points))
    image = Image.new("1", (right - left, bottom - top))
    points = [(x - left, y - top) for x, y in points]
    if width is None:
        ImageDraw.Draw(image).polygon(points, fill=1, outline=1)
    else:
        ImageDraw.Draw(image).line(points, fill=1, width=width, joint="curve")
    pen.fill(np.array(image), left, top, paint)


def _points(words, at_least):
    """Splits 'x y x y ... PAINT rest' into the points, the paint and the rest."""
    count = next((index for index, word in enumerate(words) if word[0] not in "-.0123456789"), len(words))
    count -= count % 2
    if count < 2 * at_least or count == len(words):
        raise ValueError(f"expected {at_least} or more pairs of x and y, then a paint")
    values = [whole(word) for word in words[:count]]
    return list(zip(values[::2], values[1::2])), words[count], words[count + 1:]


@command
def fill(pen, paint: str):
    pen.fill(np.ones((pen.canvas.height, pen.canvas.width), bool), 0, 0, paint)


@command
def rect(pen, x: whole, y: whole, width: whole, height: whole, paint: str, rounding: whole = 0):
    ys, xs = np.indices((max(height, 0), max(width, 0)))
    from_corner = np.minimum(xs, width - 1 - xs) + np.minimum(ys, height - 1 - ys)
    pen.fill(from_corner >= rounding, x, y, paint)


@command
def box(pen, x: whole, y: whole, width: whole, height: whole, paint: str, thickness: whole = 1):
    mask = np.ones((height, width), bool)
    mask[thickness:-thickness, thickness:-thickness] = False
    pen.fill(mask, x, y, paint)


@command
def oval(pen, x: number, y: number, rx: number, ry: number, paint: str, thickness: number = math.inf):
    left, top, dx, dy = _offsets(x, y, max(rx, 0), max(ry, 0))
    pen.fill(_within(dx, dy, rx, ry) & ~_within(dx, dy, rx - thickness, ry - thickness), left, top, paint)


@command
def disc(pen, x: number, y: number, radius: number, paint: str):
    oval(pen, x, y, radius, radius, paint)


@command
def ring(pen, x: number, y: number, radius: number, paint: str, thickness: number = 1):
    oval(pen, x, y, radius, radius, paint, thickness)


@command
def arc(pen, x: number, y: number, radius: number, start: number, end: number, paint: str,
        thickness: number = 1):
    """A crescent, thickest in its middle."""
    left, top, dx, dy = _offsets(x, y, radius, radius)
    along = (np.degrees(np.arctan2(dx, -dy)) - min(start, end)) % 360 / max(abs(end - start), 1)
    inset = radius - np.hypot(dx, dy)
    pen.fill((along <= 1) & (inset >= 0) & (inset < np.maximum(thickness * np.sin(along * np.pi), 1)),
             left, top, paint)


@command
def star(pen, x: number, y: number, outer: number, inner: number, points: whole, paint: str,
         turn: number = 0):
    if points < 2:
        raise ValueError("a star has at least two points")
    left, top, dx, dy = _offsets(x, y, outer, outer)
    half = math.pi / points
    angle = np.abs((np.arctan2(dx, -dy) - math.radians(turn) + half) % (2 * half) - half)
    edge = outer * inner * math.sin(half) / (inner * np.sin(half - angle) + outer * np.sin(angle) + 1e-9)
    pen.fill(np.hypot(dx, dy) <= edge, left, top, paint)


@command
def sparks(pen, x: number, y: number, distance: number, count: whole, radius: number, paint: str,
           seed: whole = 0):
    """Blobs flung out from a point; a seed keeps their directions from frame to frame."""
    dice = random.Random(seed)
    for index in range(count):
        angle = (index + dice.random() * 0.7) * 360 / count
        cx, cy = _polar(x, y, distance * (0.6 + 0.4 * dice.random()), angle)
        disc(pen, math.floor(cx) + 0.5, math.floor(cy) + 0.5, radius * (0.7 + 0.3 * dice.random()), paint)


@command
def dot(pen, *points_and_paint: str):
    points, paint, _ = _points(points_and_paint, 1)
    for x, y in points:
        rect(pen, x, y, 1, 1, paint)


@command
def line(pen, *points_paint_and_width: str):
    points, paint, rest = _points(points_paint_and_width, 2)
    _trace(pen, points, paint, whole(rest[0]) if rest else 1)


@command
def poly(pen, *points_and_paint: str):
    points, paint, _ = _points(points_and_paint, 3)
    _trace(pen, points, paint)


@cache
def _faces(weight):
    return [Face(f"misc/mplus_h10{weight}", "latin-1"), Face(f"misc/mplus_j10{weight}", "euc_jp"),
            Face("75dpi/gulim12", "euc_kr")]


@command
def text(pen, x: whole, y: whole, words: str, paint: str, bold: str = ""):
    """A line of the game's lettering, centred on x and standing on y."""
    lettering, advance = Canvas(), 0
    for character in words:
        glyph = next(filter(None, (face.glyph(character) for face in _faces("b" if bold else "r"))), None)
        if glyph is None:
            raise ValueError(f"no font has '{character}'")
        lettering.draw(glyph.pixels, advance + glyph.left, -glyph.ascent)
        advance += glyph.advance
    pen.fill(lettering.solid, x - advance // 2 + lettering.left, y + lettering.top, paint)


# Poses

@command
def move(pen, dx: whole, dy: whole):
    pen.canvas.left += dx
    pen.canvas.top += dy


@command
def shift(pen, x: whole, y: whole, width: whole, height: whole, dx: whole, dy: whole):
    piece = pen.canvas.cut(x, y, x + width, y + height)
    rect(pen, x, y, width, height, "erase")
    pen.canvas.draw(piece, x + dx, y + dy)


@command
def flip(pen):
    canvas = pen.canvas
    canvas.left, canvas.pixels = canvas.width - canvas.box[2], canvas.pixels[:, ::-1].copy()


@command
def flipv(pen):
    canvas = pen.canvas
    canvas.top, canvas.pixels = canvas.height - canvas.box[3], canvas.pixels[::-1].copy()


@command
def symmetric(pen):
    """Replaces the right half by the mirror image of the left."""
    canvas = pen.canvas
    left, top, _, bottom = canvas.box
    canvas.reframe(min(left, 0), top, canvas.width - min(left, 0), bottom)
    half = canvas.pixels.shape[1] // 2
    canvas.pixels[:, canvas.pixels.shape[1] - half:] = canvas.pixels[:, :half][:, ::-1]


@command
def mirror(pen, odd: str = ""):
    """Takes the picture as a left half; 'mirror odd' does not repeat its last column."""
    pen.canvas.width = pen.canvas.width * 2 - bool(odd)
    symmetric(pen)


@command
def bob(pen, amount: whole = 1, waist: whole = None):
    """Lowers everything above the waist; a negative amount raises it."""
    left, top, right, bottom = pen.canvas.drawn_box()
    waist = top + (bottom - top) * 2 // 3 if waist is None else waist
    pen.canvas.resample((left, top + min(amount, 0), right, bottom),
                        lambda x, y: (x, np.where(y < waist + amount, y - amount, np.maximum(y, waist))))


@command
def squash(pen, amount: number = 1):
    """Lower and wider on the same footing; a negative amount stretches."""
    left, top, right, bottom = pen.canvas.drawn_box()
    width, height, middle = right - left, bottom - top, (left + right) / 2
    wider, lower = max(width + amount, 1) / width, max(height - amount, 1) / height
    reach = abs(amount)
    pen.canvas.resample((left - reach, top - reach, right + reach, bottom),
                        lambda x, y: (middle + (x - middle) / wider * 0.999, bottom + (y - bottom) / lower))


@command
def lean(pen, amount: number = 1):
    left, top, right, bottom = pen.canvas.drawn_box()
    pen.canvas.resample((left - abs(amount), top, right + abs(amount), bottom),
                        lambda x, y: (x - np.rint(amount * (bottom - y) / (bottom - top)), y))


@command
def wave(pen, amount: number, length: number, degrees: number = 0):
    left, top, right, bottom = pen.canvas.drawn_box()
    pen.canvas.resample(
        (left - abs(amount), top, right + abs(amount), bottom),
        lambda x, y: (x - np.rint(amount * np.sin(y * math.tau / length + math.radians(degrees))), y))


@command
def rotate(pen, degrees: number, x: number = None, y: number = None):
    canvas = pen.canvas
    cx, cy = (canvas.width / 2, canvas.height / 2) if y is None else (x, y)
    left, top, right, bottom = canvas.drawn_box()
    reach = math.hypot(max(cx - left, right - cx), max(cy - top, bottom - cy))
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    canvas.resample((cx - reach, cy - reach, cx + reach, cy + reach),
                    lambda x, y: (cx + (x - cx) * cos + (y - cy) * sin, cy - (x - cx) * sin + (y - cy) * cos),
                    smooth=degrees % 90 != 0)


def _scale(canvas, across, down, smooth):
    down = across if down is None else down
    if min(across, down) <= 0:
        raise ValueError("a scale is above 0")
    left, top, right, bottom = canvas.box
    canvas.resample((left * across, top * down, right * across, bottom * down),
                    lambda x, y: (x / across, y / down), smooth)
    canvas.width, canvas.height = round(canvas.width * across), round(canvas.height * down)


@command
def scale(pen, across: number, down: number = None):
    _scale(pen.canvas, across, down, smooth=False)


@command
def grow(pen, across: number, down: number = None):
    _scale(pen.canvas, across, down, smooth=True)


# Colours

@command
def outline(pen, color: str = "ink"):
    pen.canvas.outline(pen.scope.color(color))


@command
def recolor(pen, *old_equals_new: str):
    ramps, replacements = pen.scope.palette.ramps, {}
    for pair in old_equals_new:
        old, equals, new = pair.partition("=")
        if not equals:
            raise ValueError("expected 'recolor OLD=NEW ...'")
        olds = ramps.get(old) or [pen.scope.color(old)]
        news = ramps.get(new) or [pen.scope.color(new)]
        for step, color in enumerate(olds):
            replacements[color[:3]] = news[(2 * step + 1) * len(news) // (2 * len(olds))]
    pen.canvas.pixels = replace_colors(pen.canvas.pixels, replacements)


@command
def repaint(pen, color: str, paint: str):
    """Fills all that has a colour, or 'all' that is drawn, with a paint."""
    canvas = pen.canvas
    mask = canvas.solid
    if color != "all":
        mask &= (canvas.pixels[..., :3] == pen.scope.color(color)[:3]).all(-1)
    pen.fill(mask, canvas.left, canvas.top, paint)


@command
def shade(pen):
    """Lights the upper left rim of the figure and darkens the lower right one."""
    canvas = pen.canvas
    solid = canvas.solid
    dark = solid & ~(shifted(solid, -1, 0) & shifted(solid, 0, -1))
    lit = solid & ~dark & ~(shifted(solid, 1, 0) & shifted(solid, 0, 1))
    pen.fill(dark, canvas.left, canvas.top, "darken")
    pen.fill(lit, canvas.left, canvas.top, "lighten")


@command
def lighten(pen, steps: whole = 1):
    pen.canvas.pixels = pen.scope.palette.stepped(pen.canvas.pixels, steps)


@command
def darken(pen, steps: whole = 1):
    lighten(pen, -steps)


@command
def tint(pen, color: str, percent: number = 100):
    pixels = pen.canvas.pixels
    wash = blank(pixels.shape[1], pixels.shape[0])
    wash[:] = (*pen.scope.color(color)[:3], round(min(max(percent, 0), 100) * 2.55))
    pen.canvas.draw(wash, pen.canvas.left, pen.canvas.top, "inside")


@command
def opacity(pen, percent: number):
    alpha = pen.canvas.pixels[..., 3]
    alpha[:] = np.rint(alpha * (percent / 100)).clip(0, 255)


@command
def dissolve(pen, percent: number):
    canvas = pen.canvas
    xs, ys = paints.coordinates(canvas.solid, canvas.left, canvas.top)
    canvas.pixels[(paints.threshold(xs, ys) + paints.noise(xs, ys) / 3) * 75 < percent] = 0
