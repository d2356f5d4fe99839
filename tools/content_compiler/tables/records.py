"""The rows of all *.rows files, by table and name."""

import json
import zlib
from typing import NamedTuple

from ..art.library import blame
from ..source import Line, add_unique, find_sources, unknown
from .schema import FUNCTIONS, REQUIRED, TABLES
from .syntax import Call, Reader, Reference

_FIRST_AUTOMATIC_IDX = 1_000_000


class Row(NamedTuple):
    line: Line
    table: str
    name: str
    idx: int  # None for a template.
    parent: str
    members: dict


def _automatic_idx(name):
    """Depends on the name alone, so that saved games survive the adding of other rows."""
    return _FIRST_AUTOMATIC_IDX + zlib.crc32(name.encode()) % (9 * _FIRST_AUTOMATIC_IDX)


def _read_row(reader):
    line = reader.line
    is_template = reader.accept("template")
    table, name = reader.word(), reader.word()
    if table not in TABLES:
        raise line.error(unknown("table", table, TABLES))
    idx = reader.value() if reader.peek() not in ("extends", "{") else _automatic_idx(name)
    parent = reader.word() if reader.accept("extends") else None
    if type(idx) is not int or reader.peek() != "{":
        raise line.error("expected 'TABLE NAME [IDX] [extends NAME] { ... }'")
    return Row(line, table, name, None if is_template else idx, parent, reader.value())


def _merged(base, changes):
    if not (isinstance(base, dict) and isinstance(changes, dict)):
        return changes
    return base | {key: _merged(base.get(key), value) for key, value in changes.items()}


def compact_json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


class Records:
    def __init__(self, content_dir, library):
        self._library = library
        self._frame_names = {sprite.frame_name(frame) for sprite in library.exported() for frame in sprite.frames}
        self.by_name = {table: {} for table in TABLES}
        self.by_idx = {table: {} for table in TABLES}
        for path in find_sources(content_dir, ".rows"):
            reader = Reader.of_file(path)
            while reader.peek():
                row = _read_row(reader)
                add_unique(self.by_name[row.table], row.name, row, f"{row.table} '{row.name}'")
                if row.idx is not None:
                    add_unique(self.by_idx[row.table], row.idx, row, f"{row.table} {row.idx}")

    def find(self, table, key, line):
        """The row of a name or an idx."""
        if table not in TABLES:
            raise line.error(unknown("table", table, TABLES) + "; a reference reads @table.name")
        row = self.by_idx[table].get(key) or self.by_name[table].get(key)
        if row is None or row.idx is None:
            raise line.error(unknown(table, key, (row.name for row in self.by_idx[table].values())))
        return row

    def resolve(self, value, line):
        """Plain JSON for a value that may hold references and calls."""
        if isinstance(value, Reference):
            return self.find(value.table, value.name, value.line).idx
        if isinstance(value, Call):
            return self._call(value)
        if isinstance(value, dict):
            return {key: self.resolve(member, line) for key, member in value.items()}
        if isinstance(value, list):
            return [self.resolve(element, line) for element in value]
        if isinstance(value, str) and value.endswith(".png") and value not in self._frame_names:
            raise line.error(unknown("frame", value, self._frame_names))
        return value

    def _call(self, call):
        functions = FUNCTIONS | {"sprite": self._library.describe}
        if call.name not in functions:
            raise call.line.error(unknown("function", call.name, functions))
        try:
            with blame(call.line):
                result = functions[call.name](*self.resolve(call.arguments, call.line))
        except (TypeError, AttributeError):
            raise call.line.error(f"wrong arguments for {call.name}()") from None
        return result | self.resolve(call.options, call.line)

    def members(self, row, heirs=()):
        """A row's own and inherited members as plain JSON."""
        own = dict(row.members)
        if isinstance(own.get("rsc"), str):
            own["rsc"] = Call(row.line, "sprite", [own["rsc"]], {})
        own = self.resolve(own, row.line)
        if row.parent is None:
            return own
        parent = self.by_name[row.table].get(row.parent)
        if parent is None:
            raise row.line.error(unknown(row.table, row.parent, self.by_name[row.table]))
        if parent.name in heirs:
            raise row.line.error(f"'{row.name}' extends itself")
        inherited = self.members(parent, (*heirs, row.name))
        if "base" in (own.get("rsc") or {}):
            inherited.pop("rsc", None)
        return _merged(inherited, own)

    def compile(self):
        """Table -> its rows in the form that the game reads."""
        tables = {table: [] for table in TABLES}
        stat_owners = dict(self.by_idx["monsterStat"])
        for table, rows in self.by_idx.items():
            for idx, row in sorted(rows.items()):
                members = self.members(row)
                if table == "monster" and "statID" not in members:
                    easy, normal = _stat_rows(row, members.pop("stats", {}))
                    for stats in (easy, normal):
                        add_unique(stat_owners, stats["idx"], row, f"monsterStat {stats['idx']}")
                        tables["monsterStat"].append(stats)
                    members["statID"] = [easy["idx"], normal["idx"], normal["idx"]]
                tables[table].append(_game_row(table, idx, members, row.line))
        return tables


def _stat_rows(monster, stats):
    """The easy and the normal stat row of a monster; a pair gives each its own value."""
    if not isinstance(stats, dict) or any(isinstance(each, list) and len(each) != 2 for each in stats.values()):
        raise monster.line.error("'stats' holds numbers and [easy, normal] pairs")
    return [_game_row("monsterStat", monster.idx * 10 + column,
                      {key: value[column] if isinstance(value, list) else value for key, value in stats.items()},
                      monster.line)
            for column in (0, 1)]


def _game_row(table, idx, members, line):
    numbers, documents = TABLES[table]
    for key in members:
        if key not in numbers and key not in documents:
            raise line.error(unknown(f"member of a {table}:", key, [*numbers, *documents]))
    row = {"idx": idx}
    for key, default in numbers.items():
        row[key] = members.get(key, default)
        if type(row[key]) not in (int, type(default)):
            raise line.error(f"'{key}' must be {'an integer' if type(default) is int else 'a number'}")
    for key, default in documents.items():
        value = members.get(key, default)
        if value is REQUIRED:
            raise line.error(f"a {table} needs '{key}'")
        if isinstance(default, (list, dict)) and not isinstance(value, type(default)):
            raise line.error(f"'{key}' must be {'a [list]' if isinstance(default, list) else 'an {object}'}")
        row[key] = compact_json(_merged(default, value))
    return row
