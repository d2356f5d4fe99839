"""Compiles *.rows into the data tables."""

from ..art.library import Library
from ..source import write_json_rows
from .records import Records


def build(content_dir, assets_dir):
    for table, rows in Records(content_dir, Library(content_dir)).compile().items():
        write_json_rows(assets_dir / "data" / f"{table}.json", rows)
