"""Reads *.room and *.region files. They share one grammar, so a region may hold its rooms."""

from dataclasses import dataclass, field
from typing import NamedTuple

from ..source import Line, add_unique, find_sources, read_lines, unknown
from ..tables.syntax import Reader
from .terrain import SIDES

DIFFICULTIES = ("easy", "normal")
_FLAGS = (*DIFFICULTIES, "solid", "top")
_KINDS_WITH_NAME = ("monster", "npc", "gate", "warp", "item", "object", "tmxObject", "guide", "pivot", "decor")
_KINDS = (*_KINDS_WITH_NAME, "shopOffer", "randomBonus", "randomGamble", "start", "reward")


class Entry(NamedTuple):
    """Something to place: what a letter of the picture stands for."""
    line: Line
    kind: str
    name: object
    flags: frozenset = frozenset()
    properties: dict = {}

    def appears_on(self, difficulty):
        return difficulty in self.flags or self.flags.isdisjoint(DIFFICULTIES)


@dataclass(eq=False)
class Block:
    """A room, a prop or a region."""
    line: Line
    kind: str
    name: str
    shared_legend: dict
    options: dict = field(default_factory=dict)
    legend: dict = field(default_factory=dict)  # Letter or side -> entries; under None, those with `at`.
    rows: list = field(default_factory=list)
    chains: list = field(default_factory=list)
    layout: list = field(default_factory=list)  # A region's `place` and `path` lines.


def check_options(options, types, line):
    for name, value in options.items():
        if name not in types:
            raise line.error(unknown("option", name, types))
        if type(value) is not types[name]:
            raise line.error(f"'{name}' takes a value of type {types[name].__name__}")


def _read_entry(line):
    reader = Reader([line])
    kind = reader.word()
    if kind not in _KINDS:
        raise line.error(unknown("kind of thing", kind, _KINDS))
    name = None
    if kind == "decor":
        name = reader.word()
        while reader.accept(":"):
            name += ":" + reader.word()
    elif kind in _KINDS_WITH_NAME:
        name = reader.value()
    flags, properties = set(), {}
    while reader.peek():
        if reader.peek() in _FLAGS and not reader.at_member():
            flags.add(reader.take())
        else:
            reader.member(properties)
    return Entry(line, kind, name, frozenset(flags), properties)


def _read_options(line, options):
    reader = Reader([line])
    while reader.peek():
        reader.member(options)


def _read_file(path):
    blocks, shared_legend = [], {}
    for line in read_lines(path):
        first, rest = (line.text.split(None, 1) + [""])[:2]
        block = blocks[-1] if blocks else None
        legend = block.legend if block else shared_legend
        if first in ("room", "prop", "region") and rest:
            name, options = (rest.split(None, 1) + [""])[:2]
            blocks.append(Block(line, first, name, shared_legend))
            _read_options(line._replace(text=options), blocks[-1].options)
        elif rest and (len(first) == 1 or first in SIDES):
            legend.setdefault(first, []).append(_read_entry(line._replace(text=rest)))
        elif block is None:
            raise line.error("expected 'room NAME', 'prop NAME', 'region NAME' or a letter's meaning")
        elif first in _KINDS:
            legend.setdefault(None, []).append(_read_entry(line))
        elif first == "chain":
            if not all(word.isdecimal() for word in rest.split()):
                raise line.error("a chain is a list of guide numbers")
            block.chains.append((line, [int(word) for word in rest.split()]))
        elif first in ("place", "path") and block.kind == "region":
            block.layout.append(line)
        elif rest or block.kind == "region" or first[0].isalpha() and "=" in first[1:] and not block.rows:
            _read_options(line, block.options)
        else:
            block.rows.append(line)
    return blocks


class Sources:
    def __init__(self, content_dir):
        self.rooms, self.regions, self.props = [], {}, {}
        for path in find_sources(content_dir, ".region") + find_sources(content_dir, ".room"):
            rooms = {}
            for block in _read_file(path):
                known = {"room": rooms, "region": self.regions, "prop": self.props}[block.kind]
                add_unique(known, block.name, block, f"{block.kind} '{block.name}'")
            self.rooms += rooms.values()

    def find_room(self, name, line):
        """The nearest room of a name: in the same file, else in its folder, else anywhere."""
        named = [room for room in self.rooms if room.name == name]
        for scope in (line.file, line.file.parent, line.file.anchor):
            found = [room for room in named if room.line.file.is_relative_to(scope)]
            if len(found) > 1:
                raise line.error(f"'{name}' may mean {found[0].line.place} or {found[1].line.place}")
            if found:
                return found[0]
        raise line.error(unknown("room", name, (room.name for room in self.rooms)))
