"""Paints a room with a tile set: floors, walls with their edges and shadows, and what stands about."""

import re
import zlib

import numpy as np

from ..art.canvas import Canvas, blend, shifted
from ..art.commands import whole
from ..art.library import POINTS_PER_LETTER, Scope, blame
from ..art.paints import noise
from .terrain import GAPS, OBSTACLES, SIDES, TILE_POINTS, WALLS, ground_at

TILE = TILE_POINTS // POINTS_PER_LETTER
TALL_FACE, SHORT_FACE, CORNICE = 24, 10, 2
CAP_WIDTH = 8
DECAL_CHANCE = 0.07
PIECES = ("floor", "path", "trim", "patch", "bridge", "pit", "cliff", "liquid", "shore", "face", "cap", "roof",
          "cover", "pillar", "statue", "decal", "lamp", "hanging")
_STANDING = {"o": "cover", "I": "pillar", "&": "statue"}
_MOUNTED = {"!": "lamp", "^": "hanging"}


class TileSet:
    """The frames of a `tileset` by piece; 'floor1', 'floor2'... are variants of 'floor'."""

    def __init__(self, library, name, line):
        sprite = library.sprites.get(name)
        if sprite is None or sprite.kind != "tileset":
            known = [each.name for each in library.sprites.values() if each.kind == "tileset"]
            raise line.error(f"say tiles=NAME, one of: {' '.join(known)}")
        self.library, self.sprite = library, sprite
        self.pieces = {piece: [] for piece in PIECES}
        for frame, canvas in library.frames(sprite).items():
            self.pieces.setdefault(re.sub(r"\d+$", "", frame), []).append(canvas)
        for piece in PIECES:
            if not self.pieces[piece] or not all(canvas.width for canvas in self.pieces[piece]):
                raise sprite.line.error(f"a tile set needs a frame '{piece}' that has a size")
        with blame(sprite.line):
            self.rough = whole(sprite.options.get("rough", "0"))
            self.glow = library.palette.color(sprite.options.get("glow", "fire3"))
        self.ink = library.palette.color("ink")
        self.background = [int(value) for value in self.pieces["roof"][0].nominal()[0, 0, :3]]

    def picture(self, expression, line):
        """One of this set's frames, or any other picture."""
        with blame(line):
            return Scope(self.library, self.sprite.line.file, self.sprite, {}).picture(expression)


def _spread(cells):
    return cells.repeat(TILE, axis=0).repeat(TILE, axis=1)


def _depth(mask, limit):
    """For each pixel of the mask, how many lie between it and the outside, up to a limit.

    The mask is taken to go on beyond the edge of the map.
    """
    depth, core = np.zeros(mask.shape, int), mask
    for _ in range(limit):
        padded = np.pad(core, 1, "edge")
        across = padded[:, :-2] & padded[:, 1:-1] & padded[:, 2:]
        core = across[:-2] & across[1:-1] & across[2:]
        depth += core
    return depth


def _run_below(mask, limit):
    """For each pixel, the number of rows up to the nearest one in the mask, or the limit."""
    distance = np.full(mask.shape, limit)
    for rows in range(limit, 0, -1):
        distance[shifted(mask, 0, rows)] = rows - 1
    return distance


