"""Writes maps in the format of the Tiled editor."""

from xml.etree import ElementTree as xml

import numpy as np

from ..art.canvas import blank, enlarged
from ..art.library import POINTS_PER_LETTER
from ..art.sheets import save_png
from .scenery import TILE
from .terrain import FLOORS, GAPS, TILE_POINTS, outlines

# The game tells cells apart by the first two tiles of the set; the colours show only in an editor.
WALKABLE, FLYABLE, BLOCKED = 1, 2, 3
_GRID_COLORS = ((0, 200, 0, 96), (0, 120, 255, 96), (255, 0, 0, 96))
_PIT_WALL = "1"
_COLUMNS, _MARGIN = 15, 1
_PITCH = TILE_POINTS + 2 * _MARGIN


def _add(parent, tag, **attributes):
    return xml.SubElement(parent, tag, {key: f"{value:g}" if isinstance(value, float) else str(value)
                                        for key, value in attributes.items()})


def _add_properties(parent, properties):
    if properties:
        element = _add(parent, "properties")
        for name, value in properties.items():
            _add(element, "property", name=name, value=value)


class TiledScenery:
    """A room's painted layers, cut into the distinct tiles of a tile set picture of its own."""

    def __init__(self, scenery, path):
        self._path = path
        self._tiles = [blank(TILE, TILE) + np.array(color, np.uint8) for color in _GRID_COLORS]
        self._ids = {blank(TILE, TILE).tobytes(): 0}
        self._layers = {"floor": self._cut(scenery.ground), "top": self._cut(scenery.top)}
        picture = blank(_COLUMNS * _PITCH, -(-len(self._tiles) // _COLUMNS) * _PITCH)
        for index, tile in enumerate(self._tiles):
            y, x = (_PITCH * place for place in divmod(index, _COLUMNS))
            picture[y:y + _PITCH, x:x + _PITCH] = np.pad(
                enlarged(tile, POINTS_PER_LETTER), ((_MARGIN,) * 2, (_MARGIN,) * 2, (0, 0)), "edge")
        self._size = picture.shape[:2]
        save_png(picture, path)

    def _cut(self, pixels):
        ids = np.zeros((pixels.shape[0] // TILE, pixels.shape[1] // TILE), int)
        for row, column in np.ndindex(ids.shape):
            tile = pixels[row * TILE:(row + 1) * TILE, column * TILE:(column + 1) * TILE]
            ids[row, column] = self._ids.setdefault(tile.tobytes(), len(self._tiles) + 1)
            if ids[row, column] > len(self._tiles):
                self._tiles.append(tile)
        return ids

    def _document(self, layers, properties=None):
        height, width = self._layers["floor"].shape
        root = xml.Element("map", version="1.2", orientation="orthogonal", renderorder="right-down",
                           width=str(width), height=str(height),
                           tilewidth=str(TILE_POINTS), tileheight=str(TILE_POINTS))
        _add_properties(root, properties)
        tile_set = _add(root, "tileset", firstgid=1, name=self._path.stem, tilewidth=TILE_POINTS,
                        tileheight=TILE_POINTS, spacing=2 * _MARGIN, margin=_MARGIN,
                        tilecount=len(self._tiles), columns=_COLUMNS)
        _add(tile_set, "image", source=self._path.name, width=self._size[1], height=self._size[0])
        for name, ids in layers.items():
            layer = _add(root, "layer", name=name, width=width, height=height)
            rows = (",".join(map(str, row)) for row in ids.tolist())
            _add(layer, "data", encoding="csv").text = "\n" + ",\n".join(rows) + "\n"
        return root

    def write_prop(self, path):
        _write(self._document(self._layers), path)

    def write_zone(self, zone, objects, path):
        terrain = zone.terrain
        floor, gaps = terrain.mask(FLOORS), terrain.mask(GAPS)
        grid = np.select([floor & ~zone.blocked_by(objects), floor | gaps], [WALKABLE, FLYABLE], BLOCKED)
        drift = zone.options.get("drift")
        root = self._document({"grid": grid} | self._layers,
                              drift and {"type": 1, "mapspeedX": drift[0], "mapspeedY": drift[1]})

        walls = _add(root, "objectgroup", name="col")
        lines = [(loop, {}) for loop in outlines(floor | gaps)]
        lines += [(loop, {"type": _PIT_WALL}) for loop in outlines(gaps)]
        for loop, properties in lines:
            points = np.multiply(loop, TILE_POINTS)
            wall = _add(walls, "object", x=points[0, 0], y=points[0, 1])
            _add_properties(wall, properties)
            _add(wall, "polyline", points=" ".join(f"{x},{y}" for x, y in points - points[0]))

        groups = {name: _add(root, "objectgroup", name=name) for name in ("objects", "info")}
        for spot, group, name, properties, _ in objects:
            element = _add(groups[group], "object", name=name, x=spot.column * TILE_POINTS, y=spot.row * TILE_POINTS)
            _add_properties(element, properties)
        for number, element in enumerate(root.iter("object"), 1):
            element.set("id", str(number))
        _write(root, path)


def _write(root, path):
    xml.indent(root, " ")
    xml.ElementTree(root).write(path, "UTF-8", xml_declaration=True)
