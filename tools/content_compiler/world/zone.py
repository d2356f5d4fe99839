"""A room as it stands in a region: its terrain with doorways cut, and everything placed in it."""

import math
from collections import Counter
from typing import NamedTuple

import numpy as np

from ..art.library import blame
from ..source import unknown
from ..tables.records import compact_json
from .syntax import Entry, check_options
from .terrain import FLOORS, LETTERS, SIDES, TILE_POINTS, Terrain, ground_at

# Kind -> (its "type" in a map, the table of its name).
OBJECT_KINDS = {
    "monster": (1001, "monster"), "npc": (1002, "monster"), "gate": (2001, "gate"), "warp": (2101, "warp"),
    "item": (4001, "item"), "shopOffer": (4011, None), "randomBonus": (4101, None), "randomGamble": (4201, None),
    "object": (5001, "object"), "tmxObject": (5011, "tmxObject"),
}
GUIDE_TYPE = 3001
PIVOTS = ("HP", "Treasure", "ATK")
TRAP_TYPES = range(201, 205)
LASTING_SOLID_TYPES = (101, 203, 601, 901)
ARRIVAL_DISTANCE = 45  # How far from a gate the game sets the hero down, in points.
SAFE_DISTANCE = 56
_PLACING = ("at", "dx", "dy", "on")
INHERITED_OPTIONS = {"tiles": str, "doors": str, "bgcolor": list}
_OPTIONS = INHERITED_OPTIONS | {"ai": int, "easyAi": int, "bgm": int, "drift": list, "islands": bool}


class Spot(NamedTuple):
    """An entry at a position, counted in cells from the top left."""
    entry: Entry
    column: float
    row: float

    @property
    def cell(self):
        return math.floor(self.column), math.floor(self.row)


class MapObject(NamedTuple):
    spot: Spot
    group: str
    name: str
    properties: dict
    record: dict = {}


def _property_text(value):
    return value if isinstance(value, str) else compact_json(value)


