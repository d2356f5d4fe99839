"""The members of each table's rows, with their defaults."""

from typing import NamedTuple

REQUIRED = object()
_NO_AREA = {"x": 0, "y": 0, "width": 0, "height": 0, "shape": 0}
_ORIGIN = {"x": 0, "y": 0}


class Table(NamedTuple):
    numbers: dict  # Written as they are; an int default admits only integers.
    documents: dict = {}  # Written as JSON text.


TABLES = {
    "monster": Table({"score": 0}, {
        "rsc": REQUIRED, "statID": REQUIRED, "bodyArea": _NO_AREA, "hitArea": _NO_AREA,
        "sensorArea": _NO_AREA, "ai": [], "data": {}, "contactDamage": None}),
    "monsterStat": Table({"hpType": 0, "hpAmount": 0, "spd": 0, "acc": 0, "atk": 0, "distanceForAttack": 0.0}),
    "veskStat": Table({"hpType": 0, "hpAmount": 0, "spd": 0, "acc": 0.0, "atk": 0, "atkSpd": 0}),
    "item": Table({"type": 0}, {
        "rsc": REQUIRED, "dropCategory": [], "dropCondition": None, "bodyArea": _NO_AREA, "data": {}}),
    "projectile": Table({"rotate": 0}, {
        "rsc": REQUIRED, "stat": {}, "attackArea": _NO_AREA, "damageProcess": [], "ai": [],
        "offset": _ORIGIN, "offsetWithDirection": _ORIGIN}),
    "object": Table({"type": 0}, {"rsc": REQUIRED, "bodyArea": _NO_AREA, "hitArea": _NO_AREA, "data": {}}),
    "tmxObject": Table({"targetLayer": 0}, {"rsc": REQUIRED, "ai": [], "bodyArea": _NO_AREA, "hitArea": _NO_AREA}),
    "gate": Table({"type": 0}, {"bodyArea": _NO_AREA, "rsc": {}}),
    "warp": Table({"ai": 0}, {"rsc": REQUIRED, "bodyArea": _NO_AREA, "data": {}}),
    "effect": Table({"ai": 0}, {"rsc": REQUIRED}),
    "ai": Table({}, {"data": {}}),
}

SHAPE_CIRCLE, SHAPE_BOX, SHAPE_POLYGON = 2, 3, 4


def circle(diameter, x=0, y=0):
    return {"x": x, "y": y, "width": diameter, "height": diameter, "shape": SHAPE_CIRCLE}


def box(width, height, x=0, y=0):
    return {"x": x, "y": y, "width": width, "height": height, "shape": SHAPE_BOX}


def polygon(*points):
    xs, ys = zip(*points)
    return box(max(xs) - min(xs), max(ys) - min(ys)) | {"shape": SHAPE_POLYGON, "points": list(points)}


def xy(x, y):
    return {"x": x, "y": y}


def prop(name):
    """The "rsc" of a tile-map object that shows the room of that name."""
    return {"tmx": f"maps/props/{name}.tmx", "anchor": xy(0.5, 0.5), "pos": _ORIGIN}


FUNCTIONS = {function.__name__: function for function in (circle, box, polygon, xy, prop)}