class Scenery:
    """`ground` lies under everything that moves and `top` over it; both are in letters."""

    def __init__(self, zone, tiles):
        self._zone, self._tiles, self._terrain = zone, tiles, zone.terrain
        self._seed = zlib.crc32(zone.name.encode()) % 9973
        self._ys, self._xs = np.indices((zone.terrain.height * TILE, zone.terrain.width * TILE))
        self._cells = zone.terrain.cells.copy()
        for row, column in np.argwhere(zone.terrain.mask(OBSTACLES + "*")):
            stands_in = GAPS if self._cells[row, column] in _STANDING else ""
            self._cells[row, column] = ground_at(zone.terrain.cells, row, column, stands_in)
        self._ground = Canvas.of(self._texture("floor"))
        self._top = Canvas(self._ground.width, self._ground.height)
        self._lights = []

        self._paint_floors()
        self._paint_gaps()
        self._paint_walls()
        self._paint_fixtures()
        self._paint_light()
        self.ground, self.top = self._ground.nominal(), self._top.nominal()
        if zone.room.kind == "prop":
            self.ground[self._area("_")] = 0

    def _area(self, letters):
        return _spread(np.isin(self._cells, list(letters)))

    def _chance(self, column, row, salt):
        return noise(column, row, self._seed * 16 + salt)

    def _texture(self, piece, rows=None):
        """A piece repeated over the map. Its first variant is as common as all others together."""
        variants = [canvas.nominal() for canvas in self._tiles.pieces[piece]]
        height, width = variants[0].shape[:2]
        chance = self._chance(self._xs // width, self._ys // (height if rows is None else 2 * TILE), 0)
        choice = np.ceil((chance * 2 - 1) * (len(variants) - 1)).clip(0)
        rows = self._ys if rows is None else rows
        result = variants[0][rows % height, self._xs % width]
        for index, variant in enumerate(variants[1:], 1):
            where = choice == index
            result[where] = variant[rows[where] % variant.shape[0], self._xs[where] % variant.shape[1]]
        return result

    def _lay(self, mask, pixels):
        ground = self._ground.window(0, 0, *mask.shape[::-1])
        ground[mask] = blend(ground[mask], np.broadcast_to(pixels, ground.shape)[mask])

    def _wash(self, mask, color, percent):
        self._lay(mask, np.array([*color[:3], round(percent * 2.55)], np.uint8))

    def _edge(self, mask, piece, inside=None):
        """Lines the mask with a piece whose rows run from the edge inwards."""
        rows = self._tiles.pieces[piece][0].height
        depth = _depth(mask if inside is None else inside, rows)
        strip = self._tiles.pieces[piece][0].nominal()
        self._lay(mask & (depth < rows), strip[depth.clip(0, rows - 1), (self._xs + self._ys) % strip.shape[1]])

    def _ragged(self, mask, amount):
        """The mask with its corners rounded and up to `amount` pixels gnawed off its edge."""
        if not amount:
            return mask
        along = (self._xs + self._ys) * np.pi / TILE
        bite = (0.5 + 0.32 * np.sin(2 * along) + 0.17 * np.sin(3.5 * along + 1)) * (amount + 1)
        padded = np.pad(mask, 4, "edge").astype(int)
        near = sum(shifted(padded, dx, dy) for dx in (-4, -2, 0, 2, 4) for dy in (-4, -2, 0, 2, 4))[4:-4, 4:-4]
        return mask & (_depth(mask, amount) >= bite.astype(int)) & (near > 12)

    def _paint_floors(self):
        walls = self._area(WALLS)
        patch, path = self._area(","), self._area("=")
        self._lay(self._ragged(patch | walls, 3) & patch, self._texture("patch"))
        self._lay(path, self._texture("path"))
        self._edge(path, "trim")
        rows, columns = np.indices(self._cells.shape)
        strewn = (self._terrain.cells == ".") & (self._chance(columns, rows, 1) < DECAL_CHANCE)
        for row, column in np.argwhere(strewn | (self._terrain.cells == "*")):
            decal = self._variant("decal", column, row)
            self._ground.stamp(decal, column * TILE + (TILE - decal.width) // 2, row * TILE + (TILE - decal.height) // 2)

    def _paint_gaps(self):
        walls, bridge = self._area(WALLS), self._area("+")
        for letters, piece in (("_:", "pit"), ("~", "liquid")):
            area = self._area(letters)
            if not area.any():
                continue
            hollow = self._ragged(area | walls | bridge, self._tiles.rough)
            gap = hollow & area
            self._lay(gap, self._texture(piece))
            drop = self._tiles.pieces["cliff"][0].height if piece == "pit" else 4
            below_bank = _run_below(~gap & ~bridge, drop)
            if piece == "liquid":
                self._edge(gap, "shore", hollow & ~walls & ~shifted(~gap & ~bridge, 0, drop))
            self._lay(gap & (below_bank < drop), self._texture("cliff", below_bank))
            self._wash(gap & shifted(bridge, 0, 4), self._tiles.ink, 50)
            self._wash(gap & (_depth(hollow, 1) == 0), self._tiles.ink, 80)
            self._wash(~hollow & (_depth(~gap, 1) == 0), (255, 255, 255), 14)
        if bridge.any():
            gaps = self._area(GAPS)
            planks = self._tiles.pieces["bridge"][0].nominal()
            spans_across = (gaps[1:] & bridge[:-1]).sum() > (gaps[:, 1:] & bridge[:, :-1]).sum()
            rows, columns = (self._xs, self._ys) if spans_across else (self._ys, self._xs)
            self._lay(bridge, planks[rows % planks.shape[0], columns % planks.shape[1]])
            rail = _depth(~gaps, 3)
            self._wash(bridge & (rail == 0), self._tiles.ink, 90)
            self._wash(bridge & (rail == 1), (255, 255, 255), 22)
            self._wash(bridge & (rail == 2), self._tiles.ink, 35)

    def _paint_walls(self):
        """A wall shows its face where it ends to the south, and its cap along every other edge."""
        cells = self._terrain.mask(WALLS)
        padded = np.pad(cells, ((1, 1), (0, 0)), "edge")
        padded[0] = False
        feet = cells & ~padded[2:]
        self._tall = feet & padded[:-2]
        walls = _spread(cells)
        face_row = np.full(walls.shape, -1)
        short_rows = [*range(CORNICE), *range(TALL_FACE - SHORT_FACE + CORNICE, TALL_FACE)]
        for row, column in np.argwhere(feet):
            rows = range(TALL_FACE) if self._tall[row, column] else short_rows
            bottom = (row + 1) * TILE
            face_row[bottom - len(rows):bottom, column * TILE:(column + 1) * TILE] = np.array(rows)[:, None]
        face, ink = face_row >= 0, self._tiles.ink

        self._wash(~walls & (shifted(walls, 3, 0) | shifted(walls, 0, 4) | shifted(walls, 3, 4)), ink, 30)
        self._wash(~walls & (_depth(~walls, 1) == 0), ink, 25)
        self._lay(face, self._texture("face", face_row))
        self._wash(face & (_depth(walls, 1) == 0), ink, 70)

        rough = self._tiles.rough
        cap = walls & ~face
        cap = ~self._ragged(~cap, rough)
        depth = _depth(cap, CAP_WIDTH + 3)
        roof = self._ragged(depth >= CAP_WIDTH - rough // 2, rough)
        self._lay(cap, self._texture("cap"))
        self._wash(cap & (depth == 1), (255, 250, 230), 22)
        self._wash(cap & ~roof & (_depth(~roof, 1) == 0), ink, 45)
        self._wash(cap & (depth == 0), ink, 85)
        self._lay(roof, self._texture("roof"))
        self._lit = ~cap

    def _variant(self, piece, column, row):
        """Chosen alike in the two halves of a room, so that a symmetric room stays so."""
        variants = self._tiles.pieces[piece]
        column = column if piece == "decal" else min(column, self._terrain.width - 1 - column)
        return variants[int(self._chance(column, row, 2) * len(variants))]

    def _mounts(self):
        """Where lamps and hangings go: as the picture says or, if it says nothing, evenly spaced."""
        terrain = self._terrain
        if terrain.mask(_MOUNTED).any():
            return [(_MOUNTED[terrain.cells[row, column]], column, row)
                    for row, column in np.argwhere(terrain.mask(_MOUNTED))]
        mounts = []
        for row, column in np.argwhere(self._tall & shifted(self._tall, 1, 0) & shifted(self._tall, -1, 0)):
            from_middle = int(abs(column - (terrain.width - 1) / 2))
            if from_middle % 2 == 0 and from_middle:
                mounts.append(("lamp" if from_middle % 4 else "hanging", column, row))
        return mounts

    def _stand(self, picture, x, foot, lifted):
        """Stands a picture on a line; its rows above `lifted` hide whoever walks behind it."""
        x, y = round(x - picture.width / 2), round(foot - picture.height)
        self._ground.stamp(picture, x, y)
        left, top, right, _ = picture.box
        if lifted - y > top:
            self._top.draw(picture.cut(left, top, right, round(lifted - y)), x + left, y + top)

    def _paint_fixtures(self):
        for piece, column, row in self._mounts():
            picture = self._variant(piece, column, row)
            x, y = column * TILE + TILE // 2, (row + 1) * TILE - TALL_FACE // 2
            self._ground.stamp(picture, x - picture.width // 2, y - picture.height // 2)
            if piece == "lamp":
                self._lights.append((x, y + 4))
        standing = []
        for row, column in np.argwhere(self._terrain.mask(_STANDING)).tolist():
            picture = self._variant(_STANDING[self._terrain.cells[row, column]], column, row)
            x, foot = (column + 0.5) * TILE, (row + 1) * TILE
            self._wash(((self._xs - x - 0.5) / 9) ** 2 + ((self._ys - foot + 2) / 4) ** 2 < 1, self._tiles.ink, 35)
            standing.append((picture, x, foot - 1, foot - TILE))
        for entry, column, row in self._zone.spots:
            if entry.kind == "decor":
                picture = self._tiles.picture(entry.name, entry.line)
                if entry.flags & {"solid", "top"}:
                    foot = (row + 0.5) * TILE
                    standing.append((picture, column * TILE, foot, foot + (TILE if "top" in entry.flags else -TILE)))
                else:
                    self._stand(picture, column * TILE, row * TILE + picture.height / 2, -TILE * TILE)
        for each in sorted(standing, key=lambda each: each[2]):
            self._stand(*each)

    def _paint_light(self):
        for x, y in self._lights:
            distance = np.hypot(self._xs - x + 0.5, (self._ys - y) * 0.9) + (self._xs + self._ys) % 2 * 2
            for reach in (11, 18, 26):
                self._wash((distance < reach) & self._lit, self._tiles.glow, 6)
        # A doorway darkens towards the next room.
        for side, doorway in self._terrain.doorways.items():
            if doorway.depth:
                (dx, dy), (x, y) = SIDES[side], np.multiply(doorway.centre, TILE)
                outward = (self._xs + 0.5 - x) * dx + (self._ys + 0.5 - y) * dy
                passage = np.abs((self._xs + 0.5 - x) * dy + (self._ys + 0.5 - y) * dx) < TILE
                for start in range(-3, TILE + 4, 3):
                    self._wash(passage & (outward + (self._xs + self._ys) % 2 > start), self._tiles.background, 22)
