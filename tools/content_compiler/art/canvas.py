"""A picture under construction."""

import math

import numpy as np


def blank(width, height):
    return np.zeros((height, width, 4), np.uint8)


def blend(below, above):
    """Straight-alpha 'over'."""
    top = above[..., 3:] / 255
    bottom = below[..., 3:] / 255 * (1 - top)
    alpha = top + bottom
    rgb = (above[..., :3] * top + below[..., :3] * bottom) / np.maximum(alpha, 1e-9)
    return np.rint(np.concatenate([rgb, alpha * 255], axis=-1)).astype(np.uint8)


def shifted(array, dx, dy):
    """The array moved by (dx, dy), with zeros moving in."""
    height, width = array.shape[:2]
    result = np.zeros_like(array)
    if abs(dx) < width and abs(dy) < height:
        result[max(dy, 0):height + min(dy, 0), max(dx, 0):width + min(dx, 0)] = \
            array[max(-dy, 0):height - max(dy, 0), max(-dx, 0):width - max(dx, 0)]
    return result


def enlarged(pixels, factor):
    return pixels.repeat(factor, axis=0).repeat(factor, axis=1)


def doubled_smoothly(pixels):
    """Twice the size, with stair steps rounded off and no new colours."""
    padded = np.pad(pixels, ((1, 1), (1, 1), (0, 0)))
    vertical = padded[:-2, 1:-1], padded[2:, 1:-1]
    horizontal = padded[1:-1, :-2], padded[1:-1, 2:]
    on_edge = (vertical[0] != vertical[1]).any(-1) & (horizontal[0] != horizontal[1]).any(-1)
    result = enlarged(pixels, 2)
    for row in (0, 1):
        for column in (0, 1):
            corner = on_edge & (vertical[row] == horizontal[column]).all(-1)
            result[row::2, column::2][corner] = vertical[row][corner]
    return result


class Canvas:
    """Pixels on an endless plane, y down.

    `width` and `height` give the nominal box at (0, 0), by which a picture is placed, flipped and
    aligned. Drawing may spill over it; only a `fixed` canvas is cut back to it when finished.
    """

    def __init__(self, width=0, height=0, fixed=False):
        self.width, self.height, self.fixed = width, height, fixed
        self.left = self.top = 0
        self.pixels = blank(width, height)

    @classmethod
    def of(cls, pixels):
        canvas = cls(pixels.shape[1], pixels.shape[0])
        canvas.pixels = pixels.copy()
        return canvas

    def copy(self):
        twin = Canvas(self.width, self.height, self.fixed)
        twin.left, twin.top, twin.pixels = self.left, self.top, self.pixels.copy()
        return twin

    @property
    def box(self):
        """(left, top, right, bottom) of the stored pixels."""
        return self.left, self.top, self.left + self.pixels.shape[1], self.top + self.pixels.shape[0]

    @property
    def solid(self):
        return self.pixels[..., 3] > 0

    def drawn_box(self):
        """The box around everything visible."""
        rows, columns = np.nonzero(self.solid)
        if not len(rows):
            return 0, 0, 1, 1
        return (self.left + int(columns.min()), self.top + int(rows.min()),
                self.left + int(columns.max()) + 1, self.top + int(rows.max()) + 1)

    def cut(self, left, top, right, bottom):
        """A copy of the pixels in a box."""
        result = blank(right - left, bottom - top)
        own = self.box
        x0, y0, x1, y1 = max(left, own[0]), max(top, own[1]), min(right, own[2]), min(bottom, own[3])
        if x0 < x1 and y0 < y1:
            result[y0 - top:y1 - top, x0 - left:x1 - left] = \
                self.pixels[y0 - self.top:y1 - self.top, x0 - self.left:x1 - self.left]
        return result

    def nominal(self):
        return self.cut(0, 0, self.width, self.height)

    def reframe(self, left, top, right, bottom):
        self.pixels, self.left, self.top = self.cut(left, top, right, bottom), left, top

    def window(self, x, y, width, height):
        """A writable view of a rectangle; the canvas grows to hold it."""
        own = self.box
        needed = min(x, own[0]), min(y, own[1]), max(x + width, own[2]), max(y + height, own[3])
        if needed != own:
            self.reframe(*needed)
        return self.pixels[y - self.top:y - self.top + height, x - self.left:x - self.left + width]

    def draw(self, pixels, x, y, mode="over"):
        """Mode 'under' draws behind what is there, 'inside' only on top of it."""
        window = self.window(x, y, pixels.shape[1], pixels.shape[0])
        if mode == "under":
            window[:] = blend(pixels, window)
        elif mode == "inside":
            window[..., :3] = blend(window, pixels)[..., :3] * (window[..., 3:] > 0)
        else:
            window[:] = blend(window, pixels)

    def stamp(self, other, x, y, mode="over"):
        self.draw(other.pixels, x + other.left, y + other.top, mode)

    def resample(self, box, source_of, smooth=False):
        """Refills a box; `source_of(x, y)` says where each pixel centre takes its colour from."""
        left, top = math.floor(box[0]), math.floor(box[1])
        ys, xs = np.mgrid[top:math.ceil(box[3]), left:math.ceil(box[2])] + 0.5
        xs, ys = source_of(xs, ys)
        source, zoom = (doubled_smoothly(doubled_smoothly(self.pixels)), 4) if smooth else (self.pixels, 1)
        source = np.pad(source, ((1, 1), (1, 1), (0, 0)))
        columns = np.floor((xs - self.left) * zoom + 1e-6).astype(int) + 1
        rows = np.floor((ys - self.top) * zoom + 1e-6).astype(int) + 1
        self.pixels = source[rows.clip(0, source.shape[0] - 1), columns.clip(0, source.shape[1] - 1)]
        self.left, self.top = left, top

    def outline(self, color):
        left, top, right, bottom = self.box
        self.reframe(left - 1, top - 1, right + 1, bottom + 1)
        body = self.pixels[..., 3] > 127
        near = shifted(body, 1, 0) | shifted(body, -1, 0) | shifted(body, 0, 1) | shifted(body, 0, -1)
        self.pixels[near & ~body] = color