class Zone:
    def __init__(self, name, room, region, records):
        """`region` is the block whose letters and options the room falls back on, or None."""
        self.name, self.room, self.records = name, room, records
        inherited = {key: value for key, value in (region.options if region else {}).items()
                     if key in INHERITED_OPTIONS}
        self.options = records.resolve(inherited | room.options, room.line)
        check_options(self.options, _OPTIONS, room.line)
        self.legend = (region.shared_legend | region.legend if region else {}) | room.shared_legend | room.legend
        self.coordinates = None
        self.doors = {}  # Side -> the door that the region puts there.
        self.spots = []
        self.terrain = self._read_picture()

    def _entries(self, letter, line):
        if letter in self.legend:
            return self.legend[letter]
        if letter.isdecimal():
            return [Entry(line, "guide", int(letter))]
        if letter in "@$":
            return [Entry(line, "start" if letter == "@" else "reward", None)]
        if letter not in LETTERS:
            raise line.error(f"the letter '{letter}' has no meaning; add a line such as '{letter} monster NAME'")
        return []

    def _add_spot(self, entry, column, row):
        dx, dy = (entry.properties.get(key, 0) for key in ("dx", "dy"))
        if not all(isinstance(value, (int, float)) for value in (column, row, dx, dy)):
            raise entry.line.error("at, dx and dy take numbers")
        self.spots.append(Spot(entry, column + 0.5 + dx / TILE_POINTS, row + 0.5 - dy / TILE_POINTS))

    def _read_picture(self):
        rows = self.room.rows
        if not rows:
            raise self.room.line.error(f"'{self.name}' has no picture")
        width = Counter(len(line.text) for line in rows).most_common(1)[0][0]
        covered = {}
        for row, line in enumerate(rows):
            if len(line.text) != width:
                raise line.error(f"this row has {len(line.text)} cells, the others {width}")
            for column, letter in enumerate(line.text):
                for entry in self._entries(letter, line):
                    self._add_spot(entry, column, row)
                    covered[row, column] = entry.properties.get("on", covered.get((row, column)))
                    if covered[row, column] not in (None, *LETTERS):
                        raise entry.line.error(f"'on' takes one of {LETTERS} in quotes")
        for entry in self.legend.get(None, ()):
            place = entry.properties.get("at")
            if not isinstance(place, list) or len(place) != 2:
                raise entry.line.error("without a letter this needs at=[COLUMN ROW]")
            self._add_spot(entry, *place)

        cells = np.array([list(line.text) for line in rows])
        for place in covered:
            cells[place] = " "
        for place, ground in {place: ground or ground_at(cells, *place) for place, ground in covered.items()}.items():
            cells[place] = ground
        terrain = Terrain(cells)
        for spot in self.spots:
            if spot.entry.kind == "decor" and "solid" in spot.entry.flags and terrain.is_floor(*spot.cell):
                cells[spot.cell[::-1]] = "%"
        return terrain

    def script(self, difficulty):
        script = self.options.get("ai", 0)
        return self.options.get("easyAi", script) if difficulty == "easy" else script

    def open_side(self, side):
        if side not in self.terrain.doorways:
            with blame(self.room.line):
                self.terrain.open_side(side)

    def _doorway_spots(self, difficulty, kinds):
        """The gates at the doorways, and their doors. By default only a fight has doors."""
        fight_door = self.options.get("doors", "battleDoor") if "monster" in kinds and "npc" not in kinds else "none"
        for side, doorway in self.terrain.doorways.items():
            yield Spot(Entry(self.room.line, "gate", side if doorway.depth else f"{side}Edge"), *doorway.centre)
            entries = [entry for entry in self.legend.get(side, ()) if entry.appears_on(difficulty)]
            if side in self.doors:
                entries.append(self.doors[side])
            if not entries and fight_door != "none" and len(doorway.cells) == 2:
                entries.append(Entry(self.room.line, "object", fight_door))
            for entry in entries:
                turned = f"{entry.name}Side"
                is_turned = SIDES[side][0] and turned in self.records.by_name["object"]
                yield Spot(entry._replace(name=turned) if is_turned else entry, *doorway.centre)

    def _central_spot(self, kind, spots):
        """The free floor nearest to the middle of the room."""
        terrain = self.terrain
        cells = {(column, row) for row, column in np.argwhere(terrain.mask(FLOORS)).tolist()}
        for doorway in list(terrain.doorways.values())[:1]:
            cells = terrain.reachable(doorway.landing[0])
        cells = cells - {spot.cell for spot in spots if spot.entry.kind in ("object", "warp", "gate")} or {(0, 0)}
        column, row = min(sorted(cells), key=lambda cell: math.dist(cell, (terrain.width // 2, terrain.height // 2)))
        return Spot(Entry(self.room.line, kind, None), column + 0.5, row + 0.5)

    def objects(self, difficulty, zones):
        """The map's objects; `zones` are the region's, by name, for the gates that lead to them."""
        spots = [spot for spot in self.spots if spot.entry.appears_on(difficulty) and spot.entry.kind != "decor"]
        kinds = {spot.entry.kind for spot in spots}
        spots += [self._central_spot(kind, spots) for kind in ("start", "reward") if kind not in kinds]
        spots += self._doorway_spots(difficulty, kinds)
        return [self._map_object(spot, zones) for spot in spots]

    def _map_object(self, spot, zones):
        line, kind, name, _, given = spot.entry
        values = self.records.resolve({key: value for key, value in given.items() if key not in _PLACING}, line)
        group, label, record = "info", {"start": "start", "reward": "item"}.get(kind, ""), {}
        if kind == "guide":
            if type(name) is not int:
                raise line.error("a guide takes a number")
            values |= {"type": GUIDE_TYPE, "idx": name}
        elif kind == "pivot":
            if name not in PIVOTS:
                raise line.error(f"a pivot is one of {' '.join(PIVOTS)}")
            values["type"] = label = f"pivot{name}"
        elif kind in OBJECT_KINDS:
            group, label = "objects", kind
            values["type"], table = OBJECT_KINDS[kind]
            if table:
                row = self.records.find(table, self.records.resolve(name, line), line)
                values["tableidx" if kind == "gate" else "idx"] = row.idx
                label, record = row.name, self.records.members(row)
            if kind == "gate" and "to" in values and zones:
                target = values.pop("to")
                if target not in zones:
                    raise line.error(unknown("room of this region", target, zones))
                values["targetmapIdxX"], values["targetmapIdxY"] = zones[target].coordinates
        return MapObject(spot, group, label, {key: _property_text(value) for key, value in values.items()}, record)

    def blocked_by(self, objects):
        """The cells that lasting solid objects take away from the path finder."""
        rows, columns = np.indices(self.terrain.cells.shape) + 0.5
        blocked = np.zeros(rows.shape, bool)
        for each in objects:
            if each.spot.entry.kind == "object" and each.record.get("type") in LASTING_SOLID_TYPES:
                x, y, width, height = (each.record.get("bodyArea", {}).get(key, 0) / TILE_POINTS
                                       for key in ("x", "y", "width", "height"))
                blocked |= ((np.abs(columns - each.spot.column - x) < width / 2)
                            & (np.abs(rows - each.spot.row + y) < height / 2))
        return blocked

    def check(self, objects):
        """Rejects a room in which the hero would be stuck, or hurt on arriving."""
        terrain, goals = self.terrain, []
        for side, doorway in terrain.doorways.items():
            if not all(terrain.is_floor(*cell) for cell in doorway.landing):
                raise self.room.line.error(f"the {side} doorway of '{self.name}' does not open onto floor")
            goals.append((doorway.landing[0], self.room.line, f"the {side} doorway"))
            arrival = np.subtract(doorway.centre, np.multiply(SIDES[side], ARRIVAL_DISTANCE / TILE_POINTS))
            for spot, _, name, _, record in objects:
                hurts = spot.entry.kind == "monster" or spot.entry.kind == "object" and record.get("type") in TRAP_TYPES
                if hurts and math.dist(arrival, spot[1:]) * TILE_POINTS < SAFE_DISTANCE:
                    raise self._line_of(spot).error(f"{name} is too near where the hero arrives from the {side}")
        for spot, _, name, _, _ in objects:
            if spot.entry.kind in ("start", "warp") and spot in self.spots:
                goals.append((spot.cell, self._line_of(spot), name))
        if goals and not self.options.get("islands"):
            reachable = terrain.reachable(goals[0][0])
            for cell, line, name in goals:
                if cell not in reachable:
                    raise line.error(f"no floor leads from {goals[0][2]} to {name}; if that is meant, say islands=true")
        guides = [spot.entry.name for spot, *_ in objects if spot.entry.kind == "guide"]
        for guide in {guide for guide in guides if guides.count(guide) > 1}:
            raise self.room.line.error(f"there are two guides {guide}")
        for line, chain in self.room.chains:
            for guide in set(chain) - set(guides):
                raise line.error(f"there is no guide {guide} in this room")

    def _line_of(self, spot):
        return self.room.rows[min(max(spot.cell[1], 0), len(self.room.rows) - 1)]
