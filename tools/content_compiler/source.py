"""Lines of content sources, which remember where they came from."""

import re
from pathlib import Path
from typing import NamedTuple

from .errors import SourceError

_COMMENT = re.compile(r"(^|\s)//.*")


class Line(NamedTuple):
    file: Path
    number: int
    text: str

    def error(self, reason):
        return SourceError(self.file, self.number, reason)

    @property
    def place(self):
        return f"{self.file}:{self.number}"


def find_sources(content_dir, suffix):
    return sorted(content_dir.rglob(f"*{suffix}"))


def read_lines(path):
    """The lines of a file that say something, without their indentation and // comments."""
    texts = (_COMMENT.sub("", text).strip() for text in path.read_text("utf-8").splitlines())
    return [Line(path, number, text) for number, text in enumerate(texts, 1) if text]


def add_unique(known, key, item, what):
    """Files an item that has a `line` under a key which must still be free."""
    if key in known:
        raise item.line.error(f"{what} is already defined at {known[key].line.place}")
    known[key] = item


def unknown(what, name, candidates):
    """The reason for an unknown name, with the nearest known ones."""
    from difflib import get_close_matches

    near = get_close_matches(str(name), sorted(map(str, candidates)), 3)
    return f"unknown {what} '{name}'" + (f" (did you mean {' or '.join(near)}?)" if near else "")


def write_text(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, "utf-8")


def write_json_rows(path, rows):
    """Writes a JSON array with one element to a line."""
    import json

    write_text(path, "[\n" + ",\n".join(json.dumps(row, ensure_ascii=False) for row in rows) + "\n]\n")
