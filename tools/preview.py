#!/usr/bin/python3
"""Draws a contact sheet of sprites, rooms or regions, straight from their sources."""

import argparse
import sys
from fnmatch import fnmatch
from functools import partial
from pathlib import Path

from content_compiler import contact_sheet, driver
from content_compiler.art.library import Library
from content_compiler.errors import SourceError
from content_compiler.world import World, preview


def is_wanted(subject, patterns):
    """Whether a pattern matches the subject's name, or names its file or a folder above that."""
    return any(fnmatch(subject.name, pattern) or subject.line.file.is_relative_to(Path(pattern).resolve())
               for pattern in patterns)


def panels(options):
    library = Library(options.content.resolve())
    world = World(options.content.resolve(), library)
    wanted = partial(is_wanted, patterns=options.subjects)
    for sprite in filter(wanted, library.sprites.values()):
        if sprite.kind == "tileset":
            yield preview.tile_set_panel(world, sprite, options.zoom or 1)
        else:
            yield from contact_sheet.sprite_panels(library, sprite, options.zoom or 2, options.anims)
    yield from preview.room_panels(world, wanted, "easy" if options.easy else "normal", options.zoom or 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("subjects", nargs="+", help="source files, folders, or names (with * and ?)")
    parser.add_argument("-o", "--out", type=Path, default=Path("build/preview.png"))
    parser.add_argument("--zoom", type=int, help="pixels to a point")
    parser.add_argument("--anims", action="store_true", help="show each animation as a strip")
    parser.add_argument("--easy", action="store_true", help="show rooms as they are on easy")
    parser.add_argument("--content", type=Path, default=driver.CONTENT_DIR)
    options = parser.parse_args()

    try:
        found = list(panels(options))
    except SourceError as error:
        return str(error)
    if not found:
        return "nothing of that name"
    options.out.parent.mkdir(parents=True, exist_ok=True)
    contact_sheet.arrange(found).save(options.out)
    print(options.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
