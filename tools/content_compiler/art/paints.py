"""What shapes are filled with: a colour, a gradient, a lit surface, noise or a pattern.

A paint is a function of a shape's mask and the position of that mask; it gives RGBA for all of it.
"""

from functools import partial

import numpy as np

from ..source import unknown
from .canvas import shifted

_BAYER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16
_LIGHT = np.array([-0.48, -0.62, 0.62])
_PERIOD = 64  # Letters after which the textures for tile sets repeat.


def coordinates(mask, x, y):
    ys, xs = np.indices(mask.shape)
    return xs + x, ys + y


def threshold(xs, ys):
    """The ordered-dither threshold of each position, between 0 and 1."""
    return _BAYER[ys % 4, xs % 4]


def noise(xs, ys, seed=0):
    """A repeatable value in [0, 1) for each position."""
    value = (np.asarray(xs, np.int64) * 374761393 + np.asarray(ys, np.int64) * 668265263
             + seed * 1442695041 + 1013904223) & 0x7FFFFFFF
    for multiplier in (1274126177, 1103515245):
        value = ((value ^ value >> 13) * multiplier) & 0x7FFFFFFF
    return (value ^ value >> 16) / 0x80000000


def _blurred(field, passes):
    for _ in range(passes):
        field = (shifted(field, 1, 0) + shifted(field, -1, 0) + 2 * field) / 4
        field = (shifted(field, 0, 1) + shifted(field, 0, -1) + 2 * field) / 4
    return field


def _depth(mask):
    """How many pixels lie between each pixel and the outside."""
    depth, core, corners = np.zeros(mask.shape), mask, False
    while core.any():
        depth += core
        across = core & shifted(core, 1, 0) & shifted(core, -1, 0)
        column = across if corners else core
        core, corners = across & shifted(column, 0, 1) & shifted(column, 0, -1), not corners
    return depth


def _span(values, mask):
    """The values rescaled so that those in the mask run from 0 to 1."""
    low, high = values[mask].min(), values[mask].max()
    return (values - low + 0.5) / (high - low + 1)


def _radial(mask, xs, ys):
    return np.hypot(_span(xs, mask) - 0.5, _span(ys, mask) - 0.5) * 2


def _lit(mask, xs, ys):
    """Brightness of the shape, blown up like a cushion and lit from the upper left."""
    depth = _depth(np.pad(mask, 2))
    radius = depth.max()
    height = _blurred(np.sqrt(depth * (2 * radius - depth)), 1 + int(radius) // 3)
    dy, dx = np.gradient(height)
    light = (_LIGHT[2] - dx * _LIGHT[0] - dy * _LIGHT[1]) / np.sqrt(dx * dx + dy * dy + 1)
    return np.clip((light[2:-2, 2:-2] + 0.35) / 1.35, 0, 1) ** 1.5


def _bevel(mask, xs, ys):
    lit = ~(shifted(mask, 1, 0) & shifted(mask, 0, 1))
    shaded = ~(shifted(mask, -1, 0) & shifted(mask, 0, -1))
    return 0.5 + 0.49 * lit - 0.49 * shaded


def _value_noise(xs, ys, octaves, period):
    total = 0
    for weight, size in octaves:
        (cx, fx), (cy, fy) = np.divmod(xs, size), np.divmod(ys * 2, size)
        fx, fy, wrap = fx / size, fy / size, period // size
        upper, lower = (noise(cx % wrap, (cy + row) % (2 * wrap), size) * (1 - fx)
                        + noise((cx + 1) % wrap, (cy + row) % (2 * wrap), size) * fx for row in (0, 1))
        total = total + weight * (upper * (1 - fy) + lower * fy)
    return (total - 0.2) / 0.6


def _clouds(mask, xs, ys):
    return _value_noise(xs, ys, ((0.6, 16), (0.28, 8), (0.12, 4)), period=4096)


def _mottle(mask, xs, ys):
    return _value_noise(xs, ys, ((0.35, 32), (0.4, 16), (0.25, 4)), _PERIOD)


def _paving(size, mask, xs, ys):
    """Irregular stones about `size` wide: lowest in the joints, highest on their upper edges."""
    count = _PERIOD // size

    def stone_at(xs, ys):
        nearest, stone = np.full(xs.shape, np.inf), np.zeros(xs.shape)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                cx, cy = xs // size + dx, ys // size + dy
                jitter_x, jitter_y, tone = (noise(cx % count, cy % count, seed) for seed in (1, 2, 3))
                distance = np.hypot((cx + cy % 2 / 2 + jitter_x * 0.6) * size - xs,
                                    (cy + 0.2 + jitter_y * 0.6) * size - ys)
                stone, nearest = np.where(distance < nearest, tone, stone), np.minimum(distance, nearest)
        return stone

    own = stone_at(xs, ys)
    joint = (own != stone_at(xs + 1, ys)) | (own != stone_at(xs, ys + 1))
    return np.select([joint, own != stone_at(xs, ys - 1), own != stone_at(xs, ys + 2)],
                     [0.1, 0.9, 0.3], 0.41 + own * 0.38)


# Kind -> (where in its list of colours each pixel lies, from 0 to 1; how much neighbours dither).
_FIELDS = {
    "v": (lambda mask, xs, ys: _span(ys, mask), 0.7),
    "h": (lambda mask, xs, ys: _span(xs, mask), 0.7),
    "r": (_radial, 0.7),
    "bands": (lambda mask, xs, ys: _span(ys, mask), 0),
    "core": (lambda mask, xs, ys: _span(_depth(mask), mask), 0),
    "ball": (_lit, 0),
    "bevel": (_bevel, 0),
    "checker": (lambda mask, xs, ys: (xs + ys) % 2, 0),
    "noise": (lambda mask, xs, ys: noise(xs, ys), 0),
    "clouds": (_clouds, 0.5),
    "mottle": (_mottle, 0.3),
    "stones": (partial(_paving, 8), 0),
    "slabs": (partial(_paving, 16), 0),
}


def _colors(words, scope):
    """Expands 'green' to its whole ramp and 'green1-3' to a stretch of it."""
    colors = []
    for word in words:
        first, dash, last = word.partition("-")
        if dash:
            ramp, start = scope.palette.locate(first)
            if not last.isdecimal() or int(last) >= len(ramp):
                raise ValueError(f"'{word}' is not a stretch of a ramp, such as green1-3")
            step = 1 if int(last) >= start else -1
            colors += [ramp[index] for index in range(start, int(last) + step, step)]
        else:
            colors += scope.palette.ramps.get(word) or [scope.color(word)]
    return np.array(colors, np.uint8)


def parse(word, scope):
    kind, colon, rest = word.partition(":")
    if not colon:
        color = np.array(scope.color(word), np.uint8)
        return lambda mask, x, y: np.broadcast_to(color, (*mask.shape, 4))
    if kind == "tile":
        source = scope.picture(rest)
        tile = source.nominal() if source.width else source.cut(*source.drawn_box())

        def pattern(mask, x, y):
            xs, ys = coordinates(mask, x, y)
            return tile[ys % tile.shape[0], xs % tile.shape[1]]
        return pattern
    if kind not in _FIELDS:
        raise ValueError(unknown("kind of paint", kind, [*_FIELDS, "tile"]))
    field, dither = _FIELDS[kind]
    colors = _colors(rest.split(","), scope)

    def graded(mask, x, y):
        xs, ys = coordinates(mask, x, y)
        position = field(mask, xs, ys) * len(colors) + (threshold(xs, ys) - 0.5) * dither
        return colors[np.floor(position).astype(int).clip(0, len(colors) - 1)]
    return graded
