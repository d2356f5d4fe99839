"""Lays a region's rooms out and joins them."""

from ..source import unknown
from .syntax import DIFFICULTIES, Entry, check_options
from .terrain import OPPOSITE, SIDES
from .zone import INHERITED_OPTIONS, Zone

_DEFAULTS = {"reinforceMax": 0, "monterHPRate": {"min": 1, "max": 1}}
_FILE_MEMBERS = {"id": int, "show_alias": bool, "alias": int, "bgm": int, "uiconfig": dict,
                 "reinforceMax": int, "monterHPRate": dict}
_OPTIONS = _FILE_MEMBERS | INHERITED_OPTIONS | {"easy": dict, "normal": dict, "start": str}


class Region:
    def __init__(self, block, sources, records):
        self.block, self._sources, self._records = block, sources, records
        self.options = records.resolve(block.options, block.line)
        check_options(self.options, _OPTIONS, block.line)
        for difficulty in DIFFICULTIES:
            check_options(self.options.get(difficulty, {}), _FILE_MEMBERS, block.line)
        if "/" in block.name and (not block.name.startswith("world/") or ".." in block.name):
            raise block.line.error("a region file belongs in world/")
        if "id" not in self.options or not block.layout:
            raise block.line.error("a region needs id=N and a 'path' or 'place' line")
        self.zones = {}
        self._lay_out()
        self.start = self.zones.get(self.options.get("start", next(iter(self.zones))))
        if self.start is None:
            raise block.line.error(unknown("start room", self.options["start"], self.zones))

    @property
    def folder(self):
        return "maps/" + self.block.name.removeprefix("world/").removesuffix(".json")

    def files(self):
        """Difficulty -> region file. A region named by its path has just that one."""
        name = self.block.name
        if name.endswith(".json"):
            return {"easy" if "easy" in name else "normal": name}
        return {"easy": f"world/easy/easy_{name}.json", "normal": f"world/normal/{name}.json"}

    def header(self, difficulty):
        options = _DEFAULTS | {"show_alias": "alias" in self.options} | self.options | self.options.get(difficulty, {})
        return ({member: options[member] for member in _FILE_MEMBERS if member in options}
                | {"start": dict(zip("xy", self.start.coordinates))})

    def _zone(self, name, line):
        """'hall#2' is a second copy of the room 'hall'."""
        if name not in self.zones:
            room = self._sources.find_room(name.partition("#")[0], line)
            self.zones[name] = Zone(name, room, self.block, self._records)
        return self.zones[name]

    def _lay_out(self):
        is_pinned = False
        for line in self.block.layout:
            command, *words = line.text.split()
            if command == "place":
                if len(words) != 3 or not (words[1] + words[2]).isdecimal():
                    raise line.error("expected 'place ROOM X Y'")
                self._put(self._zone(words[0], line), (int(words[1]), int(words[2])), line)
                is_pinned = True
            else:
                self._walk(words, line)
        # The game's depth order overflows below y = 0.
        lowest = [min(0, *axis) for axis in zip(*(zone.coordinates for zone in self.zones.values()))]
        if is_pinned and any(lowest):
            raise self.block.line.error("a path leads below x = 0 or y = 0; place the first room further out")
        for zone in self.zones.values():
            zone.coordinates = (zone.coordinates[0] - lowest[0], zone.coordinates[1] - lowest[1])

    def _put(self, zone, coordinates, line):
        if zone.coordinates not in (None, coordinates):
            raise line.error(f"'{zone.name}' already lies elsewhere; a second copy is '{zone.room.name}#2'")
        for other in self.zones.values():
            if other is not zone and other.coordinates == coordinates:
                raise line.error(f"'{zone.name}' would lie on top of '{other.name}'")
        zone.coordinates = coordinates

    def _walk(self, words, line):
        if len(words) % 2 == 0:
            raise line.error("expected 'path ROOM north|south|east|west[:DOOR] ROOM ...'")
        zone = self._zone(words[0], line)
        if zone.coordinates is None:
            # A path that joins none before it starts clear of them all.
            taken = [other.coordinates[0] for other in self.zones.values() if other.coordinates]
            westward = sum(word.startswith("west") for word in words[1::2])
            self._put(zone, (max(taken) + 1 + westward if taken else 0, 0), line)
        for step, name in zip(words[1::2], words[2::2]):
            side, _, door = step.partition(":")
            if side not in SIDES:
                raise line.error(unknown("side", side, SIDES))
            following = self._zone(name, line)
            (x, y), (dx, dy) = zone.coordinates, SIDES[side]
            self._put(following, (x + dx, y - dy), line)
            zone.open_side(side)
            following.open_side(OPPOSITE[side])
            if door:
                zone.doors[side] = Entry(line, "object", door)
            zone = following

    def objects(self, difficulty):
        """Zone -> its checked map objects."""
        placed = {zone: zone.objects(difficulty, self.zones) for zone in self.zones.values()}
        for zone, objects in placed.items():
            zone.check(objects)
            for each in objects:
                if each.spot.entry.kind == "gate" and "to" in each.spot.entry.properties:
                    self._check_target(each, placed)
        return placed

    def _check_target(self, gate, placed):
        target = self.zones[gate.spot.entry.properties["to"]]
        wanted = gate.properties.get("targetgate", "0")
        if wanted in (str(list(SIDES).index(side)) for side in target.terrain.doorways):
            return
        arrival = next((each for each in placed[target]
                        if each.spot.entry.kind == "gate" and each.properties.get("idx") == wanted), None)
        if arrival is None:
            raise gate.spot.entry.line.error(f"'{target.name}' has no gate with idx={wanted}")
        if "bodyArea" in arrival.record and not any(map(arrival.spot.entry.properties.get, ("dirX", "dirY"))):
            raise arrival.spot.entry.line.error("without dirX or dirY this gate sends an arriving hero on at once")
